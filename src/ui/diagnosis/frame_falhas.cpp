#include "ui/diagnosis/frame_falhas.h"

#include "context/program_context.h"
#include "i18n/dicionario.h"
#include "ui/diagnosis/status_diagnostico.h"
#include "ui/toolkit/controller_mensagens.h"
#include "ui/toolkit/escala.h"
#include "ui/toolkit/tema.h"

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
constexpr double MargemLinha = 8;
constexpr double FonteLinha = 16;
constexpr double AlturaBotao = 48;
constexpr double TituloPaisagem = 80;
constexpr double TituloRetrato = 104;

QPushButton* CriaBotao(const QString& nome, const QString& texto, QWidget* pai) {
    auto* botao = new QPushButton(texto, pai);
    botao->setObjectName(nome);
    botao->setFocusPolicy(Qt::NoFocus);
    botao->setCursor(Qt::PointingHandCursor);
    return botao;
}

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
    auto* botoes = new QHBoxLayout;
    botoes->setContentsMargins(0, 0, 0, 0);
    botoes->addWidget(retSolicitaFalhas);
    botoes->addWidget(retApagaFalhas);
    auto* layout = new QVBoxLayout(tbiListaFalhas);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ltvFalhas, 1);
    layout->addLayout(botoes);
    tbcFalhas->addWidget(tbiListaFalhas);
    connect(retSolicitaFalhas, &QPushButton::clicked, this, [this] { FLogica.SolicitarFalhas(); });
    connect(retApagaFalhas, &QPushButton::clicked, this, [this] { FLogica.ApagarFalhas(); });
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
    AdicionaLinha(Traduz(chave), false, 0, {});
}

void TframeFalhas::LinhaFalha(const TLinhaFalha& linha) {
    AdicionaLinha(linha.Texto, true, linha.ID, linha.Json);
}

void TframeFalhas::AdicionaLinha(const QString& texto, bool falha, quint64 id,
                                 const QString& json) {
    const TEscala e(Contexto().FatorEscala);
    auto* item = new QListWidgetItem(ltvFalhas);
    item->setData(PapelID, id);
    item->setData(PapelJson, json);
    auto* linha = new QWidget;
    auto* txtMain = new QLabel(texto, linha);
    txtMain->setObjectName(QStringLiteral("txtMain"));
    txtMain->setWordWrap(true);
    e.AplicaEstiloTexto(txtMain, Tema::CorTextoEscuro, FonteLinha);
    // Its picture comes with the cloud's solution check.
    auto* imgInfo = new QLabel(linha);
    imgInfo->setObjectName(QStringLiteral("imgInfo"));
    imgInfo->setFixedWidth(e(LarguraIcone));
    imgInfo->setVisible(falha && Contexto().InternetDisponivel);
    auto* layout = new QHBoxLayout(linha);
    layout->setContentsMargins(e(MargemLinha), 0, e(MargemLinha), 0);
    layout->addWidget(txtMain, 1);
    layout->addWidget(imgInfo);
    ltvFalhas->setItemWidget(item, linha);
    // Only the new line: sizing them all on every line made a long list quadratic.
    AjustaAltura(ltvFalhas->count() - 1);
}

// Each line is as high as its wrapped text plus one text line, never under the minimum; the
// first line's height is kept when it is a fault.
void TframeFalhas::AjustaAltura(int linha) {
    const TEscala e(Contexto().FatorEscala);
    const int largura =
        std::max(1, ltvFalhas->viewport()->width() - 2 * e(MargemLinha) - e(LarguraIcone));
    QListWidgetItem* item = ltvFalhas->item(linha);
    QWidget* conteudo = ltvFalhas->itemWidget(item);
    if (!conteudo)
        return; // a line being added: it is sized once its text is in
    auto* txtMain = conteudo->findChild<QLabel*>(QStringLiteral("txtMain"));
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

// ---- layout ---------------------------------------------------------------------------------

void TframeFalhas::resizeEvent(QResizeEvent* evento) {
    QWidget::resizeEvent(evento);
    Posiciona();
}

void TframeFalhas::Posiciona() {
    const TEscala e(Contexto().FatorEscala);
    tbiListaFalhas->layout()->setSpacing(e(10));
    for (QPushButton* botao : {retSolicitaFalhas, retApagaFalhas})
        botao->setFixedHeight(e(AlturaBotao));
    AjustaAlturas();
}

} // namespace travenix
