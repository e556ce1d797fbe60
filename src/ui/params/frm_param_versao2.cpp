/*
 * Builds the live parameter screen: a fixed-width button column beside a panel (layParam) that
 * hosts a TClassGridParametros built on demand. TLogicaParamValores (FLogica) drives it through
 * the TVistaParamValores overrides. It asks for the screen size in unscaled units, has the grid
 * built, pages through it, refreshes values, and sets the buttons and the recording state. Button
 * clicks and grid events go back to FLogica. The graph screen is a child that covers this whole
 * screen, held in a QPointer and freed with deleteLater. FormClose does its work once, from
 * closeEvent or the destructor, whichever comes first.
 */
#include "ui/params/frm_param_versao2.h"

#include "context/program_context.h"
#include "i18n/dicionario.h"
#include "i18n/formata_texto.h"
#include "ui/params/frm_param_grafico.h"
#include "ui/params/grid_parametros.h"
#include "ui/toolkit/controller_mensagens.h"
#include "ui/toolkit/escala.h"
#include "ui/toolkit/tema.h"
#include "ui/toolkit/widgets_tela.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QColor>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace travenix {

namespace {

// Unscaled units; LarguraColuna is also reported to the logic through LarguraBotoes.
constexpr double LarguraColuna = 144;
constexpr double AlturaBotao = 44;
constexpr double FonteBotao = 13;
constexpr double FonteRotulo = 12;
constexpr double Margem = 6;

// A centred, wrapping label used for the recording and rate texts.
QLabel* CriaRotulo(const QString& nome, QWidget* pai) {
    auto* rotulo = new QLabel(pai);
    rotulo->setObjectName(nome);
    rotulo->setAlignment(Qt::AlignCenter);
    rotulo->setWordWrap(true);
    return rotulo;
}

// The scale factor converting between unscaled units and pixels, as used by TamanhoTela and
// CriaGrid.
float Fator() {
    return TEscala(Contexto().FatorEscala).Fator();
}

} // namespace

TfrmParamVersao2::TfrmParamVersao2(const TAmbienteDiagnostico& AAmbiente, QWidget* parent)
    : QWidget(parent), FAmb(AAmbiente), FLogica(AAmbiente, *this, Contexto().PastaDados) {
    // FLogica was given the data folder from the context for recordings, and this screen as its
    // view before the widgets below exist.
    setObjectName(QStringLiteral("frmParamVersao2"));
    setWindowTitle(QStringLiteral("Travenix - Parâmetros"));
    setAttribute(Qt::WA_StyledBackground);
    layPrincipal = new QBoxLayout(QBoxLayout::LeftToRight, this);
    CriaBotoes();
    layParam = new QWidget(this);
    layParam->setObjectName(QStringLiteral("layParam"));
    // Left empty here; CriaGrid adds the grid to this layout.
    auto* grade = new QVBoxLayout(layParam);
    grade->setContentsMargins(0, 0, 0, 0);
    layPrincipal->addWidget(layParam, 1);
    AplicaEscala();
    // Stays hidden until IniciarParam shows it.
    hide();
}

// FormClose is guarded, so this does nothing if the screen was already closed.
TfrmParamVersao2::~TfrmParamVersao2() {
    FormClose();
}

