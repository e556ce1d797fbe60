/*
 * The fault frame of a diagnosis: a stacked widget switches between the fault list, with its three
 * command buttons, and the TframeDetalheFalha detail view, with two tutorial layers over both.
 * FLogica and FSolucoes are constructed with *this as their view. The buttons call FLogica's scan,
 * erase and report commands; row clicks, arrows, likes and "do not show again" go to FSolucoes.
 * FSolucoes and the solution editor share FSolucoesFalha. Each list item carries the fault's ID
 * and JSON in user roles, and VerificaSolucoes hands every line's JSON to FSolucoes. Line heights
 * are computed for each line as it is added, and for all lines on viewport or frame resizes.
 */
#include "ui/diagnosis/frame_falhas.h"

#include "cloud/rest/rest_lib.h"
#include "context/internet_check.h"
#include "context/program_context.h"
#include "diagnosis/session/diagnostico.h"
#include "i18n/dicionario.h"
#include "launch/linha_falha.h"
#include "ui/cloud/frm_nv_solucoes.h"
#include "ui/diagnosis/busca_detalhes.h"
#include "ui/diagnosis/dicas_tutorial.h"
#include "ui/diagnosis/frame_detalhe_falha.h"
#include "ui/diagnosis/status_diagnostico.h"
#include "ui/images/dm_images.h"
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

// The floor for a list line's height in AjustaAltura.
constexpr double AlturaMinimaLinha = 44;
constexpr double LarguraIcone = 36;
constexpr double LarguraMarca = 110;
constexpr double FonteMarca = 12;
constexpr double MargemLinha = 8;
constexpr double FonteLinha = 16;
constexpr double AlturaBotao = 48;
constexpr double LadoIconeNuvem = 28;

} // namespace

