/*
 * The diagnosis screen: a title bar with system-info, Norvia and exit buttons, a bar of up to four
 * tab buttons, and a stacked widget holding the faults, parameters, actuators and adjustments
 * pages. The logic object FLogica is built from the diagnosis environment and handed the screen
 * itself. Clicks are forwarded to it, and its events open and close the parameter and
 * actuator/adjustment child screens, which are freed with deleteLater. Methods such as Titulo,
 * AbaAtiva, ListaTestes and the message calls only change widgets or forward to the shared message
 * controller. FormClose tears everything down in a fixed order and runs only once, and every
 * resize lays the screen out again from the context's scale factor.
 */
#include "ui/diagnosis/frm_diagnostico.h"

#include "context/program_context.h"
#include "diagnosis/session/diagnostico.h"
#include "i18n/dicionario.h"
#include "trace/debug.h"
#include "ui/cloud/icone_norvia.h"
#include "ui/diagnosis/botao_aba.h"
#include "ui/diagnosis/frame_falhas.h"
#include "ui/diagnosis/frame_param_lista.h"
#include "ui/diagnosis/frm_atuador_ajuste.h"
#include "ui/diagnosis/popup_info_sistema.h"
#include "ui/diagnosis/status_diagnostico.h"
#include "ui/params/frm_param_versao2.h"
#include "ui/toolkit/controller_mensagens.h"
#include "ui/toolkit/escala.h"
#include "ui/toolkit/frame_entrada_dados.h"
#include "ui/toolkit/input_dados.h"
#include "ui/toolkit/popup_entrada_dados.h"
#include "ui/toolkit/tema.h"
#include "ui/toolkit/widgets_tela.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QThread>
#include <QVBoxLayout>
#include <algorithm>

namespace travenix {

namespace {

// Item data role under which each test row keeps its ID; ListaTestes writes it and IniciaTeste
// reads it back.
constexpr int PapelID = Qt::UserRole;

// Sizes and font sizes in unscaled units; each one goes through TEscala before it reaches a
// widget.
constexpr double AlturaTitulo = 56;
constexpr double AlturaGrid = 48;
constexpr double AlturaBotao = 48;
constexpr double LinhaAba = 3;
constexpr double FonteAba = 15;
constexpr double FonteLista = 16;
constexpr double MargemPopupAno = 20;

// Turns an ARGB theme colour into the "#rrggbb" text used in the style sheet; QColor::name() in
// its default form drops the alpha.
QString Cor(std::uint32_t argb) {
    return QColor::fromRgba(argb).name();
}

// The system-information sign, drawn so that it needs no font glyph.
QIcon IconeInfo() {
    // Draws an "i" on a 64x64 transparent pixmap: a white ring 5 wide spanning 6..58, a dot
    // centred at x 32 near the top, and a rounded bar from y 27 to 49 below it.
    QPixmap info(64, 64);
    info.fill(Qt::transparent);
    QPainter pintor(&info);
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setPen(QPen(Qt::white, 5));
    pintor.drawEllipse(QRectF(6, 6, 52, 52));
    pintor.setPen(Qt::NoPen);
    pintor.setBrush(Qt::white);
    pintor.drawEllipse(QRectF(28, 15, 8, 8));
    pintor.drawRoundedRect(QRectF(28, 27, 8, 22), 2, 2);
    return QIcon(info);
}

// Lets the interface paint while the logic waits on the UI thread.
void EsperaPintando(int ms) {
    QElapsedTimer relogio;
    relogio.start();
    // resta is recomputed from the elapsed time after each pass, and each sleep is at most 10 ms;
    // for ms = 25 that is about 10, 10 and 5 ms. With ms <= 0 the loop never runs. User input is
    // excluded, so clicks and keys are not delivered into the logic while it waits.
    for (qint64 resta = ms; resta > 0; resta = ms - relogio.elapsed()) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        QThread::msleep(static_cast<unsigned long>(std::min<qint64>(resta, 10)));
    }
}

} // namespace

