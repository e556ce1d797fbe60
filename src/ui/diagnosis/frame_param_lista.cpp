#include "ui/diagnosis/frame_param_lista.h"

#include "context/program_context.h"
#include "ui/diagnosis/delegado_linha_marcada.h"
#include "ui/toolkit/chave_liga.h"
#include "ui/toolkit/controller_mensagens.h"
#include "ui/toolkit/escala.h"
#include "ui/toolkit/tema.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace travenix {

namespace {

// Role that holds a line's parameter ID. The click handler and MarcaLinha read it back with toUInt
// to find the line, so row order does not matter.
constexpr int PapelID = Qt::UserRole;
// Role that the delegate reads for the checkmark. It is set to a bool, and both marked kinds set
// it to true.
constexpr int PapelMarcada = TDelegadoLinhaMarcada::PapelMarcada;

// Logical sizes and font sizes, which the TEscala object multiplies by the current scale factor
// each time they are applied.
constexpr double AlturaLinha = 24;
constexpr double FonteLinha = 13;
constexpr double AlturaCabecalho = 40;
constexpr double FonteCabecalho = 13;
constexpr double AlturaBotao = 48;
constexpr double Espaco = 10;

// Turns an ARGB constant into a #rrggbb name for the style sheet. name() drops the alpha byte.
QString Cor(std::uint32_t argb) {
    return QColor::fromRgba(argb).name();
}

// Picks a line's text colour from its mark: mlMarcada gets the dark primary, mlMarcadaTodos gets
// CorMarcaTodos, and mlDesmarcada gets the dark text colour.
QColor CorDaMarca(TMarcaLinha marca) {
    switch (marca) {
    case TMarcaLinha::mlMarcada:
        return QColor::fromRgba(Tema::CorPrimariaEscura);
    case TMarcaLinha::mlMarcadaTodos:
        return QColor::fromRgba(Tema::CorMarcaTodos);
    case TMarcaLinha::mlDesmarcada:
        break;
    }
    // Reached by mlDesmarcada and by any value the switch does not list.
    return QColor::fromRgba(Tema::CorTextoEscuro);
}

} // namespace

TframeParamLista::TframeParamLista(QWidget* parent, TListaParametrosVG& ACVG,
                                   TListaParametros& ASVG)
    : QWidget(parent), FLogica(ACVG, ASVG, *this) {
    setObjectName(QStringLiteral("frameParamLista"));
    // CriaLista stores each list's widgets in the CVG or SVG members. Both calls must run before
    // AplicaTema, which styles those members.
    retCVG = CriaLista(TListaParam::lpCVG, QStringLiteral("CVG"),
                       QStringLiteral("Parâm. c/ VisualGraph"));
    retSVG = CriaLista(TListaParam::lpSVG, QStringLiteral("SVG"),
                       QStringLiteral("Parâm. s/ VisualGraph"));
    recIniciaContinuo = new QPushButton(QStringLiteral("Inicia Contínuo"), this);
    recIniciaContinuo->setObjectName(QStringLiteral("recIniciaContinuo"));
    recIniciaContinuo->setFocusPolicy(Qt::NoFocus);
    recIniciaContinuo->setCursor(Qt::PointingHandCursor);
    connect(recIniciaContinuo, &QPushButton::clicked, this, [this] { FLogica.IniciaContinuo(); });
    // AplicaTema needs the labels, the headers and the button built above. It also sets the button
    // height that Posiciona later reads.
    AplicaTema();
}