void TfrmParamVersao2::CriaBotoes() {
    retBtnParamValores = new QWidget(this);
    retBtnParamValores->setObjectName(QStringLiteral("retBtnParamValores"));
    rdrFinalizar =
        CriaBotao(QStringLiteral("rdrFinalizar"), QStringLiteral("Finalizar"), retBtnParamValores);
    rdrGrafico =
        CriaBotao(QStringLiteral("rdrGrafico"), QStringLiteral("Gráfico"), retBtnParamValores);
    rdrCVG =
        CriaBotao(QStringLiteral("rdrCVG"), QStringLiteral("c/ Visualgraph"), retBtnParamValores);
    rdrSVG =
        CriaBotao(QStringLiteral("rdrSVG"), QStringLiteral("s/ Visualgraph"), retBtnParamValores);
    rdrAnterior =
        CriaBotao(QStringLiteral("rdrAnterior"), QStringLiteral("Anterior"), retBtnParamValores);
    rdrProximo =
        CriaBotao(QStringLiteral("rdrProximo"), QStringLiteral("Próximo"), retBtnParamValores);
    rdrGravar =
        CriaBotao(QStringLiteral("rdrGravar"), QStringLiteral("Gravar"), retBtnParamValores);
    rdrExportar =
        CriaBotao(QStringLiteral("rdrExportar"), QStringLiteral("Exportar"), retBtnParamValores);
    lblGravacao = CriaRotulo(QStringLiteral("lblGravacao"), retBtnParamValores);
    lblTaxa = CriaRotulo(QStringLiteral("lblTaxa"), retBtnParamValores);
    layBotoes = new QBoxLayout(QBoxLayout::TopToBottom, retBtnParamValores);
    layBotoes->setContentsMargins(0, 0, 0, 0);
    // Navigation buttons at the top, then a stretch, so recording, export and the two labels sit
    // at the bottom.
    for (QPushButton* botao : {rdrFinalizar, rdrGrafico, rdrCVG, rdrSVG, rdrAnterior, rdrProximo})
        layBotoes->addWidget(botao);
    layBotoes->addStretch(1);
    for (QWidget* w : std::initializer_list<QWidget*>{rdrGravar, rdrExportar, lblGravacao, lblTaxa})
        layBotoes->addWidget(w);
    layPrincipal->addWidget(retBtnParamValores);

    // The buttons only forward; enabling and visibility come back through Botoes and Gravacao.
    connect(rdrFinalizar, &QPushButton::clicked, this, [this] { FLogica.Finalizar(); });
    connect(rdrGrafico, &QPushButton::clicked, this, [this] { FLogica.Grafico(); });
    connect(rdrCVG, &QPushButton::clicked, this, [this] { FLogica.VisualGraph(true); });
    connect(rdrSVG, &QPushButton::clicked, this, [this] { FLogica.VisualGraph(false); });
    connect(rdrAnterior, &QPushButton::clicked, this, [this] { FLogica.Anterior(); });
    connect(rdrProximo, &QPushButton::clicked, this, [this] { FLogica.Proximo(); });
    connect(rdrGravar, &QPushButton::clicked, this, [this] { FLogica.Gravar(); });
    connect(rdrExportar, &QPushButton::clicked, this, [this] { FLogica.Exportar(); });
}

void TfrmParamVersao2::AplicaEscala() {
    const TEscala e(Contexto().FatorEscala);
    // The last rule colours rdrGravar while its "gravando" property is true; %7 and %8 are filled
    // by the final arg.
    setStyleSheet(
        QStringLiteral(
            "#frmParamVersao2 { background: rgb(4, 18, 31); }"
            "#retBtnParamValores QPushButton { color: %1; background: qlineargradient(x1:0, "
            "y1:0, x2:0, y2:1, stop:0 %2, stop:1 %3); border: none; border-radius: %4px; "
            "font-size: %5px; font-weight: bold; padding: %4px; min-height: %6px; }"
            "#retBtnParamValores QPushButton:disabled { background: %7; color: #B0B0B0; }"
            "#rdrGravar[gravando=\"true\"] { background: %8; }")
            .arg(CorCss(Tema::CorTextoClaro), CorCss(Tema::CorDestaque), CorCss(Tema::CorPrimaria))
            .arg(e(6))
            .arg(e(FonteBotao))
            .arg(e(AlturaBotao) - 2 * e(6))
            .arg(CorCss(Tema::CorBarra), CorCss(Tema::CorAlarme)));
    e.AplicaEstiloTexto(lblTaxa, Tema::CorTextoClaro, FonteRotulo);
    e.AplicaEstiloTexto(lblGravacao, Tema::CorAlarme, FonteRotulo, true);
    // The main layout has no margins so the grid reaches the edges; the margins sit inside the
    // button column instead.
    layPrincipal->setContentsMargins(0, 0, 0, 0);
    layPrincipal->setSpacing(0);
    layBotoes->setContentsMargins(e(Margem), e(Margem), e(Margem), e(Margem));
    layBotoes->setSpacing(e(Margem));
    // Fixed at the scaled LarguraColuna, the same value LarguraBotoes reports unscaled.
    retBtnParamValores->setFixedWidth(e(LarguraColuna));
}

// ---- showing and closing -------------------------------------------------------------------

bool TfrmParamVersao2::IniciarParam() {
    // The screen is shown and brought to the front before the logic starts; the result is the
    // logic's.
    show();
    raise();
    return FLogica.IniciarParam();
}