// When no wait function is given, EsperaPintando is used, so the logic's waits keep painting.
TfrmDiagnostico::TfrmDiagnostico(QWidget* parent, TClassDiagTarvik& diag, TDmTravenix& dm,
                                 TOpcoesCatalogo opcoes, const TSelecaoAtual& selecao,
                                 TListaDiagnosticos& historico, TFabricaTemporizador fabrica,
                                 TEsperaMs espera, TRelogioMs relogio)
    : QWidget(parent), FDiag(diag),
      FLogica(TAmbienteDiagnostico{diag, dm, std::move(opcoes), selecao, historico,
                                   std::move(fabrica),
                                   espera ? std::move(espera) : TEsperaMs(EsperaPintando),
                                   std::move(relogio)},
              *this) {
    setObjectName(QStringLiteral("frmDiagnostico"));
    setAttribute(Qt::WA_StyledBackground);
    layScale = new QWidget(this);
    layScale->setObjectName(QStringLiteral("layScale"));
    CriaCabecalho();
    CriaAbas();
    // These handlers dereference frameFalhas and frameParamLista, so they are wired only after
    // CriaAbas has created both frames.
    FLogica.SetEvent_FalhaRecebida([this] { frameFalhas->CarregaFalhas(); });
    FLogica.SetEvent_FalhasApagadas([this] { frameFalhas->FalhasApagadas(); });
    FLogica.SetEvent_PreencheParametros([this] { frameParamLista->IniciaTela(); });
    FLogica.SetEvent_AbreParametros([this] { return AbreParametros(); });
    // Each close is a no-op when its screen is not open, so this is harmless with neither, one or
    // both open.
    FLogica.SetEvent_FechaTelas([this] {
        FechaParametros();
        FechaTeste();
    });
    // The vehicle went quiet: the test ends its own way and reports back when it has.
    FLogica.SetEvent_EncerraTeste([this] {
        FechaParametros();
        if (FAtuadorAjuste)
            FAtuadorAjuste->FechaForm();
    });
    FLogica.SetEvent_AbreTeste([this](int id, TTipoTeste tipo) { AbreTeste(id, tipo); });
    // On each tick of the factory's timer (interval 1000) the Norvia icon in the title bar is
    // redrawn.
    tmrNorvia = FLogica.Ambiente().Fabrica(
        1000, [this] { imgNorvia->setPixmap(IconeNorvia(QSize(36, 36))); });
    tmrNorvia->Liga();
    // The screen stays hidden until DownloadDoSistema lays it out and shows it.
    hide();
}

TfrmDiagnostico::~TfrmDiagnostico() {
    // FormClose is guarded by FFechado, so after a closeEvent this does nothing more.
    FormClose();
}

void TfrmDiagnostico::SetEventClose(TNotifyEvent evento) {
    FLogica.SetEvent_Close(std::move(evento));
}

void TfrmDiagnostico::SetEventFatalError(TNotifyEvent evento) {
    FLogica.SetEvent_FatalError(std::move(evento));
}

void TfrmDiagnostico::CriaCabecalho() {
    retTitulo = new QWidget(layScale);
    retTitulo->setObjectName(QStringLiteral("retTitulo"));
    retTitulo->setAttribute(Qt::WA_StyledBackground);
    lblTitulo = new QLabel(retTitulo);
    lblTitulo->setObjectName(QStringLiteral("lblTitulo"));
    lblTitulo->setAlignment(Qt::AlignCenter);
    // Exit and info are buttons made by CriaBotao; exit asks the logic to leave instead of closing
    // the widget directly.
    imgExit = CriaBotao(QStringLiteral("imgExit"), QStringLiteral("✕"), retTitulo);
    imgInfoSis = CriaBotao(QStringLiteral("imgInfoSis"), QString(), retTitulo);
    imgInfoSis->setIcon(IconeInfo());
    imgNorvia = new QLabel(retTitulo);
    imgNorvia->setObjectName(QStringLiteral("imgNorvia"));
    imgNorvia->setAlignment(Qt::AlignCenter);
    connect(imgExit, &QPushButton::clicked, this, [this] { FLogica.Sair(); });
    connect(imgInfoSis, &QPushButton::clicked, this, [this] { FLogica.InfoSistema(); });

    gridTab = new QWidget(layScale);
    gridTab->setObjectName(QStringLiteral("gridTab"));
    gridTab->setAttribute(Qt::WA_StyledBackground);
    btnGridFalhas =
        new TBotaoAba(QStringLiteral("btnGridFalhas"), QStringLiteral("FALHAS"), gridTab);
    btnGridParam =
        new TBotaoAba(QStringLiteral("btnGridParam"), QStringLiteral("PARÂMETROS"), gridTab);
    btnGridAtu = new TBotaoAba(QStringLiteral("btnGridAtu"), QStringLiteral("ATUADORES"), gridTab);
    btnGridAju = new TBotaoAba(QStringLiteral("btnGridAju"), QStringLiteral("AJUSTES"), gridTab);
    // aba is captured by value, so each of the four tab buttons sends its own tab to MudaAba.
    for (const TAbaDiagnostico aba : {TAbaDiagnostico::tbiFalhasNew, TAbaDiagnostico::tbiParam,
                                      TAbaDiagnostico::tbiAtuadores, TAbaDiagnostico::tbiAjustes})
        connect(Botao(aba), &TBotaoAba::Clicado, this, [this, aba] { FLogica.MudaAba(aba); });
}