// Builds one list's box: a header strip, with the title stretched and the switch at the right,
// over a list that takes the rest of the height. The suffix names every widget so the style sheet
// can address it. The captured lista tells the logic which list a click came from.
QWidget* TframeParamLista::CriaLista(TListaParam lista, const QString& sufixo,
                                     const QString& titulo) {
    auto* ret = new QWidget(this);
    ret->setObjectName(QStringLiteral("ret") + sufixo);
    ret->setAttribute(Qt::WA_StyledBackground);
    auto* fundo = new QWidget(ret);
    fundo->setObjectName(QStringLiteral("retFundo") + sufixo);
    fundo->setAttribute(Qt::WA_StyledBackground);
    auto* rotulo = new QLabel(titulo, fundo);
    rotulo->setObjectName(QStringLiteral("lbl") + sufixo);
    auto* todos =
        new TChaveLiga(QStringLiteral("swtTodos") + sufixo, QStringLiteral("Todos"), fundo);
    auto* cabecalho = new QHBoxLayout(fundo);
    cabecalho->addWidget(rotulo, 1);
    cabecalho->addWidget(todos);
    auto* linhas = new QListWidget(ret);
    linhas->setObjectName(QStringLiteral("ltvParam") + sufixo);
    linhas->setItemDelegate(new TDelegadoLinhaMarcada(linhas));
    // The checkmark is the line's state: no line is ever drawn as chosen.
    linhas->setSelectionMode(QAbstractItemView::NoSelection);
    linhas->setFocusPolicy(Qt::NoFocus);
    linhas->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    linhas->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // PreencheLista gives every line the same size hint, so uniform sizes let the view skip
    // measuring each line.
    linhas->setUniformItemSizes(true);
    auto* layout = new QVBoxLayout(ret);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(fundo);
    layout->addWidget(linhas, 1);
    // clicked only: the logic sets the switch without hearing it back.
    connect(todos, &QCheckBox::clicked, this,
            [this, lista](bool ligado) { FLogica.Todos(lista, ligado); });
    connect(linhas, &QListWidget::itemClicked, this, [this, lista](QListWidgetItem* item) {
        FLogica.ClicaLinha(lista, item->data(PapelID).toUInt());
    });
    // Any value other than lpCVG fills the SVG members.
    if (lista == TListaParam::lpCVG) {
        retFundoCVG = fundo;
        lblCVG = rotulo;
        swtTodosCVG = todos;
        ltvParamCVG = linhas;
    } else {
        retFundoSVG = fundo;
        lblSVG = rotulo;
        swtTodosSVG = todos;
        ltvParamSVG = linhas;
    }
    return ret;
}

// Any value other than lpCVG maps to the SVG widgets. Switch follows the same rule.
QListWidget* TframeParamLista::Lista(TListaParam lista) const {
    return lista == TListaParam::lpCVG ? ltvParamCVG : ltvParamSVG;
}

TChaveLiga* TframeParamLista::Switch(TListaParam lista) const {
    return lista == TListaParam::lpCVG ? swtTodosCVG : swtTodosSVG;
}

// ---- the lists ------------------------------------------------------------------------------

void TframeParamLista::PreencheLista(TListaParam lista, const QList<TLinhaParametro>& linhas) {
    // Rebuilds the list from scratch, and every line starts unmarked. Lines that are already
    // chosen need a MarcaLinha call after this. A width of 0 in the size hint leaves the width to
    // the view. The tooltip repeats the text for lines wider than the list, which has no
    // horizontal scroll bar.
    const TEscala e(Contexto().FatorEscala);
    QListWidget* ltv = Lista(lista);
    ltv->clear();
    for (const TLinhaParametro& linha : linhas) {
        auto* item = new QListWidgetItem(linha.Texto, ltv);
        item->setData(PapelID, linha.ID);
        item->setData(PapelMarcada, false);
        item->setForeground(CorDaMarca(TMarcaLinha::mlDesmarcada));
        item->setSizeHint(QSize(0, e(AlturaLinha)));
        item->setToolTip(linha.Texto);
    }
    ltv->scrollToTop();
}

// Walks every line instead of stopping at the first match, so a repeated ID is marked on each of
// its lines. An unknown ID changes nothing.
void TframeParamLista::MarcaLinha(TListaParam lista, quint32 id, TMarcaLinha marca) {
    QListWidget* ltv = Lista(lista);
    for (int i = 0; i < ltv->count(); ++i) {
        QListWidgetItem* item = ltv->item(i);
        if (item->data(PapelID).toUInt() != id)
            continue;
        // The delegate only needs to know marked or not marked; the two marked kinds differ only
        // in colour.
        item->setData(PapelMarcada, marca != TMarcaLinha::mlDesmarcada);
        item->setForeground(CorDaMarca(marca));
    }
}

void TframeParamLista::SwitchTodos(TListaParam lista, bool ligado) {
    Switch(lista)->setChecked(ligado);
}

