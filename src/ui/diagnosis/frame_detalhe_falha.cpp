/*
 * Builds and fills the fault detail view. It has a title strip with a back button, the code and
 * the description; a header with an add-solution button; a list of solution lines; and a bottom
 * bar with arrows, a counter and the search picture. The constructor only builds the widgets:
 * IniciaTela applies the scaled sizes, style sheet and fixed texts, Mostra rebuilds every line
 * from a solution list, and AtualizaSolucao refills one line. Each line is a widget whose labels
 * are found again by object name, and its item carries the like flag and the record's JSON in user
 * roles. Clicks only go out through the FEvent_ callbacks; a like is recognised from the click's x
 * in the viewport's event filter.
 */
#include "ui/diagnosis/frame_detalhe_falha.h"

#include "context/program_context.h"
#include "i18n/dicionario.h"
#include "ui/images/dm_images.h"
#include "ui/toolkit/escala.h"
#include "ui/toolkit/tema.h"
#include "ui/toolkit/widgets_tela.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QJsonDocument>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <climits>

namespace travenix {

namespace {

// The line's tags: 1 when the company likes the solution; the solution record's JSON.
constexpr int PapelCurtida = Qt::UserRole;
constexpr int PapelJson = Qt::UserRole + 1;

// Logical sizes (360 x 640 design).
constexpr double TituloPaisagem = 80;
constexpr double TituloRetrato = 104;
constexpr double AlturaBarra = 52;
constexpr double LadoBotao = 44;
constexpr double LadoLike = 32;
// The like button answers clicks this near the line's right edge.
constexpr double ZonaLike = 60;
constexpr double LarguraLikes = 28;
constexpr double Margem = 8;
// The floor for a solution line's height in AjustaAlturas.
constexpr double AlturaMinimaSolucao = 56;
constexpr double FonteTitulo = 18;
constexpr double FonteTexto = 15;
constexpr double FontePequena = 12;

// A flat button showing a text glyph; IniciaTela's style sheet gives it a transparent background.
QPushButton* CriaBotaoImagem(const QString& nome, const QString& texto, QWidget* pai) {
    QPushButton* botao = CriaBotao(nome, texto, pai);
    botao->setFlat(true);
    return botao;
}

// Returns an empty pixmap when DmImages() returns null, so lines and buttons still build without
// pictures; the picture is requested at a square size.
QPixmap Imagem(const QString& nome, int lado) {
    return DmImages() ? DmImages()->Imagem(nome, QSize(lado, lado)) : QPixmap();
}

} // namespace

// Top to bottom: title strip, solutions header, the solution list, bottom bar.
TframeDetalheFalha::TframeDetalheFalha(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("tbiFalhaDetalhada"));
    CriaTitulo();
    CriaSolucoes();
    CriaBarra();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(retTituloFalhas);
    auto* cabecalho = new QHBoxLayout;
    cabecalho->addWidget(lblSolucoesTitulo, 1);
    cabecalho->addWidget(btnAddSolucao);
    layout->addLayout(cabecalho);
    // Stretch 1 gives the list all spare height.
    layout->addWidget(ltvSolucoes, 1);
    layout->addWidget(retBarra);
}

void TframeDetalheFalha::CriaTitulo() {
    retTituloFalhas = new QWidget(this);
    retTituloFalhas->setObjectName(QStringLiteral("retTituloFalhas"));
    retTituloFalhas->setAttribute(Qt::WA_StyledBackground);
    imgVolta = CriaBotaoImagem(QStringLiteral("imgVolta"), QStringLiteral("←"), retTituloFalhas);
    lblCod = new QLabel(retTituloFalhas);
    lblCod->setObjectName(QStringLiteral("lblCod"));
    lblCodDesc = new QLabel(retTituloFalhas);
    lblCodDesc->setObjectName(QStringLiteral("lblCodDesc"));
    lblDescricao = new QLabel(retTituloFalhas);
    lblDescricao->setObjectName(QStringLiteral("lblDescricao"));
    lblDescricao->setWordWrap(true);
    auto* codigo = new QHBoxLayout;
    // A fixed 8 pixels, not passed through the scale.
    codigo->setSpacing(8);
    codigo->addWidget(lblCod);
    codigo->addWidget(lblCodDesc, 1);
    auto* textos = new QVBoxLayout;
    textos->setSpacing(0);
    textos->addLayout(codigo);
    textos->addWidget(lblDescricao, 1);
    auto* layout = new QHBoxLayout(retTituloFalhas);
    layout->addWidget(imgVolta);
    layout->addLayout(textos, 1);
    // The callback is read at click time, so SetEvent_Volta may be called after construction.
    connect(imgVolta, &QPushButton::clicked, this, [this] {
        if (FEvent_Volta)
            FEvent_Volta();
    });
}