// Builds one page: a word-wrapped, pixel-scrolled list that takes all spare height (stretch 1)
// above one button. The list and button are returned through the reference parameters, and the
// page is appended to the stack.
QWidget* TfrmDiagnostico::CriaAba(const QString& nome, QListWidget*& lista,
                                  const QString& nomeLista, QPushButton*& botao,
                                  const QString& nomeBotao, const QString& texto) {
    auto* aba = new QWidget(tbcDiagnostico);
    aba->setObjectName(nome);
    lista = new QListWidget(aba);
    lista->setObjectName(nomeLista);
    lista->setWordWrap(true);
    lista->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    botao = CriaBotao(nomeBotao, texto, aba);
    auto* layout = new QVBoxLayout(aba);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(lista, 1);
    layout->addWidget(botao);
    tbcDiagnostico->addWidget(aba);
    return aba;
}

void TfrmDiagnostico::CriaAbas() {
    // No tab headers: the bar of four buttons switches the tabs.
    tbcDiagnostico = new QStackedWidget(layScale);
    tbcDiagnostico->setObjectName(QStringLiteral("tbcDiagnostico"));
    tbiFalhasNew = new QWidget(tbcDiagnostico);
    tbiFalhasNew->setObjectName(QStringLiteral("tbiFalhasNew"));
    // The faults frame works directly on the logic object.
    frameFalhas = new TframeFalhas(tbiFalhasNew, FLogica);
    frameFalhas->SetEvent_SolicitaLogin([this](int linha) { SolicitaLoginFalhas(linha); });
    auto* falhas = new QVBoxLayout(tbiFalhasNew);
    falhas->setContentsMargins(0, 0, 0, 0);
    falhas->addWidget(frameFalhas);
    tbcDiagnostico->addWidget(tbiFalhasNew);
    tbiParam = new QWidget(tbcDiagnostico);
    tbiParam->setObjectName(QStringLiteral("tbiParam"));
    // The parameter list frame receives both parameter sets of the diagnosis object.
    frameParamLista = new TframeParamLista(tbiParam, FDiag.ParametrosCVG(), FDiag.ParametrosSVG());
    frameParamLista->SetEvent_IniciaContinuo([this] { FLogica.SolicitaContinuo(); });
    auto* parametros = new QVBoxLayout(tbiParam);
    parametros->setContentsMargins(0, 0, 0, 0);
    parametros->addWidget(frameParamLista);
    tbcDiagnostico->addWidget(tbiParam);
    tbiAtuadores =
        CriaAba(QStringLiteral("tbiAtuadores"), ltvAtuador, QStringLiteral("ltvAtuador"),
                retAtuador, QStringLiteral("retAtuador"), QStringLiteral("Inicia Atuador"));
    tbiAjustes = CriaAba(QStringLiteral("tbiAjustes"), ltvAjuste, QStringLiteral("ltvAjuste"),
                         retAjuste, QStringLiteral("retAjuste"), QStringLiteral("Inicia Ajuste"));
    // Each start button passes its own list, so the selection read is the one on the visible page.
    connect(retAtuador, &QPushButton::clicked, this,
            [this] { IniciaTeste(ttAtuador, ltvAtuador); });
    connect(retAjuste, &QPushButton::clicked, this, [this] { IniciaTeste(ttAjuste, ltvAjuste); });
}

// ---- showing and closing -------------------------------------------------------------------