void TfrmParamVersao2::FormClose() {
    // std::exchange sets FFechado and returns its old value, so a second call returns at once.
    if (std::exchange(FFechado, true))
        return;
    FLogica.Fecha();
    // The grid is freed and the pointer cleared, so the checking accessors below report no grid
    // afterwards.
    delete FGrid;
    FGrid = nullptr;
}

void TfrmParamVersao2::closeEvent(QCloseEvent* evento) {
    FormClose();
    QWidget::closeEvent(evento);
}

void TfrmParamVersao2::resizeEvent(QResizeEvent*) {
    // Keeps the graph overlay covering the whole screen; the QPointer is null if the graph is
    // gone.
    if (FGrafico)
        FGrafico->setGeometry(rect());
}

// ---- the grid ------------------------------------------------------------------------------

QSizeF TfrmParamVersao2::TamanhoTela() const {
    // Pixels divided by the factor: 1280×800 at a factor of 2 gives 640×400.
    return QSizeF(width(), height()) / Fator();
}

double TfrmParamVersao2::LarguraBotoes() const {
    return LarguraColuna;
}

void TfrmParamVersao2::CriaGrid(double ALargura, double AAltura) {
    delete FGrid;
    // Any earlier grid is deleted first, so each call rebuilds it; the logic's unscaled sizes
    // become pixels, e.g. 500 at a factor of 1.5 gives 750.
    FGrid = new TClassGridParametros(layParam, FAmb.Diag, static_cast<float>(ALargura * Fator()),
                                     static_cast<float>(AAltura * Fator()));
    // Grid messages and its too-many-parameters event go back to the logic.
    FGrid->SetEventShowMessage([this](const QString& chave) { FLogica.MensagemGrid(chave); });
    FGrid->SetEventExcessoParam([this] { FLogica.ExcessoParam(); });
    layParam->layout()->addWidget(FGrid);
    FGrid->show();
}

// Zero pages when no grid exists.
int TfrmParamVersao2::QtdPaginas() const {
    return FGrid ? FGrid->TabCount() : 0;
}

int TfrmParamVersao2::PaginaAtual() const {
    return FGrid ? FGrid->TabIndex() : 0;
}

// Next, Prior, SetVisualGraph and AtualizaValores dereference FGrid unchecked: they need a grid
// built by CriaGrid and not yet freed by FormClose.
void TfrmParamVersao2::Next() {
    FGrid->Next();
}

void TfrmParamVersao2::Prior() {
    FGrid->Prior();
}

void TfrmParamVersao2::SetVisualGraph(bool AVisualGraph) {
    FGrid->SetVisualGraph(AVisualGraph);
}

void TfrmParamVersao2::LimpaSelecaoGrafico() {
    if (FGrid)
        FGrid->LimpaSelecaoGrafico();
}

void TfrmParamVersao2::AtualizaValores() {
    FGrid->AtualizaValores();
}

// An empty list when no grid exists.
TArrayInteiro TfrmParamVersao2::IDsPagina() const {
    return FGrid ? FGrid->IDsPagina() : TArrayInteiro{};
}

// ---- buttons and labels --------------------------------------------------------------------

void TfrmParamVersao2::Botoes(bool AHabilitados, bool APaginas, bool AVisualGraph) {
    // The six navigation buttons are enabled together; rdrExportar is set by Gravacao, and
    // rdrGravar is left unchanged here.
    for (QPushButton* botao : {rdrFinalizar, rdrGrafico, rdrCVG, rdrSVG, rdrAnterior, rdrProximo})
        botao->setEnabled(AHabilitados);
    rdrAnterior->setVisible(APaginas);
    rdrProximo->setVisible(APaginas);
    rdrCVG->setVisible(AVisualGraph);
    rdrSVG->setVisible(AVisualGraph);
}

void TfrmParamVersao2::Gravacao(bool AGravando, bool AExportavel, const QString& AOque) {
    // Translated text while recording, the plain label otherwise.
    rdrGravar->setText(AGravando ? Traduz(QStringLiteral("PararGravacao"))
                                 : QStringLiteral("Gravar"));
    rdrGravar->setProperty("gravando", AGravando);
    // Qt does not re-evaluate property selectors when a property changes; unpolish then polish
    // reapplies the [gravando="true"] rule.
    rdrGravar->style()->unpolish(rdrGravar);
    rdrGravar->style()->polish(rdrGravar);
    rdrExportar->setEnabled(AExportavel);
    lblGravacao->setText(AOque);
    lblGravacao->setVisible(!AOque.isEmpty());
    // Kept so a graph opened later shows the same recording text.
    FGravacao = AOque;
    if (FGrafico)
        FGrafico->SetGravacao(AOque);
}