// The lambda captures hub by reference, so FSolucoes asks the hub for the diagnosis current at
// each call.
TframeFalhas::TframeFalhas(QWidget* parent, const TLogicaDiagnostico& hub)
    : QWidget(parent), FHub(hub), FLogica(hub, *this),
      FSolucoes(TClass_RestLib::GetInstance(), *this, FSolucoesFalha,
                [&hub] { return hub.DiagnosticoAtual(); }) {
    setObjectName(QStringLiteral("frameFalhas"));
    // No tab headers: the list and the detail view replace each other.
    tbcFalhas = new QStackedWidget(this);
    tbcFalhas->setObjectName(QStringLiteral("tbcFalhas"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tbcFalhas);
    CriaLista();
    CriaDetalhe();
    // Both tip layers route "do not show again" to the same FSolucoes.NaoMostrarDicas.
    frmDicasLista = new TDicasTutorial(QStringLiteral("frmDicasLista"), this);
    frmDicasRota = new TDicasTutorial(QStringLiteral("frmDicasRota"), this);
    for (TDicasTutorial* dicas : {frmDicasLista, frmDicasRota})
        dicas->SetEvent_NaoMostrar([this] { FSolucoes.NaoMostrarDicas(); });
    // FLogica asks for the cloud check through this callback.
    FLogica.SetEvent_VerificaSolucoes([this] { VerificaSolucoes(); });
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
    // Transparent, padding-free items, so the line widgets alone set the look.
    ltvFalhas->setStyleSheet(
        QStringLiteral("QListWidget::item { padding: 0px; background: transparent; }"));
    // These button texts are fixed strings, not passed through Traduz.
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
    // A click passes only the row number to FSolucoes.
    connect(ltvFalhas, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { FSolucoes.SelecionaLinha(ltvFalhas->row(item)); });
}

void TframeFalhas::CriaDetalhe() {
    tbiFalhaDetalhada = new TframeDetalheFalha(tbcFalhas);
    tbcFalhas->addWidget(tbiFalhaDetalhada);
    tbiFalhaDetalhada->SetEvent_Anterior([this] { FSolucoes.Anterior(); });
    tbiFalhaDetalhada->SetEvent_Proxima([this] { FSolucoes.Proxima(); });
    tbiFalhaDetalhada->SetEvent_Like([this](int indice) { FSolucoes.AlternaLike(indice); });
    tbiFalhaDetalhada->SetEvent_AddSolucao([this] { AbreEditor(); });
    tbiFalhaDetalhada->SetEvent_Detalhes([this] { BuscaDetalhes(); });
    // Back only flips the stack; the detail's contents stay until the next Mostra.
    tbiFalhaDetalhada->SetEvent_Volta([this] { tbcFalhas->setCurrentWidget(tbiListaFalhas); });
}

// The hub calls this at the start of each diagnosis.
void TframeFalhas::IniciaTela() {
    // The solution state is reset first; then the detail is restyled, the list is shown, the sizes
    // are applied, and FLogica starts last.
    FSolucoes.NovoDiagnostico();
    tbiFalhaDetalhada->IniciaTela();
    tbcFalhas->setCurrentWidget(tbiListaFalhas);
    Posiciona();
    FLogica.IniciaTela();
}

void TframeFalhas::CloseFrame() {
    FLogica.CloseFrame();
    frmDicasLista->Fecha();
    frmDicasRota->Fecha();
    // deleteLater defers the editor's deletion to the event loop, so an editor still inside one of
    // its own calls is not destroyed under it.
    if (FEditor)
        FEditor->deleteLater();
    // Clears the shared fault state that the editor and FSolucoes read.
    FSolucoesFalha.Limpa();
}

// ---- the list -------------------------------------------------------------------------------

void TframeFalhas::LimpaLista() {
    ltvFalhas->clear();
    FSizePrimeiraFalha = 0;
    // FSolucoes drops its rows with an empty list.
    FSolucoes.NovaLista({});
    tbcFalhas->setCurrentWidget(tbiListaFalhas);
}

void TframeFalhas::LinhaMensagem(const QString& chave) {
    // A message line: ID 0, no JSON, no mark, and no cloud icon (falha false).
    AdicionaLinha({0, Traduz(chave), {}}, false, {});
}

void TframeFalhas::LinhaFalha(const TLinhaFalha& linha) {
    // New faults get CorFalhaNova and the others the dark primary colour; the mark's text comes
    // from MarcaFalha.
    AdicionaLinha(linha, true,
                  {MarcaFalha(linha.Estado), linha.Estado == TEstadoFalhaVarredura::esNova
                                                 ? Tema::CorFalhaNova
                                                 : Tema::CorPrimariaEscura});
}

void TframeFalhas::LinhaAusente(const QString& texto) {
    // A fault gone after an erase: a translated "resolved" mark in CorFalhaAusente, and no icon.
    AdicionaLinha({0, texto, {}}, false,
                  {Traduz(QStringLiteral("RelatorioFalhaResolvida")), Tema::CorFalhaAusente});
}

void TframeFalhas::AdicionaLinha(const TLinhaFalha& conteudo, bool falha, const TMarca& marca) {
    const TEscala e(Contexto().FatorEscala);
    // The item is appended first; its widget exists only after setItemWidget, and AjustaAltura
    // returns early until then.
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
    // The mark is hidden when it has no text; AjustaAltura tests the text, not the visibility,
    // before narrowing the width.
    lblMarca->setVisible(!marca.Texto.isEmpty());
    e.AplicaEstiloTexto(lblMarca, marca.Cor, FonteMarca, true);
    // Its picture comes with the cloud's solution check.
    auto* imgInfo = new QLabel(linha);
    imgInfo->setObjectName(QStringLiteral("imgInfo"));
    imgInfo->setFixedWidth(e(LarguraIcone));
    imgInfo->setAlignment(Qt::AlignCenter);
    // The icon slot is shown only on fault lines while the internet is available at this moment;
    // its picture arrives through IconeLinha.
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
    // The viewport less both margins and the icon column, at least 1, even when the icon is
    // hidden. At scale 1, a 360 px viewport gives 360 - 16 - 36 = 308, and 198 after the 110 px
    // mark column.
    int largura =
        std::max(1, ltvFalhas->viewport()->width() - 2 * e(MargemLinha) - e(LarguraIcone));
    QListWidgetItem* item = ltvFalhas->item(linha);
    QWidget* conteudo = ltvFalhas->itemWidget(item);
    if (!conteudo)
        return; // a line being added: it is sized once its text is in
    auto* txtMain = conteudo->findChild<QLabel*>(QStringLiteral("txtMain"));
    if (!conteudo->findChild<QLabel*>(QStringLiteral("lblMarca"))->text().isEmpty())
        largura = std::max(1, largura - e(LarguraMarca));
    // Polishing first means font() is the styled font used for drawing.
    txtMain->ensurePolished();
    const QFontMetrics medidas(txtMain->font());
    const int texto =
        medidas.boundingRect(QRect(0, 0, largura, INT_MAX), Qt::TextWordWrap, txtMain->text())
            .height();
    // Adds one line spacing to the wrapped text; 40 px of text with 20 px spacing gives 60, above
    // the 44 minimum.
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

// ---- the cloud's solutions -----------------------------------------------------------------

// Without the internet at program start the icons stay hidden and the service is not asked:
// the lines stay inert.
void TframeFalhas::VerificaSolucoes() {
    if (!Contexto().InternetDisponivel)
        return;
    // One entry per line in row order, empty for message and absent lines.
    QStringList linhas;
    for (int i = 0; i < ltvFalhas->count(); ++i)
        linhas << ltvFalhas->item(i)->data(PapelJson).toString();
    FSolucoes.NovaLista(linhas);
    FSolucoes.VerificaSolucoes();
}

void TframeFalhas::IconeLinha(int linha, bool comSolucoes) {
    // Rows without a widget are skipped.
    QWidget* conteudo = ltvFalhas->itemWidget(ltvFalhas->item(linha));
    if (!conteudo)
        return;
    const TEscala e(Contexto().FatorEscala);
    const QString nome = comSolucoes ? QStringLiteral("NVonPreto") : QStringLiteral("NVoff2");
    auto* imgInfo = conteudo->findChild<QLabel*>(QStringLiteral("imgInfo"));
    // The chosen picture's name is stored as a property even when DmImages() is null and no pixmap
    // is set.
    imgInfo->setProperty("imagem", nome);
    if (DmImages())
        imgInfo->setPixmap(DmImages()->Imagem(nome, QSize(e(LadoIconeNuvem), e(LadoIconeNuvem))));
}

void TframeFalhas::SelecionaLinha(int linha) {
    // The list uses NoSelection, so this moves the current row without drawing it as chosen.
    ltvFalhas->setCurrentRow(linha);
}

void TframeFalhas::MostraDetalhe(const TDetalheFalha& detalhe,
                                 const TClassListaSolucoesComEmpresaObj& solucoes) {
    // Flips to the detail view before filling it.
    tbcFalhas->setCurrentWidget(tbiFalhaDetalhada);
    tbiFalhaDetalhada->Mostra(detalhe, solucoes);
}

void TframeFalhas::AtualizaSolucao(int indice, const TClassSolucaoComEmpresaViewModel& solucao) {
    tbiFalhaDetalhada->AtualizaSolucao(indice, solucao);
}

// Pointing at the first line's cloud icon, as high as that line.
void TframeFalhas::MostraDicasLista() {
    // item(0) is null on an empty list; imgInfo is then null and the tip has no mark.
    QListWidgetItem* primeira = ltvFalhas->item(0);
    QWidget* conteudo = primeira ? ltvFalhas->itemWidget(primeira) : nullptr;
    auto* imgInfo = conteudo ? conteudo->findChild<QLabel*>(QStringLiteral("imgInfo")) : nullptr;
    const auto icone = AreaDoWidget(imgInfo, this);
    frmDicasLista->Mostra({{Traduz(QStringLiteral("DicaNuvemFalha")),
                            [this, icone, primeira = QPointer<QWidget>(conteudo)] {
                                const QRect area = icone();
                                if (area.isEmpty() || !primeira || FSizePrimeiraFalha == 0)
                                    return area;
                                // Otherwise the icon's column is stretched to the line's top and
                                // stored height; an icon area of (316,12,36,28), on a line at y 0
                                // with height 60, becomes (316,0,36,60).
                                const int topo = primeira->mapTo(this, QPoint(0, 0)).y();
                                return QRect(area.left(), topo, area.width(),
                                             static_cast<int>(FSizePrimeiraFalha));
                            }}});
}

void TframeFalhas::MostraDicasRota() {
    // Three tips in order: the first like button, the add button, the search picture. PrimeiroLike
    // is read at this call, so the like tip has no mark when there is no solution yet.
    frmDicasRota->Mostra({{Traduz(QStringLiteral("DicaLikeSolucao")),
                           AreaDoWidget(tbiFalhaDetalhada->PrimeiroLike(), this)},
                          {Traduz(QStringLiteral("DicaAddSolucao")),
                           AreaDoWidget(tbiFalhaDetalhada->BotaoAddSolucao(), this)},
                          {Traduz(QStringLiteral("DicaBuscaFalha")),
                           AreaDoWidget(tbiFalhaDetalhada->BotaoDetalhes(), this)}});
}

void TframeFalhas::AbreEditor() {
    // While an editor is open, no second one is made.
    if (FEditor)
        return;
    // Parented to the top window; the editor shares FSolucoesFalha and receives the internet check
    // by address.
    FEditor = new TfrmNVSolucoes(window(), TClass_RestLib::GetInstance(), FSolucoesFalha,
                                 &TemInternetCache);
    FEditor->SetEvent_Result([this](int resultado) {
        // Only a saved result makes FSolucoes reload the solutions.
        if (resultado == TLogicaNovaSolucao::ResultadoSalva)
            FSolucoes.SolucoesAlteradas();
    });
    FEditor->AddSolucao();
}

void TframeFalhas::BuscaDetalhes() {
    const TClassDiagnostico* diagnostico = FHub.DiagnosticoAtual();
    const std::optional<TClassFalhaDTB>& falha = FSolucoesFalha.FalhaAtual;
    // Without a current fault in the shared state, nothing happens.
    if (!falha)
        return;
    const TBuscaDetalhes& busca = BuscaDetalhesPrograma();
    // With no search function defined at start, the "unavailable" message is shown instead.
    if (!busca) {
        ControllerMensagemShow(QStringLiteral("Informacao"),
                               QStringLiteral("BuscaFalhasIndisponivel"));
        return;
    }
    // Without a diagnosis, make and group are passed as empty strings; the description and code
    // come from the current fault.
    busca(window(), diagnostico ? diagnostico->MontadoraDesc() : QString(),
          diagnostico ? diagnostico->GrupoDesc() : QString(), falha->DescCompleta(),
          falha->FalhaPC());
}

// ---- talking to the user --------------------------------------------------------------------

void TframeFalhas::Status(const QString& chave, const QString& argumento) {
    // Status and messages go to the program-wide message controller, not to this frame's widgets.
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
    // The report destination is a member, so the returned reference stays valid while the frame
    // exists.
    return FDestinoRelatorio;
}

// ---- layout ---------------------------------------------------------------------------------

void TframeFalhas::resizeEvent(QResizeEvent* evento) {
    QWidget::resizeEvent(evento);
    // Re-scales the spacing and button heights and re-wraps the lines for the new size.
    Posiciona();
}

void TframeFalhas::Posiciona() {
    const TEscala e(Contexto().FatorEscala);
    // Spacing and button heights follow the current scale; then every line is re-wrapped.
    tbiListaFalhas->layout()->setSpacing(e(10));
    for (QPushButton* botao : {retSolicitaFalhas, retApagaFalhas, retRelatorioFalhas})
        botao->setFixedHeight(e(AlturaBotao));
    AjustaAlturas();
}

} // namespace travenix