void TfrmDiagnostico::SolicitaLoginFalhas(int linha) {
    // Logs and gives up when there is no REST access, no saved login, or no current diagnosis.
    const TClassDiagnostico* diagnostico = FLogica.DiagnosticoAtual();
    if (!FAmbienteNorvia.Rest || !FAmbienteNorvia.Salvo || !diagnostico) {
        DebugText(QStringLiteral("SolicitaLoginFalhas: sem o login do Norvia"));
        return;
    }
    // QPointer: if the faults frame is destroyed before the login finishes, AbreNorvia does
    // nothing instead of touching freed memory.
    QPointer<TframeFalhas> frame(frameFalhas);
    TPassosEntradaNorvia passos;
    passos.AbreNorvia = [frame, linha] {
        if (frame)
            frame->CarregaDetalheFalha(linha);
    };
    // The device of a diagnosis is connected: its serial is known.
    passos.ConectaEquipamento = [] {
    };
    // The device serial is narrowed to int for the login flow.
    EntraNorvia(this, FAmbienteNorvia, FDialogosNorvia, static_cast<int>(diagnostico->NrSerie()),
                passos);
}

void TfrmDiagnostico::DownloadDoSistema(const QString& AProgramacaoV2,
                                        const QString& AProgramacaoV3) {
    // The logic runs first, then the faults page is filled, the icon refreshed and the layout
    // computed before the screen is shown and raised.
    FLogica.DownloadDoSistema(AProgramacaoV2, AProgramacaoV3);
    frameFalhas->IniciaTela();
    imgNorvia->setPixmap(IconeNorvia(QSize(36, 36)));
    Posiciona();
    show();
    raise();
}

void TfrmDiagnostico::FormClose() {
    // std::exchange sets the flag and returns its old value, so a second call (closeEvent, then
    // the destructor) returns at once.
    if (std::exchange(FFechado, true))
        return;
    frameFalhas->CloseFrame();
    DebugText(QStringLiteral("TfrmDiagnostico.FormClose - frmParamVersao2"));
    FechaParametros();
    DebugText(QStringLiteral("TfrmDiagnostico.FormClose - frmAtuadorAjuste"));
    FechaTeste();
    // The timer is stopped before the logic closes, so its tick no longer repaints the title bar.
    tmrNorvia->Desliga();
    FLogica.Fecha();
    // A dialog answered after this would call into a closed diagnosis; closed here, it never
    // calls back.
    ControllerHideMensagens();
    DebugText(QStringLiteral("TfrmDiagnostico.FormClose - frmPopupInfoSistema"));
    if (FPopupInfoSistema)
        FPopupInfoSistema->Fecha();
    // The year popup is shared by every screen: it must not go down with this one.
    if (TClassPopupEntradaDados* popup = PopupEntradaDados(); popup && popup->Parent() == layScale)
        DesanexaPopupEntradaDados();
}

void TfrmDiagnostico::closeEvent(QCloseEvent* evento) {
    FormClose();
    QWidget::closeEvent(evento);
}

// ---- tabs and lists ------------------------------------------------------------------------

TBotaoAba* TfrmDiagnostico::Botao(TAbaDiagnostico aba) const {
    // tbiFalhasNew and any other value fall through to the faults button; Aba below follows the
    // same pattern.
    switch (aba) {
    case TAbaDiagnostico::tbiParam:
        return btnGridParam;
    case TAbaDiagnostico::tbiAtuadores:
        return btnGridAtu;
    case TAbaDiagnostico::tbiAjustes:
        return btnGridAju;
    case TAbaDiagnostico::tbiFalhasNew:
        break;
    }
    return btnGridFalhas;
}

QWidget* TfrmDiagnostico::Aba(TAbaDiagnostico aba) const {
    switch (aba) {
    case TAbaDiagnostico::tbiParam:
        return tbiParam;
    case TAbaDiagnostico::tbiAtuadores:
        return tbiAtuadores;
    case TAbaDiagnostico::tbiAjustes:
        return tbiAjustes;
    case TAbaDiagnostico::tbiFalhasNew:
        break;
    }
    return tbiFalhasNew;
}

void TfrmDiagnostico::Titulo(const QString& texto) {
    lblTitulo->setText(texto);
}