void TfrmParamVersao2::TaxaAmostras(int AValoresPorSegundo) {
    lblTaxa->setText(
        FormataTexto(Traduz(QStringLiteral("ValoresPorSegundo")), {AValoresPorSegundo}));
}

// ---- the graph -----------------------------------------------------------------------------

void TfrmParamVersao2::AbreGrafico(TGravadorAmostras* AGravador, TNotifyEvent AAoTerminar,
                                   TNotifyEvent AAoPerder) {
    // Any graph already open is closed before a new one is made.
    FechaGrafico();
    // A child sized to this screen's rect, so it covers the grid and the button column;
    // resizeEvent keeps it covering them.
    FGrafico = new TfrmParamGrafico(FAmb, this);
    FGrafico->setGeometry(rect());
    // The recorder, the recording text and both events are set before IniciarGraf, so they are in
    // place when the graph starts.
    FGrafico->Logica().SetGravador(AGravador);
    FGrafico->SetGravacao(FGravacao);
    FGrafico->SetEvent_FimGrafico(std::move(AAoTerminar));
    FGrafico->SetEvent_PerdaComunicacao(std::move(AAoPerder));
    FGrafico->raise();
    FGrafico->IniciarGraf();
}

// The graph ends from inside its own calls: closed now, freed once they have returned.
void TfrmParamVersao2::FechaGrafico() {
    // Nothing to do when no graph is open or the QPointer has already cleared.
    if (!FGrafico)
        return;
    // close runs the graph's closeEvent, which stops its logic and its repaint timer.
    FGrafico->close();
    FGrafico->deleteLater();
    // Cleared at once so resizeEvent and Gravacao stop reaching the graph while it waits for
    // deletion.
    FGrafico = nullptr;
}

// ---- dialogs -------------------------------------------------------------------------------

bool TfrmParamVersao2::MensagemVisivel() const {
    return ControllerMensagemVisivel();
}

void TfrmParamVersao2::Aviso(const QString& ATitulo, const QString& AChave,
                             std::function<void()> AAoConfirmar) {
    // The callback runs on any close of the notice, if one was given.
    ControllerMensagemShow(ATitulo, AChave, [ok = std::move(AAoConfirmar)](QObject*, int) {
        if (ok)
            ok();
    });
}

void TfrmParamVersao2::Pergunta(const QString& ATitulo, const QString& AChave,
                                std::function<void()> AAoConfirmar) {
    // The callback runs only when the result is ResultadoConfirmado; any other answer does
    // nothing.
    ControllerConfirmacaoShow(ATitulo, AChave, [ok = std::move(AAoConfirmar)](QObject*, int r) {
        if (r == ResultadoConfirmado && ok)
            ok();
    });
}

void TfrmParamVersao2::PedeArquivoExportacao(const QString& ASugestao,
                                             std::function<void(const QString&)> AAoEscolher) {
    // Not modal: the reading goes on while the user picks the place.
    auto* dialogo =
        new QFileDialog(this, QStringLiteral("Exportar"), QDir::homePath() + u'/' + ASugestao,
                        QStringLiteral("CSV (*.csv)"));
    dialogo->setObjectName(QStringLiteral("dlgExportar"));
    // The dialog starts in the home folder with the suggested name; a name typed without an
    // extension gets .csv.
    dialogo->setAcceptMode(QFileDialog::AcceptSave);
    dialogo->setDefaultSuffix(QStringLiteral("csv"));
    // The dialog frees itself when closed, whatever the choice.
    dialogo->setAttribute(Qt::WA_DeleteOnClose);
    // Cancelling emits no fileSelected, so the callback never runs then; with this screen as
    // context, the connection ends if the screen is destroyed first.
    connect(dialogo, &QFileDialog::fileSelected, this,
            [escolhe = std::move(AAoEscolher)](const QString& arquivo) { escolhe(arquivo); });
    // open returns at once, unlike exec.
    dialogo->open();
}

} // namespace travenix