void TframeDetalheFalha::CriaSolucoes() {
    lblSolucoesTitulo = new QLabel(this);
    lblSolucoesTitulo->setObjectName(QStringLiteral("lblSolucoesTitulo"));
    btnAddSolucao = CriaBotaoImagem(QStringLiteral("btnAddSolucao"), QStringLiteral("+"), this);
    ltvSolucoes = new QListWidget(this);
    ltvSolucoes->setObjectName(QStringLiteral("ltvSolucoes"));
    // Lines differ in height and are scrolled by pixel, not by item.
    ltvSolucoes->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    ltvSolucoes->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // No selection or focus: a click only reaches eventFilter, which turns it into a like.
    ltvSolucoes->setSelectionMode(QAbstractItemView::NoSelection);
    ltvSolucoes->setFocusPolicy(Qt::NoFocus);
    // The filter sits on the viewport, which is where the list's mouse and resize events arrive.
    ltvSolucoes->viewport()->installEventFilter(this);
    connect(btnAddSolucao, &QPushButton::clicked, this, [this] {
        if (FEvent_AddSolucao)
            FEvent_AddSolucao();
    });
}

void TframeDetalheFalha::CriaBarra() {
    retBarra = new QWidget(this);
    retBarra->setObjectName(QStringLiteral("retBarraFalhas"));
    retBarra->setAttribute(Qt::WA_StyledBackground);
    imgAnt = CriaBotaoImagem(QStringLiteral("imgAnt"), QStringLiteral("◀"), retBarra);
    imgProx = CriaBotaoImagem(QStringLiteral("imgProx"), QStringLiteral("▶"), retBarra);
    imgDetalhes = CriaBotaoImagem(QStringLiteral("imgDetalhes"), {}, retBarra);
    lblQtdFalhas = new QLabel(retBarra);
    lblQtdFalhas->setObjectName(QStringLiteral("lblQtdFalhas"));
    lblQtdFalhas->setAlignment(Qt::AlignCenter);
    auto* layout = new QHBoxLayout(retBarra);
    layout->addWidget(imgAnt);
    layout->addWidget(lblQtdFalhas, 1);
    layout->addWidget(imgDetalhes);
    layout->addWidget(imgProx);
    // The inner lambda captures evento by reference, so a callback set after CriaBarra is still
    // the one called.
    const auto liga = [this](QPushButton* botao, std::function<void()>& evento) {
        connect(botao, &QPushButton::clicked, this, [&evento] {
            if (evento)
                evento();
        });
    };
    liga(imgAnt, FEvent_Anterior);
    liga(imgProx, FEvent_Proxima);
    liga(imgDetalhes, FEvent_Detalhes);
}

void TframeDetalheFalha::IniciaTela() {
    const TEscala e(Contexto().FatorEscala);
    // Only the title strip's height depends on orientation; at scale 1 it is 80 in landscape and
    // 104 in portrait.
    retTituloFalhas->setFixedHeight(e(Landscape() ? TituloPaisagem : TituloRetrato));
    retBarra->setFixedHeight(e(AlturaBarra));
    // QString::arg replaces the lowest-numbered markers still left, so the chained calls fill
    // %1–%3, then %4 (the glyph size, 44 × 0.6 = 26.4 before scaling), then %5–%6.
    setStyleSheet(QStringLiteral("#retTituloFalhas { background: %1; }"
                                 "#retBarraFalhas { background: %2; }"
                                 "QPushButton { background: transparent; border: none;"
                                 " color: %3; font-size: %4px; font-weight: bold; }"
                                 "#btnAddSolucao { color: %5; }"
                                 "QListWidget::item { padding: 0px; border-bottom: 1px solid %6; }")
                      .arg(CorCss(Tema::CorPrimaria), CorCss(Tema::CorBarraTitulo),
                           CorCss(Tema::CorTextoClaro))
                      .arg(e(LadoBotao * 0.6))
                      .arg(CorCss(Tema::CorDestaque), CorCss(Tema::CorPainelInicio)));
    for (QPushButton* botao : {imgVolta, imgAnt, imgProx, imgDetalhes, btnAddSolucao})
        botao->setFixedSize(e(LadoBotao), e(LadoBotao));
    // The search picture is 70% of the button's side, 30.8 before scaling.
    imgDetalhes->setIcon(Imagem(QStringLiteral("google_blue"), e(LadoBotao * 0.7)));
    imgDetalhes->setIconSize(QSize(e(LadoBotao * 0.7), e(LadoBotao * 0.7)));
    e.AplicaEstiloTexto(lblCod, Tema::CorTextoClaro, FonteTexto);
    e.AplicaEstiloTexto(lblCodDesc, Tema::CorTextoClaro, FonteTitulo, true);
    e.AplicaEstiloTexto(lblDescricao, Tema::CorTextoClaro, FonteTexto);
    e.AplicaEstiloTexto(lblQtdFalhas, Tema::CorTextoClaro, FonteTexto, true);
    // On the hub's dark background, like the tab buttons.
    e.AplicaEstiloTexto(lblSolucoesTitulo, Tema::CorTextoClaro, FonteTexto, true);
    lblSolucoesTitulo->setContentsMargins(e(Margem), 0, 0, 0);
    // Fixed labels are written on each IniciaTela, so they take the dictionary's current language.
    lblCod->setText(Traduz(QStringLiteral("CodigoFalha")) + u':');
    lblSolucoesTitulo->setText(Traduz(QStringLiteral("ListaDeSolucoes")) + u':');
}