// PosicionaGrid then splits the bar's width among the buttons left visible.
void TfrmDiagnostico::BotoesFuncao(bool falhas, bool parametros, bool atuadores, bool ajustes) {
    btnGridFalhas->setVisible(falhas);
    btnGridParam->setVisible(parametros);
    btnGridAtu->setVisible(atuadores);
    btnGridAju->setVisible(ajustes);
    PosicionaGrid();
}

void TfrmDiagnostico::AbaAtiva(TAbaDiagnostico aba) {
    tbcDiagnostico->setCurrentWidget(Aba(aba));
    // Exactly one button ends up active: the one Botao maps to the chosen tab.
    for (TBotaoAba* botao : {btnGridFalhas, btnGridParam, btnGridAtu, btnGridAju})
        botao->SetAtivo(botao == Botao(aba));
}

// Rows are rebuilt from scratch with each test's ID under PapelID.
void TfrmDiagnostico::ListaTestes(TTipoTeste tipo, const QList<TLinhaTeste>& linhas) {
    QListWidget* lista = tipo == ttAtuador ? ltvAtuador : ltvAjuste;
    lista->clear();
    for (const TLinhaTeste& linha : linhas) {
        auto* item = new QListWidgetItem(linha.Titulo, lista);
        item->setData(PapelID, linha.ID);
        item->setForeground(QColor::fromRgba(Tema::CorTextoEscuro));
    }
    if (lista->count() > 0)
        lista->scrollToTop();
    // With no current row, IniciaTeste sees no item until the user picks one.
    lista->setCurrentRow(-1);
}

void TfrmDiagnostico::IniciaTeste(TTipoTeste tipo, QListWidget* lista) {
    // No current item, or a current item that is not selected, reaches the logic as nullopt; the
    // logic decides what an empty choice means.
    const QListWidgetItem* item = lista->currentItem();
    FLogica.IniciaTeste(tipo, item && item->isSelected()
                                  ? std::optional<int>(item->data(PapelID).toInt())
                                  : std::nullopt);
}

// Any earlier parameter screen is closed first, so at most one exists.
bool TfrmDiagnostico::AbreParametros() {
    FechaParametros();
    FParamVersao2 = new TfrmParamVersao2(FLogica.Ambiente(), this);
    FParamVersao2->setGeometry(rect());
    // The screen is freed before the logic is told it closed.
    FParamVersao2->SetEventClose([this] {
        FechaParametros();
        FLogica.ParametrosFechados();
    });
    // The hub closes this screen (through FechaTelas) and ends the diagnosis.
    FParamVersao2->SetEventPerdaComunicacao([this] { FLogica.PerdaComunicacao(); });
    // When IniciarParam fails, the screen is freed at once and false goes back to the logic's
    // event.
    if (FParamVersao2->IniciarParam())
        return true;
    FechaParametros();
    return false;
}

// FormClose runs before deleteLater, and the pointer is nulled at once so later calls are no-ops.
// Deferred deletion matters because this can run from inside the child screen's own event.
void TfrmDiagnostico::FechaParametros() {
    if (!FParamVersao2)
        return;
    FParamVersao2->FormClose();
    FParamVersao2->hide();
    FParamVersao2->deleteLater();
    FParamVersao2 = nullptr;
}

// Same pattern as AbreParametros: only one test screen at a time, sized to cover the whole form.
void TfrmDiagnostico::AbreTeste(int AID, TTipoTeste ATipo) {
    FechaTeste();
    FAtuadorAjuste = new TfrmAtuadorAjuste(FLogica.Ambiente(), this);
    FAtuadorAjuste->setGeometry(rect());
    // Closed first, so that the screen lets go of the device's events before the hub takes
    // them back.
    FAtuadorAjuste->SetEventClose([this] {
        FechaTeste();
        FLogica.TesteFechado();
    });
    // The hub closes this screen (through FechaTelas) and ends the diagnosis.
    FAtuadorAjuste->SetEventPerdaComunicacao([this] { FLogica.PerdaComunicacao(); });
    // A test that cannot open is handled like a normal close: the screen is freed and TesteFechado
    // is reported.
    if (FAtuadorAjuste->Open(AID, ATipo))
        return;
    FechaTeste();
    FLogica.TesteFechado();
}