// Keeps the proportions so that a later resize can place the lists again.
void TframeParamLista::Disposicao(const TDisposicaoListas& disposicao) {
    FDisposicao = disposicao;
    Posiciona();
}

void TframeParamLista::Mensagem(const QString& titulo, const QString& chave) {
    ControllerMensagemShow(titulo, chave);
}

// ---- appearance -----------------------------------------------------------------------------

void TframeParamLista::AplicaTema() {
    // The first arg call fills %1 and %2. Each later arg fills the lowest placeholder still left:
    // %3 is the line font, %4 the switch colour, %5 the scaled radius of 6, %6 the scaled padding
    // of 8, and %7 the header font.
    const TEscala e(Contexto().FatorEscala);
    // Set on the frame itself, so that the hub's rules for its plain lists do not reach these.
    setStyleSheet(
        QStringLiteral("#retCVG, #retSVG { background: %1; border-radius: %5px; }"
                       "#retFundoCVG, #retFundoSVG { background: %2; border-top-left-radius: %5px; "
                       "border-top-right-radius: %5px; }"
                       "QListWidget { background: %1; border: none; font-size: %3px; }"
                       "QListWidget::item { border-bottom: 1px solid #C8C8C8; padding: 0px %6px; }"
                       "QCheckBox { color: %4; font-size: %7px; font-weight: bold; }")
            .arg(Cor(Tema::CorPainelFim), Cor(Tema::CorPrimaria))
            .arg(e(FonteLinha))
            .arg(Cor(Tema::CorTextoClaro))
            .arg(e(6))
            .arg(e(8))
            .arg(e(FonteCabecalho)));
    for (QLabel* rotulo : {lblCVG, lblSVG})
        e.AplicaEstiloTexto(rotulo, Tema::CorTextoClaro, FonteCabecalho, true);
    // The header height and side margins are set here, not in the style sheet, and are scaled on
    // each call.
    for (QWidget* fundo : {retFundoCVG, retFundoSVG}) {
        fundo->setFixedHeight(e(AlturaCabecalho));
        fundo->layout()->setContentsMargins(e(Espaco), 0, e(Espaco), 0);
    }
    // Posiciona reads this height to place both the button and the lists above it.
    recIniciaContinuo->setFixedHeight(e(AlturaBotao));
}

// The lists are placed by hand, not by a layout, so every resize must place them again.
void TframeParamLista::resizeEvent(QResizeEvent* evento) {
    QWidget::resizeEvent(evento);
    Posiciona();
}

// The lists share the width above the button as the logic lays them out, a gap between them.
void TframeParamLista::Posiciona() {
    const TEscala e(Contexto().FatorEscala);
    const int espaco = e(Espaco);
    const int botao = recIniciaContinuo->height();
    // The lists get the height above the button, less one gap. The value is held at 0 when the
    // frame is shorter than the button.
    const int altura = std::max(0, height() - botao - espaco);
    recIniciaContinuo->setGeometry(0, height() - botao, width(), botao);
    const auto coloca = [&](QWidget* ret, const TPosicaoLista& posicao) {
        // Visibility comes from the logic's layout, and the geometry is set whether the list is
        // shown or not.
        ret->setVisible(posicao.Visivel);
        // For example, with width 1000, gap 10 and a list at Esquerda 0, Largura 0.5: left is 0,
        // right is 500, there is no left gap, the right gap is 5, and the list spans 0 to 495. A
        // second list at 0.5 gets a left gap of 5 and spans 505 to 1000.
        const int esquerda = qRound(posicao.Esquerda * width());
        const int direita = qRound((posicao.Esquerda + posicao.Largura) * width());
        // Half the gap on each side that meets the other list.
        const int folgaEsquerda = esquerda > 0 ? espaco / 2 : 0;
        // The right side takes the odd pixel. With a gap of 11, the left half is 5 and the right
        // half is 6, so the two halves add up to the full gap.
        const int folgaDireita = direita < width() ? espaco - espaco / 2 : 0;
        ret->setGeometry(esquerda + folgaEsquerda, 0,
                         std::max(0, direita - esquerda - folgaEsquerda - folgaDireita), altura);
    };
    coloca(retCVG, FDisposicao.CVG);
    coloca(retSVG, FDisposicao.SVG);
}

} // namespace travenix