// The arrows show only when detalhe.Setas is set, and the list is rebuilt from scratch.
void TframeDetalheFalha::Mostra(const TDetalheFalha& detalhe,
                                const TClassListaSolucoesComEmpresaObj& solucoes) {
    lblCodDesc->setText(detalhe.Codigo);
    lblDescricao->setText(detalhe.Descricao);
    lblQtdFalhas->setText(detalhe.Contador);
    imgAnt->setVisible(detalhe.Setas);
    imgProx->setVisible(detalhe.Setas);
    ltvSolucoes->clear();
    for (const auto& solucao : solucoes)
        AdicionaSolucao(solucao);
    // A single height pass after all lines are filled, since the heights depend on their texts.
    AjustaAlturas();
}

// The labels get object names so PreencheSolucao, AjustaAlturas and PrimeiroLike can find them
// again with findChild.
void TframeDetalheFalha::AdicionaSolucao(const TClassSolucaoComEmpresaViewModel& solucao) {
    const TEscala e(Contexto().FatorEscala);
    // Passing the list as parent appends the item; its widget is attached with setItemWidget once
    // the layout is built.
    auto* item = new QListWidgetItem(ltvSolucoes);
    auto* linha = new QWidget;
    auto* txtSolucao = new QLabel(linha);
    txtSolucao->setObjectName(QStringLiteral("txtSolucao"));
    txtSolucao->setWordWrap(true);
    e.AplicaEstiloTexto(txtSolucao, Tema::CorTextoEscuro, FonteTexto);
    auto* txtEmpresa = new QLabel(linha);
    txtEmpresa->setObjectName(QStringLiteral("txtEmpresa"));
    e.AplicaEstiloTexto(txtEmpresa, Tema::CorBarra, FontePequena);
    auto* qtdLikes = new QLabel(linha);
    qtdLikes->setObjectName(QStringLiteral("qtdLikes"));
    qtdLikes->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    qtdLikes->setFixedWidth(e(LarguraLikes));
    e.AplicaEstiloTexto(qtdLikes, Tema::CorTextoEscuro, FonteTexto, true);
    auto* imgUP = new QLabel(linha);
    imgUP->setObjectName(QStringLiteral("imgUP"));
    imgUP->setFixedSize(e(LadoLike), e(LadoLike));
    auto* textos = new QVBoxLayout;
    textos->setSpacing(0);
    textos->addWidget(txtSolucao);
    textos->addWidget(txtEmpresa);
    auto* layout = new QHBoxLayout(linha);
    layout->setContentsMargins(e(Margem), e(Margem / 2), e(Margem), e(Margem / 2));
    layout->addLayout(textos, 1);
    layout->addWidget(qtdLikes);
    layout->addWidget(imgUP);
    ltvSolucoes->setItemWidget(item, linha);
    // count() - 1 is the item just appended.
    PreencheSolucao(ltvSolucoes->count() - 1, solucao);
}