// Same order as FechaParametros: stop the screen, hide it, defer its deletion, forget the pointer.
void TfrmDiagnostico::FechaTeste() {
    if (!FAtuadorAjuste)
        return;
    FAtuadorAjuste->FormClose();
    FAtuadorAjuste->hide();
    FAtuadorAjuste->deleteLater();
    FAtuadorAjuste = nullptr;
}

// ---- talking to the user -------------------------------------------------------------------

void TfrmDiagnostico::Status(const QString& chave, const QString& argumento) {
    // These calls only forward to the shared status and message controller.
    MostraStatusDiagnostico(chave, argumento);
}

void TfrmDiagnostico::EscondeStatus() {
    ControllerHideMensagemStatus();
}

void TfrmDiagnostico::Informacao(const QString& chave) {
    ControllerMensagemStatusShow(chave);
}

void TfrmDiagnostico::Mensagem(const QString& titulo, const QString& chave,
                               std::function<void()> aoConfirmar) {
    // The dialog's sender and result are ignored; an empty callback is simply skipped.
    ControllerMensagemShow(titulo, chave, [ok = std::move(aoConfirmar)](QObject*, int) {
        if (ok)
            ok();
    });
}

void TfrmDiagnostico::Pergunta(const QString& titulo, const QString& chave,
                               std::function<void()> aoSim, std::function<void()> aoNao) {
    ControllerConfirmacaoShow(titulo, chave,
                              [sim = std::move(aoSim), nao = std::move(aoNao)](QObject*, int r) {
                                  // Only ResultadoConfirmado chooses sim; any other result runs
                                  // nao, when one was given.
                                  const auto& resposta = r == ResultadoConfirmado ? sim : nao;
                                  if (resposta)
                                      resposta();
                              });
}

void TfrmDiagnostico::PerguntaBotoes(const QString& titulo, const QString& texto,
                                     const QString& botao1, const QString& tag1,
                                     const QString& botao2, const QString& tag2,
                                     std::function<void(const QString& tag)> aoEscolher) {
    ControllerMensagemBotoesShow(
        titulo, texto, botao1, botao2, tag1, tag2,
        [escolhe = std::move(aoEscolher)](QObject*, int, const QString& tag) {
            if (escolhe)
                escolhe(tag);
        });
}

void TfrmDiagnostico::PedeAno(std::function<void(int ano)> aoConfirmar,
                              std::function<void()> aoCancelar) {
    // The popup, unlike the dialogs, leaves the status box up: it would cover the year.
    ControllerHideMensagemStatus();
    // The year popup is placed in layScale; on any answer it is detached before the callback runs.
    // valor.toInt() gives 0 for text that is not a number.
    InputAno(layScale, TraduzUpper(QStringLiteral("InfoAdicional")),
             Traduz(QStringLiteral("DigiteAno")), MargemPopupAno, Tema::CorPrimariaEscura,
             Tema::CorPrimaria,
             [ok = std::move(aoConfirmar), cancela = std::move(aoCancelar)](QObject*, int resultado,
                                                                            const QString& valor) {
                 DesanexaPopupEntradaDados();
                 if (resultado == ResultadoConfirmado)
                     ok(valor.toInt());
                 else
                     cancela();
             });
}

bool TfrmDiagnostico::MensagemVisivel() const {
    return ControllerMensagemVisivel();
}

void TfrmDiagnostico::InfoSistema(const QString& texto) {
    // A new info popup is made when none exists or the current one reports it no longer exists;
    // either way it is shown again in layScale.
    if (!FPopupInfoSistema || !FPopupInfoSistema->Existe())
        FPopupInfoSistema = std::make_unique<TPopupInfoSistema>();
    FPopupInfoSistema->Mostra(layScale, texto);
}

// ---- layout --------------------------------------------------------------------------------

void TfrmDiagnostico::resizeEvent(QResizeEvent*) {
    // After the relayout, open child screens are kept covering the whole form.
    Posiciona();
    if (FParamVersao2)
        FParamVersao2->setGeometry(rect());
    if (FAtuadorAjuste)
        FAtuadorAjuste->setGeometry(rect());
}

