/*
 * Implements the program's single window. It lays out a background picture and two logos, stacks
 * every screen in one grid above them, and carries out the start sequence's requests for status,
 * messages, questions, the timer, the selection screen and closing, using the overlay controller
 * and its own widgets. The constructor makes this window the overlay host and only then calls
 * FSequencia.Cria. Show events, close requests and the one-shot timer's tick are passed on to
 * FSequencia, which decides whether the window may close.
 */
#include "app/frm_inicial.h"

#include "app/startup/geometria_janela.h"
#include "context/program_context.h"
#include "database/banco_programa.h"
#include "ui/images/imagem_lista.h"
#include "ui/selection/frm_selecao.h"
#include "ui/toolkit/controller_mensagens.h"
#include "ui/toolkit/escala.h"
#include "ui/toolkit/overlay.h"
#include "ui/toolkit/tema.h"
#include "ui/update/frm_atualizacao.h"

#include <QAction>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWindow>

namespace travenix {

namespace {

// Delay of the one-shot start timer armed by ArmaInicializacao; its timeout runs the sequence's
// next step.
constexpr int IntervaloInicializaMs = 100;

// Start picture layout, in logical units scaled by FatorEscala.
constexpr double TopoLogo = 90;
constexpr double LarguraLogo = 300;
constexpr double AlturaLogo = 95;
constexpr double AlturaLogoFabricante = 70;
constexpr double MargemLogoFabricante = 10;
constexpr double MargemInferiorLogoFabricante = 30;
// Side margin of the message dialogs and the status box.
constexpr float MargemMensagens = 20;
// The status box keeps a narrower side margin than the message dialogs.
constexpr float MargemStatus = 10;

// Posiciona picks the background by orientation: the wide picture when the width exceeds the
// height, otherwise the portrait one, so a square window gets the portrait.
const QString FundoPaisagem = QStringLiteral("FundoCarroWide");
const QString FundoRetrato = QStringLiteral("FundoCarroPortrait");
const QString LogoProduto = QStringLiteral("logo_travenix");
const QString LogoFabricante = QStringLiteral("logo_tarvik");
// Takes the place of the maker's logo once MostraLogoParceiro is called.
const QString LogoParceiro = QStringLiteral("logo_velmora");

} // namespace

// Members are built in the header's declaration order, so the background, then the logos, then
// layTelas are created as children in that order and stack the same way; FSequencia only receives
// a reference here, and its Cria runs at the end of the body once the timer, action and overlay
// host exist.
TfrmInicial::TfrmInicial(bool janela)
    : FJanela(janela), retFundoVazio(new TImagemLista(QStringLiteral("retFundoVazio"),
                                                      TImagemLista::Modo::Cobre, this)),
      imgLogo(new TImagemLista(QStringLiteral("imgLogo"), TImagemLista::Modo::Ajusta, this)),
      imgLogoFabricante(
          new TImagemLista(QStringLiteral("imgLogoFabricante"), TImagemLista::Modo::Ajusta, this)),
      layTelas(new QWidget(this)), tmrInicializa(new QTimer(this)),
      FacnFinalizar(new QAction(this)), FSequencia(*this) {
    setObjectName(QStringLiteral("frmInicial"));
    setWindowTitle(QStringLiteral("Travenix"));
    setStyleSheet(QStringLiteral("#frmInicial { background: #04121f; }"));
    setAttribute(Qt::WA_StyledBackground);
    // Only full-screen mode drops the frame; windowed mode keeps the platform's decorations.
    if (!FJanela)
        setWindowFlag(Qt::FramelessWindowHint);
    resize(TamanhoMaximoJanela);

    retFundoVazio->SetNome(FundoPaisagem);
    imgLogo->SetNome(LogoProduto);
    imgLogoFabricante->SetNome(LogoFabricante);
    layTelas->setObjectName(QStringLiteral("layTelas"));
    // Every screen fills the whole area; the one raised last is in front.
    auto* grade = new QGridLayout(layTelas);
    grade->setContentsMargins(0, 0, 0, 0);

    tmrInicializa->setObjectName(QStringLiteral("tmrInicializa"));
    tmrInicializa->setInterval(IntervaloInicializaMs);
    // Single shot: each ArmaInicializacao gives at most one tick, and ParaInicializacao cancels a
    // pending one.
    tmrInicializa->setSingleShot(true);
    connect(tmrInicializa, &QTimer::timeout, this, [this] { FSequencia.tmrInicializaTimer(); });
    FacnFinalizar->setObjectName(QStringLiteral("acnFinalizar"));
    // Triggered by the selection screen's exit; close still goes through closeEvent, so the
    // sequence can refuse it.
    connect(FacnFinalizar, &QAction::triggered, this, [this] { close(); });

    // Dialogs and the status box are placed over this window from here on.
    DefineHospedeOverlays(this);
    FSequencia.Cria();
}

TfrmInicial::~TfrmInicial() {
    // Clears the host only while it is still this window, so a host set later by another window is
    // left in place.
    if (HospedeOverlays() == this)
        DefineHospedeOverlays(nullptr);
}

TfrmSelecao* TfrmInicial::FrmSelecao() const {
    return FFrmSelecao;
}

TfrmAtualizacao* TfrmInicial::FrmAtualizacao() const {
    return FFrmAtualizacao;
}

void TfrmInicial::Exibe() {
    if (FJanela) {
        // The native window first: where the platform knows its frame early, that frame has
        // to fit on the screen too.
        winId();
        // GeometriaJanela gets the available area and the frame margins so that the framed window
        // fits; without a screen the window keeps the size set in the constructor.
        if (const QScreen* tela = screen())
            setGeometry(GeometriaJanela(tela->availableGeometry(), windowHandle()->frameMargins()));
        show();
    } else {
        // Without a window manager (kiosk, virtual X server) full screen is only a request.
        if (const QScreen* tela = QGuiApplication::primaryScreen())
            setGeometry(tela->geometry());
        showFullScreen();
    }
}

void TfrmInicial::showEvent(QShowEvent* evento) {
    QWidget::showEvent(evento);
    FSequencia.Mostra();
}

// Every close request, including acnFinalizar and Fecha, is accepted only when the sequence allows
// it; an ignored event leaves the window and the program running.
void TfrmInicial::closeEvent(QCloseEvent* evento) {
    if (FSequencia.PodeFechar())
        evento->accept();
    else
        evento->ignore();
}

// Lays out the pictures and the screen area again on every size change, which also switches the
// background between wide and portrait.
void TfrmInicial::resizeEvent(QResizeEvent* evento) {
    QWidget::resizeEvent(evento);
    Posiciona();
}

// The colours come from the theme; only the scale changes from call to call.
void TfrmInicial::ConfiguraDialogos(float escala) {
    ControllerConfiguraMensagens(Tema::CorPrimariaEscura, Tema::CorPrimaria, escala,
                                 MargemMensagens);
    ControllerConfiguraStatus(Tema::CorStatusInicio, Tema::CorStatusFim, escala, MargemStatus);
}

void TfrmInicial::MostraLogoParceiro() {
    imgLogoFabricante->SetNome(LogoParceiro);
}

// Example with FatorEscala 1 and a 1280x800 window: margin 10, product logo width min(300, 1260) =
// 300 at x 490, y 90, 95 high; the maker's logo spans x 10 to 1270 at y 800-30-70 = 700, 70 high.
// In a narrow window the product logo shrinks to the width minus 20.
void TfrmInicial::Posiciona() {
    const TEscala escala(Contexto().FatorEscala);
    retFundoVazio->SetNome(width() > height() ? FundoPaisagem : FundoRetrato);
    retFundoVazio->setGeometry(rect());
    const int margem = escala(MargemLogoFabricante);
    const int larguraLogo = qMin(escala(LarguraLogo), width() - 2 * margem);
    imgLogo->setGeometry((width() - larguraLogo) / 2, escala(TopoLogo), larguraLogo,
                         escala(AlturaLogo));
    const int alturaFabricante = escala(AlturaLogoFabricante);
    imgLogoFabricante->setGeometry(
        margem, height() - escala(MargemInferiorLogoFabricante) - alturaFabricante,
        width() - 2 * margem, alturaFabricante);
    // Created after the pictures and before any dialog, so it sits between them.
    layTelas->setGeometry(rect());
}

QSize TfrmInicial::TamanhoTela() const {
    // In a window the window is the program's screen; full screen it is the primary screen.
    if (FJanela || !QGuiApplication::primaryScreen())
        return size();
    return QGuiApplication::primaryScreen()->size();
}

void TfrmInicial::MostraStatus(const QString& texto) {
    ControllerStatusShow(texto);
}

void TfrmInicial::EscondeStatus() {
    ControllerStatusHide();
}

// The callback's sender and result are ignored, so aoConfirmar runs on whatever answer the
// controller reports.
void TfrmInicial::MostraMensagem(const QString& titulo, const QString& texto,
                                 TNotifyEvent aoConfirmar) {
    ControllerMensagemShow(
        titulo, texto, [aoConfirmar = std::move(aoConfirmar)](QObject*, int) { aoConfirmar(); });
}

void TfrmInicial::Pergunta(const QString& titulo, const QString& texto, TNotifyEvent aoSim,
                           TNotifyEvent aoNao) {
    ControllerConfirmacaoShow(
        titulo, texto,
        [aoSim = std::move(aoSim), aoNao = std::move(aoNao)](QObject*, int resultado) {
            // Only ResultadoConfirmado counts as yes; every other result runs aoNao.
            resultado == ResultadoConfirmado ? aoSim() : aoNao();
        });
}

void TfrmInicial::EscondeDialogos() {
    ControllerHideMensagens();
}

void TfrmInicial::ArmaInicializacao() {
    tmrInicializa->start();
}

void TfrmInicial::ParaInicializacao() {
    tmrInicializa->stop();
}

// Each screen is created only once, but the exit handler, the update screen link and
// ShowModalidades are applied on every call. Without the data module no update screen is made, and
// the selection screen is given a null one.
void TfrmInicial::MostraSelecao() {
    // The update screen lives until the end; the data module exists before the screens.
    if (!FFrmAtualizacao && DmTravenix()) {
        FFrmAtualizacao = new TfrmAtualizacao(*DmTravenix(), this);
        FFrmAtualizacao->AplicaEscala(Contexto().FatorEscala);
    }
    if (!FFrmSelecao) {
        FFrmSelecao = new TfrmSelecao(layTelas);
        // Added to the grid of layTelas, so it fills the whole area above the start picture.
        layTelas->layout()->addWidget(FFrmSelecao);
    }
    FFrmSelecao->SetEventClose([this] { FacnFinalizar->trigger(); });
    FFrmSelecao->SetFrmAtualizacao(FFrmAtualizacao);
    FFrmSelecao->ShowModalidades();
}

// FFrmSelecao is a QPointer, so it reads null after the delete; a later MostraSelecao builds a new
// screen, and a second call here does nothing.
void TfrmInicial::LiberaSelecao() {
    if (FFrmSelecao) {
        FFrmSelecao->close();
        delete FFrmSelecao;
    }
}

// The deferred close still passes through closeEvent, so the sequence can still refuse it.
void TfrmInicial::Fecha() {
    // Closing from inside a dialog's answer: let the dialog finish first.
    QTimer::singleShot(0, this, [this] { close(); });
}

} // namespace travenix