// Expects indice to name an existing line that has its widget; AtualizaSolucao checks the range
// before calling.
void TframeDetalheFalha::PreencheSolucao(int indice,
                                         const TClassSolucaoComEmpresaViewModel& solucao) {
    const TEscala e(Contexto().FatorEscala);
    QListWidgetItem* item = ltvSolucoes->item(indice);
    QWidget* linha = ltvSolucoes->itemWidget(item);
    // The like flag as 1 or 0, and the record as compact JSON.
    item->setData(PapelCurtida, solucao.LIKED() ? 1 : 0);
    item->setData(PapelJson, QString::fromUtf8(
                                 QJsonDocument(solucao.ParaJson()).toJson(QJsonDocument::Compact)));
    linha->findChild<QLabel*>(QStringLiteral("txtSolucao"))->setText(solucao.DESCRICAO());
    linha->findChild<QLabel*>(QStringLiteral("txtEmpresa"))->setText(solucao.NOME_EMPRESA());
    linha->findChild<QLabel*>(QStringLiteral("qtdLikes"))
        ->setText(QString::number(solucao.LIKES()));
    auto* imgUP = linha->findChild<QLabel*>(QStringLiteral("imgUP"));
    imgUP->setPixmap(
        Imagem(solucao.LIKED() ? QStringLiteral("like_up_liked") : QStringLiteral("like_up"),
               e(LadoLike)));
    // Records the like state as a dynamic property on the picture, besides choosing the image.
    imgUP->setProperty("estado",
                       solucao.LIKED() ? QStringLiteral("LIKED") : QStringLiteral("NOT_LIKED"));
}

void TframeDetalheFalha::AtualizaSolucao(int indice,
                                         const TClassSolucaoComEmpresaViewModel& solucao) {
    // Indices outside 0..count() - 1 are dropped, so an index from a longer, older list never
    // reaches PreencheSolucao.
    if (indice >= 0 && indice < ltvSolucoes->count())
        PreencheSolucao(indice, solucao);
}

QWidget* TframeDetalheFalha::PrimeiroLike() const {
    QWidget* linha =
        ltvSolucoes->count() > 0 ? ltvSolucoes->itemWidget(ltvSolucoes->item(0)) : nullptr;
    return linha ? linha->findChild<QLabel*>(QStringLiteral("imgUP")) : nullptr;
}

QWidget* TframeDetalheFalha::BotaoAddSolucao() const {
    return btnAddSolucao;
}

QWidget* TframeDetalheFalha::BotaoDetalhes() const {
    return imgDetalhes;
}

// Each line as high as its wrapped text and the company's name, never under the minimum.
void TframeDetalheFalha::AjustaAlturas() {
    const TEscala e(Contexto().FatorEscala);
    // The width for the wrapped text: the viewport less three margins and the count and picture
    // widths, at least 1. At scale 1, a 340 px viewport gives 340 - 24 - 28 - 32 = 256.
    const int largura = std::max(1, ltvSolucoes->viewport()->width() - 3 * e(Margem) -
                                        e(LarguraLikes) - e(LadoLike));
    for (int i = 0; i < ltvSolucoes->count(); ++i) {
        QListWidgetItem* item = ltvSolucoes->item(i);
        QWidget* linha = ltvSolucoes->itemWidget(item);
        auto* texto = linha->findChild<QLabel*>(QStringLiteral("txtSolucao"));
        auto* empresa = linha->findChild<QLabel*>(QStringLiteral("txtEmpresa"));
        // Polishing first means the label's font() is the styled font it will draw with.
        texto->ensurePolished();
        empresa->ensurePolished();
        // Wrapped text height, plus one line of the company font, plus two margins. If the text
        // wraps to 40 px and that line is 15 px, 40 + 15 + 16 = 71, which beats the 56 minimum.
        const int altura =
            QFontMetrics(texto->font())
                .boundingRect(QRect(0, 0, largura, INT_MAX), Qt::TextWordWrap, texto->text())
                .height() +
            QFontMetrics(empresa->font()).lineSpacing() + 2 * e(Margem);
        item->setSizeHint(QSize(0, std::max(e(AlturaMinimaSolucao), altura)));
    }
}

// A viewport resize re-wraps every line. A button release on a row, within ZonaLike of the
// viewport's right edge, is a like for that row; at scale 1, a 340 px viewport answers at x ≥ 280.
bool TframeDetalheFalha::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == ltvSolucoes->viewport()) {
        if (evento->type() == QEvent::Resize)
            AjustaAlturas();
        else if (evento->type() == QEvent::MouseButtonRelease) {
            const QPoint ponto = static_cast<QMouseEvent*>(evento)->position().toPoint();
            const int indice = ltvSolucoes->indexAt(ponto).row();
            const TEscala e(Contexto().FatorEscala);
            if (indice >= 0 && ponto.x() >= ltvSolucoes->viewport()->width() - e(ZonaLike) &&
                FEvent_Like)
                FEvent_Like(indice);
        }
    }
    // The event is always passed on, so the list still handles the click.
    return QWidget::eventFilter(objeto, evento);
}

} // namespace travenix
