#include "ui/diagnosis/frame_falhas.h"

#include "context/program_context.h"
#include "i18n/dicionario.h"
#include "launch/linha_falha.h"
#include "ui/diagnosis/status_diagnostico.h"
#include "ui/toolkit/controller_mensagens.h"
#include "ui/toolkit/escala.h"
#include "ui/toolkit/tema.h"
#include "ui/toolkit/widgets_tela.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <climits>

namespace travenix {

namespace {

constexpr int PapelID = Qt::UserRole;
constexpr int PapelJson = Qt::UserRole + 1;

constexpr double AlturaMinimaLinha = 44;
constexpr double LarguraIcone = 36;
constexpr double LarguraMarca = 110;
constexpr double FonteMarca = 12;
constexpr double MargemLinha = 8;
constexpr double FonteLinha = 16;
constexpr double AlturaBotao = 48;
constexpr double TituloPaisagem = 80;
constexpr double TituloRetrato = 104;

} // namespace

TframeFalhas::TframeFalhas(QWidget* parent, const TLogicaDiagnostico& hub)
    : QWidget(parent), FLogica(hub, *this) {
    setObjectName(QStringLiteral("frameFalhas"));
    // No tab headers: the list and the detail view replace each other.
    tbcFalhas = new QStackedWidget(this);
    tbcFalhas->setObjectName(QStringLiteral("tbcFalhas"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tbcFalhas);
    CriaLista();
    CriaDetalhe();
}

void TframeFalhas::CriaLista() {
    tbiListaFalhas = new QWidget(tbcFalhas);
    tbiListaFalhas->setObjectName(QStringLiteral("tbiListaFalhas"));
    ltvFalhas = new QListWidget(tbiListaFalhas);
    ltvFalhas->setObjectName(QStringLiteral("ltvFalhas"));
    ltvFalhas->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    ltvFalhas->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Selecting a line does nothing here, so no line is ever drawn as chosen; the line's own
    // margins frame its text.
    ltvFalhas->setSelectionMode(QAbstractItemView::NoSelection);
    ltvFalhas->setFocusPolicy(Qt::NoFocus);
    ltvFalhas->viewport()->installEventFilter(this);
    ltvFalhas->setStyleSheet(
        QStringLiteral("QListWidget::item { padding: 0px; background: transparent; }"));
    retSolicitaFalhas = CriaBotao(QStringLiteral("retSolicitaFalhas"),
                                  QStringLiteral("Solicitar Falhas"), tbiListaFalhas);
    retApagaFalhas = CriaBotao(QStringLiteral("retApagaFalhas"), QStringLiteral("Apagar Falhas"),
                               tbiListaFalhas);
    retRelatorioFalhas = CriaBotao(QStringLiteral("retRelatorioFalhas"),
                                   QStringLiteral("Relatório"), tbiListaFalhas);
    auto* botoes = new QHBoxLayout;
    botoes->setContentsMargins(0, 0, 0, 0);
    for (QPushButton* botao : {retSolicitaFalhas, retApagaFalhas, retRelatorioFalhas})
        botoes->addWidget(botao);
    auto* layout = new QVBoxLayout(tbiListaFalhas);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ltvFalhas, 1);
    layout->addLayout(botoes);
    tbcFalhas->addWidget(tbiListaFalhas);
    connect(retSolicitaFalhas, &QPushButton::clicked, this, [this] { FLogica.SolicitarFalhas(); });
    connect(retApagaFalhas, &QPushButton::clicked, this, [this] { FLogica.ApagarFalhas(); });
    connect(retRelatorioFalhas, &QPushButton::clicked, this, [this] { FLogica.Relatorio(); });
}

// The detail view of one fault with the cloud's solutions; the cloud features fill it.
void TframeFalhas::CriaDetalhe() {
    tbiFalhaDetalhada = new QWidget(tbcFalhas);
    tbiFalhaDetalhada->setObjectName(QStringLiteral("tbiFalhaDetalhada"));
    retTituloFalha = new QWidget(tbiFalhaDetalhada);
    retTituloFalha->setObjectName(QStringLiteral("retTituloFalha"));
    retTituloFalha->setAttribute(Qt::WA_StyledBackground);
    lblCod = new QLabel(retTituloFalha);
    lblCod->setObjectName(QStringLiteral("lblCod"));
    auto* titulo = new QVBoxLayout(retTituloFalha);
    titulo->addWidget(lblCod);
    lblSolucoesTitulo = new QLabel(tbiFalhaDetalhada);
    lblSolucoesTitulo->setObjectName(QStringLiteral("lblSolucoesTitulo"));
    auto* layout = new QVBoxLayout(tbiFalhaDetalhada);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(retTituloFalha);
    layout->addWidget(lblSolucoesTitulo);
    layout->addStretch(1);
    tbcFalhas->addWidget(tbiFalhaDetalhada);
}

void TframeFalhas::IniciaTela() {
    const TEscala e(Contexto().FatorEscala);
    retTituloFalha->setFixedHeight(e(Landscape() ? TituloPaisagem : TituloRetrato));
    retTituloFalha->setStyleSheet(QStringLiteral("#retTituloFalha { background: %1; }")
                                      .arg(QColor::fromRgba(Tema::CorPrimaria).name()));
    e.AplicaEstiloTexto(lblCod, Tema::CorTextoClaro, FonteLinha, true);
    e.AplicaEstiloTexto(lblSolucoesTitulo, Tema::CorTextoEscuro, FonteLinha, true);
    lblCod->setText(Traduz(QStringLiteral("CodigoFalha")) + u':');
    lblSolucoesTitulo->setText(Traduz(QStringLiteral("ListaDeSolucoes")) + u':');
    tbcFalhas->setCurrentWidget(tbiListaFalhas);
    Posiciona();
    FLogica.IniciaTela();
}

// ---- the list -------------------------------------------------------------------------------

void TframeFalhas::LimpaLista() {
    ltvFalhas->clear();
    FSizePrimeiraFalha = 0;
}

void TframeFalhas::LinhaMensagem(const QString& chave) {
    AdicionaLinha({0, Traduz(chave), {}}, false, {});
}

void TframeFalhas::LinhaFalha(const TLinhaFalha& linha) {
    AdicionaLinha(linha, true,
                  {MarcaFalha(linha.Estado), linha.Estado == TEstadoFalhaVarredura::esNova
                                                 ? Tema::CorFalhaNova
                                                 : Tema::CorPrimariaEscura});
}

void TframeFalhas::LinhaAusente(const QString& texto) {
    AdicionaLinha({0, texto, {}}, false,
                  {Traduz(QStringLiteral("RelatorioFalhaResolvida")), Tema::CorFalhaAusente});
}

void TframeFalhas::AdicionaLinha(const TLinhaFalha& conteudo, bool falha, const TMarca& marca) {
    const TEscala e(Contexto().FatorEscala);
    auto* item = new QListWidgetItem(ltvFalhas);
    item->setData(PapelID, conteudo.ID);
    item->setData(PapelJson, conteudo.Json);
    auto* linha = new QWidget;
    auto* txtMain = new QLabel(conteudo.Texto, linha);
    txtMain->setObjectName(QStringLiteral("txtMain"));
    txtMain->setWordWrap(true);
    e.AplicaEstiloTexto(txtMain, Tema::CorTextoEscuro, FonteLinha);
    // After an erase: whether the fault was there before, beside its text.
    auto* lblMarca = new QLabel(marca.Texto, linha);
    lblMarca->setObjectName(QStringLiteral("lblMarca"));
    lblMarca->setWordWrap(true);
    lblMarca->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblMarca->setFixedWidth(e(LarguraMarca));
    lblMarca->setVisible(!marca.Texto.isEmpty());
    e.AplicaEstiloTexto(lblMarca, marca.Cor, FonteMarca, true);
    // Its picture comes with the cloud's solution check.
    auto* imgInfo = new QLabel(linha);
    imgInfo->setObjectName(QStringLiteral("imgInfo"));
    imgInfo->setFixedWidth(e(LarguraIcone));
    imgInfo->setVisible(falha && Contexto().InternetDisponivel);
    auto* layout = new QHBoxLayout(linha);
    layout->setContentsMargins(e(MargemLinha), 0, e(MargemLinha), 0);
    layout->addWidget(txtMain, 1);
    layout->addWidget(lblMarca);
    layout->addWidget(imgInfo);
    ltvFalhas->setItemWidget(item, linha);
    // Only the new line: sizing them all on every line made a long list quadratic.
    AjustaAltura(ltvFalhas->count() - 1);
}

// Each line is as high as its wrapped text plus one text line, never under the minimum; the
// first line's height is kept when it is a fault.
void TframeFalhas::AjustaAltura(int linha) {
    const TEscala e(Contexto().FatorEscala);
    int largura =
        std::max(1, ltvFalhas->viewport()->width() - 2 * e(MargemLinha) - e(LarguraIcone));
    QListWidgetItem* item = ltvFalhas->item(linha);
    QWidget* conteudo = ltvFalhas->itemWidget(item);
    if (!conteudo)
        return; // a line being added: it is sized once its text is in
    auto* txtMain = conteudo->findChild<QLabel*>(QStringLiteral("txtMain"));
    if (!conteudo->findChild<QLabel*>(QStringLiteral("lblMarca"))->text().isEmpty())
        largura = std::max(1, largura - e(LarguraMarca));
    txtMain->ensurePolished();
    const QFontMetrics medidas(txtMain->font());
    const int texto =
        medidas.boundingRect(QRect(0, 0, largura, INT_MAX), Qt::TextWordWrap, txtMain->text())
            .height();
    const int altura = std::max(e(AlturaMinimaLinha), texto + medidas.lineSpacing());
    item->setSizeHint(QSize(0, altura));
    if (linha == 0)
        FSizePrimeiraFalha =
            item->data(PapelJson).toString().isEmpty() ? 0 : static_cast<quint32>(altura);
}

void TframeFalhas::AjustaAlturas() {
    for (int i = 0; i < ltvFalhas->count(); ++i)
        AjustaAltura(i);
}

// The list's width changes when its scroll bar comes or goes: every line wraps anew.
bool TframeFalhas::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == ltvFalhas->viewport() && evento->type() == QEvent::Resize)
        AjustaAlturas();
    return QWidget::eventFilter(objeto, evento);
}

// ---- talking to the user --------------------------------------------------------------------

void TframeFalhas::Status(const QString& chave, const QString& argumento) {
    MostraStatusDiagnostico(chave, argumento);
}

void TframeFalhas::EscondeStatus() {
    ControllerHideMensagemStatus();
}

void TframeFalhas::Mensagem(const QString& titulo, const QString& chave) {
    ControllerMensagemShow(titulo, chave);
}

bool TframeFalhas::MensagemVisivel() const {
    return ControllerMensagemVisivel();
}

IDestinoRelatorio& TframeFalhas::DestinoRelatorio() {
    return FDestinoRelatorio;
}

// ---- layout ---------------------------------------------------------------------------------

void TframeFalhas::resizeEvent(QResizeEvent* evento) {
    QWidget::resizeEvent(evento);
    Posiciona();
}

void TframeFalhas::Posiciona() {
    const TEscala e(Contexto().FatorEscala);
    tbiListaFalhas->layout()->setSpacing(e(10));
    for (QPushButton* botao : {retSolicitaFalhas, retApagaFalhas, retRelatorioFalhas})
        botao->setFixedHeight(e(AlturaBotao));
    AjustaAlturas();
}

} // namespace travenix