void TfrmDiagnostico::Posiciona() {
    // Each .arg fills the lowest remaining marker: the five colours become %1..%5, then list font
    // %6, scaled 8 %7 (radius and padding), scaled 24 %8 (title button font), and the primary
    // colour %9 (gradient end).
    const TEscala e(Contexto().FatorEscala);
    setStyleSheet(
        QStringLiteral(
            "#frmDiagnostico { background: rgb(4, 18, 31); }"
            "#retTitulo { background: %1; }"
            "#gridTab { background: %1; }"
            "#retTitulo QPushButton { background: transparent; color: %3; border: none; "
            "font-size: %8px; }"
            "QListWidget { background: %4; color: %5; font-size: %6px; border: none; "
            "border-radius: %7px; }"
            "QListWidget::item { border-bottom: 1px solid #C8C8C8; padding: %7px; }"
            "QListWidget::item:selected { background: %2; color: %5; }"
            "#tbcDiagnostico QPushButton { color: %3; background: qlineargradient(x1:0, y1:0, "
            "x2:0, y2:1, stop:0 %2, stop:1 %9); border: none; border-radius: %7px; "
            "font-size: %6px; font-weight: bold; padding: %7px; }")
            .arg(Cor(Tema::CorBarraTitulo), Cor(Tema::CorDestaque), Cor(Tema::CorTextoClaro),
                 Cor(Tema::CorPainelFim), Cor(Tema::CorTextoEscuro))
            .arg(e(FonteLista))
            .arg(e(8))
            .arg(e(24))
            .arg(Cor(Tema::CorPrimaria)));
    e.AplicaEstiloTexto(lblTitulo, Tema::CorTextoClaro, 18, true);
    layScale->setGeometry(rect());
    const int w = width();
    // Title-bar buttons are squares as tall as the bar: info at the left, Norvia second from the
    // right, exit at the right. The title takes the middle with 2*titulo on each side; for titulo
    // 56 and w 800 it spans x 112 with width 576, clamped to 0 on narrow screens.
    const int titulo = e(AlturaTitulo);
    retTitulo->setGeometry(0, 0, w, titulo);
    imgInfoSis->setGeometry(0, 0, titulo, titulo);
    imgInfoSis->setIconSize(QSize(titulo * 3 / 5, titulo * 3 / 5));
    imgExit->setGeometry(w - titulo, 0, titulo, titulo);
    imgNorvia->setGeometry(w - 2 * titulo, 0, titulo, titulo);
    lblTitulo->setGeometry(2 * titulo, 0, std::max(0, w - 4 * titulo), titulo);
    gridTab->setGeometry(0, titulo, w, e(AlturaGrid));
    PosicionaGrid();
    const int lateral = e.MargemLateral(16, w, 320);
    // The tab stack starts below the title bar and tab bar plus a scaled 12 gap, and leaves the
    // same gap at the bottom.
    const int topo = titulo + e(AlturaGrid) + e(12);
    tbcDiagnostico->setGeometry(lateral, topo, std::max(0, w - 2 * lateral),
                                std::max(0, height() - topo - e(12)));
    // Spacing and button height are reapplied on each layout, since the scale factor is read again
    // each time.
    for (QWidget* aba : {tbiAtuadores, tbiAjustes})
        aba->layout()->setSpacing(e(10));
    for (QPushButton* botao : {retAtuador, retAjuste})
        botao->setFixedHeight(e(AlturaBotao));
}

// The buttons shown share the bar's width.
void TfrmDiagnostico::PosicionaGrid() {
    // Hidden is tested with isHidden, not isVisible: while the form itself is still hidden,
    // isVisible would be false for every button, but isHidden reflects only an explicit hide.
    const TEscala e(Contexto().FatorEscala);
    QList<TBotaoAba*> visiveis;
    for (TBotaoAba* botao : {btnGridFalhas, btnGridParam, btnGridAtu, btnGridAju})
        if (!botao->isHidden())
            visiveis.append(botao);
    // With no visible button it returns before dividing by zero.
    if (visiveis.isEmpty())
        return;
    // Integer division: for a width of 802 and three buttons each gets 267, starting at x 0, 267
    // and 534, and the 1 leftover pixel stays empty at the right.
    const int largura = gridTab->width() / static_cast<int>(visiveis.size());
    int x = 0;
    for (TBotaoAba* botao : visiveis) {
        botao->setGeometry(x, 0, largura, gridTab->height());
        botao->SetMedidas(e(FonteAba), e(LinhaAba));
        x += largura;
    }
}

} // namespace travenix
