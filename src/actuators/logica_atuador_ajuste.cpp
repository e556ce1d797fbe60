/*
 * Runs one actuator or adjustment test as a set of timers driving a state machine. Open selects
 * the test through a table of member pointers, takes over the device's events, builds and lays out
 * the view, and arms tmrInicia. IniciaTick sends the start commands and begins a read loop that
 * re-arms itself; with parameters it passes through ParamTick, which pushes only values that
 * changed. Device events feed dialogs, timed notices, a blinking status line and data entry into
 * the view. Closing goes FechaForm, tmrLimpaPids, tmrFechaForm, waiting out any stream before the
 * close event; failures and lost links end through Termina, while FGeracao and FVivo keep stale
 * ticks and callbacks from acting.
 */
#include "actuators/logica_atuador_ajuste.h"

#include "database/catalogo_textos.h"
#include "diagnosis/model/valor_parametro.h"
#include "i18n/dicionario.h"
#include "launch/pausa_keep_alive.h"
#include "launch/sonda_link.h"
#include "trace/debug.h"

namespace travenix {

// The session's and the device's operations of one kind of test.
struct TOperacoesTeste {
    // The session's operations for selecting, starting, finishing and fetching the test in use.
    void (TClassDiagTarvik::*Seleciona)(int);
    bool (TClassDiagTarvik::*ComandosInicia)();
    void (TClassDiagTarvik::*Inicia)();
    void (TClassDiagTarvik::*Finaliza)();
    TClassAtuadorAjuste* (TClassDiagTarvik::*EmUso)() const;
    // The device commands that ComandoBotao picks by the button's TComandoTeste.
    void (TClass_Tarvik::*Incrementa)(int);
    void (TClass_Tarvik::*Decrementa)(int);
    void (TClass_Tarvik::*Passo)(int);
};

namespace {

// Open uses this table for every kind other than ttAjuste.
const TOperacoesTeste OperacoesAtuador{
    &TClassDiagTarvik::SetAtuador,    &TClassDiagTarvik::ComandosIniciaAtuador,
    &TClassDiagTarvik::IniciaAtuador, &TClassDiagTarvik::FinalizaAtuador,
    &TClassDiagTarvik::AtuadorEmUso,  &TClass_Tarvik::IncAtuador,
    &TClass_Tarvik::DecAtuador,       &TClass_Tarvik::PassoAtuador};

// Open uses this table only for ttAjuste.
const TOperacoesTeste OperacoesAjuste{
    &TClassDiagTarvik::SetAjuste,    &TClassDiagTarvik::ComandosIniciaAjuste,
    &TClassDiagTarvik::IniciaAjuste, &TClassDiagTarvik::FinalizaAjuste,
    &TClassDiagTarvik::AjusteEmUso,  &TClass_Tarvik::IncAjuste,
    &TClass_Tarvik::DecAjuste,       &TClass_Tarvik::PassoAjuste};

// Delay between Open and the start commands.
constexpr int IntervaloIniciaMs = 200;
// Read period when the test has parameters; each read is followed by ParamTick after
// IntervaloParamMs, so one cycle takes about 25 + 100 = 125 ms.
constexpr int IntervaloLeituraComParamMs = 25;
// Read period without parameters, and during exit, failure and closing.
constexpr int IntervaloLeituraMs = 100;
constexpr int IntervaloParamMs = 100;
// Blink step; 10 steps make the 2 s of the signalling status.
constexpr int IntervaloBlinkMs = 200;
// How often FechaMsgTick checks whether a timed notice has run its time.
constexpr int IntervaloFechaMsgMs = 200;
constexpr int IntervaloErroMs = 500;
// Each of the two closing steps waits this long, so a close with no stream takes about 1 s.
constexpr int IntervaloFechamentoMs = 500;
// The signalling status blinks this many times (2 s) with the buttons taken away.
constexpr int PiscadasSinalizacao = 10;
// A device status notice stays up this long.
constexpr qint64 DuracaoStatusUsuarioMs = 1000;
// Silence (seconds since the device's last frame) that the reading loop does not accept.
constexpr int SilencioPerdaSeg = 6;
// How long the user's exit waits for the device's end of test before closing without it.
constexpr int EsperaFimTesteMs = 10000;
// The data request's kinds: hexadecimal digits, or text carried as BCD.
constexpr int EntradaHexa = 1;
constexpr int EntradaTexto = 2;

// The exception's text, read as UTF-8, for the trace.
QString Mensagem(const std::exception& e) {
    return QString::fromUtf8(e.what());
}

} // namespace

// Every timer comes from the environment's factory with its interval and tick; tmrLerFrames gets
// the factory itself because each Dispara gives its own interval.
TLogicaAtuadorAjuste::TLogicaAtuadorAjuste(const TAmbienteDiagnostico& AAmbiente,
                                           TVistaAtuadorAjuste& AVista)
    : FAmb(AAmbiente), FVista(AVista),
      FEsperaFimContinuo(AAmbiente, QStringLiteral("TfrmAtuadorAjuste.tmrFechaForm")),
      tmrInicia(AAmbiente.Fabrica(IntervaloIniciaMs, [this] { IniciaTick(); })),
      tmrLerFrames(AAmbiente.Fabrica, [this] { LerFramesTick(); }),
      tmrParam(AAmbiente.Fabrica(IntervaloParamMs, [this] { ParamTick(); })),
      tmrBlink(AAmbiente.Fabrica(IntervaloBlinkMs, [this] { BlinkTick(); })),
      tmrFechaMsg(AAmbiente.Fabrica(IntervaloFechaMsgMs, [this] { FechaMsgTick(); })),
      tmrErro(AAmbiente.Fabrica(IntervaloErroMs, [this] { ErroTick(); })),
      tmrLimpaPids(AAmbiente.Fabrica(IntervaloFechamentoMs, [this] { LimpaPidsTick(); })),
      tmrFechaForm(AAmbiente.Fabrica(IntervaloFechamentoMs, [this] { FechaFormTick(); })),
      tmrEsperaFim(AAmbiente.Fabrica(EsperaFimTesteMs, [this] { EsperaFimTick(); })) {}

// Fecha returns at once on a second call, so closing before destruction does not release anything
// twice.
TLogicaAtuadorAjuste::~TLogicaAtuadorAjuste() {
    Fecha();
}

// Null until Open picked a table; after that the session decides which test is in use.
TClassAtuadorAjuste* TLogicaAtuadorAjuste::Teste() const {
    return FOps ? (FAmb.Diag.*FOps->EmUso)() : nullptr;
}

// Captures a weak_ptr to FVivo, so a dialog answered after Fecha reset it finds it expired and
// skips the action.
std::function<void()> TLogicaAtuadorAjuste::Guardado(std::function<void()> AAcao) {
    return [vivo = std::weak_ptr<int>(FVivo), acao = std::move(AAcao)] {
        if (!vivo.expired())
            acao();
    };
}

QString TLogicaAtuadorAjuste::TituloMensagem(int ATextoID) const {
    return TituloMensagemUsuario(FAmb.Dm, FAmb.Opcoes, ATextoID);
}

void TLogicaAtuadorAjuste::PararTimers() {
    // Bumped first, so a LerFramesTick whose read raised events sees the change and leaves the
    // timers alone.
    ++FGeracao;
    // Also drops a pending wait for a stream's end; FechaFormTick sets it again when needed.
    FAguardaFimContinuo = false;
    tmrInicia->Desliga();
    tmrLerFrames.Desliga();
    for (ITemporizador* tmr : {tmrParam.get(), tmrBlink.get(), tmrFechaMsg.get(), tmrErro.get(),
                               tmrLimpaPids.get(), tmrFechaForm.get(), tmrEsperaFim.get()})
        tmr->Desliga();
}

void TLogicaAtuadorAjuste::Fecha() {
    // FVivo also marks the screen as open: once reset, later calls stop here.
    if (!FVivo)
        return;
    DebugText(QStringLiteral("Fechando form de atuador / ajuste"));
    // Reset before stopping timers, so every guarded callback is inert from this point.
    FVivo.reset();
    PararTimers();
    DesligaEventos();
}

// ---- Opening ----

bool TLogicaAtuadorAjuste::Open(int AID, TTipoTeste ATipo) {
    try {
        FTipoTeste = ATipo;
        FOps = ATipo == ttAjuste ? &OperacoesAjuste : &OperacoesAtuador;
        // ComandoBotao disables the buttons around a command; a new test starts with them enabled.
        FVista.BotoesHabilitados(true);
        (FAmb.Diag.*FOps->Seleciona)(AID);
        LigaEventos();
        Monta();
        Dispoe();
        FEstado = TEstadoTeste::Iniciando;
        tmrInicia->Liga();
        return true;
    } catch (const std::exception& e) {
        DebugText(Mensagem(e));
        DebugSave(QStringLiteral("AjusteErro"));
        return false;
    }
}

void TLogicaAtuadorAjuste::LigaEventos() {
    // Every handler captures this, so DesligaEventos must clear them before the object goes away.
    FEventosLigados = true;
    TClass_Tarvik& t = Tarvik();
    // The device's end of test starts the same closing as the hub's FechaForm.
    t.SetEvent_AtuadorAjusteFinalizado([this] { FechaForm(); });
    // A refused test ends through the start-failure dialog of ErroTick.
    t.SetEvent_AtuadorAjusteInvalido([this] { tmrErro->Liga(); });
    t.SetEvent_MostraMsgUsuario([this](int id, int b1, int b2, const QString& extra) {
        OnMostraMsgUsuario(id, b1, b2, extra);
    });
    // Status notices reuse the timed notice with a fixed one second.
    t.SetEvent_MostraStatusUsuario(
        [this](int id) { AvisoTemporizado(id, DuracaoStatusUsuarioMs); });
    t.SetEvent_MostraMsgTemporizada([this](int id, int tempo) { AvisoTemporizado(id, tempo); });
    t.SetEvent_MostraStatusSinalizacao([this](int id) { Sinalizacao(id); });
    t.SetEvent_EntradaDados([this](int id, int qtd) { EntradaDados(id, qtd); });
    t.SetEvent_FechaMsg([this] { FVista.EscondeMensagens(); });
    // Installs the keep-alive stop and start handlers, which DesligaEventos clears, and hands them
    // FStopKeepAlive, which SilencioAceito reads.
    LigaPausaKeepAlive(t, FStopKeepAlive, QStringLiteral("TfrmAtuadorAjuste.OnStopKeepAlive"),
                       QStringLiteral("TfrmAtuadorAjuste.OnStartKeepAlive"));
}

void TLogicaAtuadorAjuste::DesligaEventos() {
    // Once let go, the session may already be gone: it is never touched again.
    if (!std::exchange(FEventosLigados, false))
        return;
    TClass_Tarvik& t = Tarvik();
    t.SetEvent_AtuadorAjusteFinalizado({});
    t.SetEvent_AtuadorAjusteInvalido({});
    t.SetEvent_MostraMsgUsuario({});
    t.SetEvent_MostraStatusUsuario({});
    t.SetEvent_MostraMsgTemporizada({});
    t.SetEvent_MostraStatusSinalizacao({});
    t.SetEvent_EntradaDados({});
    t.SetEvent_FechaMsg({});
    t.SetEvent_StopKeepAlive({});
    t.SetEvent_StartKeepAlive({});
}

void TLogicaAtuadorAjuste::Monta() {
    const TClassAtuadorAjuste& teste = *Teste();
    QList<TLinhaParamTeste> linhas;
    for (const auto& p : teste.ListaParam())
        linhas.append({p->ID(), TituloComUnidade(*p)});
    // Emptied so ParamTick shows every parameter of the new screen again.
    FValoresMostrados.clear();
    // FBotoes keeps the captions' order, which is how ComandoBotao maps a clicked index back to
    // its command.
    FBotoes = BotoesTeste(teste);
    QStringList captions;
    for (const TBotaoTeste& b : FBotoes)
        captions << b.Caption;
    FVista.Monta(teste.Titulo(), linhas, captions);
    FVista.LinhaStatus({});
}

void TLogicaAtuadorAjuste::Dispoe() {
    const TClassAtuadorAjuste* teste = Teste();
    if (!teste)
        return;
    // The bar's current height is passed so a panel without buttons still counts it; before the
    // first layout it is 0, so one row (60) is used.
    FDisposicao = DisposicaoAtuador(
        FVista.TamanhoTela(), static_cast<int>(FBotoes.size()), teste->ListaParam().Count(),
        FDisposicao.AlturaBarra > 0 ? FDisposicao.AlturaBarra : AlturaLinhaBotoes);
    FVista.Dispoe(FDisposicao);
}

// ---- Start and reading ----

void TLogicaAtuadorAjuste::IniciaTick() {
    // Runs once per Open.
    tmrInicia->Desliga();
    FVista.Status(QStringLiteral("Aguarde"));
    try {
        // A false return and a throw both lead to the failure dialog through tmrErro.
        if ((FAmb.Diag.*FOps->ComandosInicia)()) {
            FEstado = TEstadoTeste::Rodando;
            LeFrames(Teste()->TemParam() ? IntervaloLeituraComParamMs : IntervaloLeituraMs);
        } else {
            tmrErro->Liga();
        }
    } catch (const std::exception& e) {
        DebugText(QStringLiteral("tmrIniciaTimer - Exception: ") + Mensagem(e));
        DebugSave(QStringLiteral("TimerAjusteErro"));
        tmrErro->Liga();
    }
    // Closes the "Aguarde" status on every path.
    FVista.FechaStatus();
}

void TLogicaAtuadorAjuste::LeFrames(int AIntervalo) {
    FIntervaloLeitura = AIntervalo;
    tmrLerFrames.Dispara(AIntervalo);
}

void TLogicaAtuadorAjuste::LerFramesTick() {
    DebugText(QStringLiteral("tmrLerFrames - entrou"));
    // No read while a dialog waits for the user or the device's frames are still being handled.
    if (FVista.MensagemVisivel() || Tarvik().LendoFrames()) {
        // Waits another interval instead of dropping the loop.
        tmrLerFrames.Dispara(FIntervaloLeitura);
        return;
    }
    DebugText(QStringLiteral("tmrLerFrames - FazerLeitura"));
    // Taken before the read: events raised inside FazerLeitura may call PararTimers or Termina.
    const quint64 geracao = FGeracao;
    QString erro;
    try {
        Tarvik().FazerLeitura(erro);
    } catch (const std::exception& e) {
        DebugText(QStringLiteral("tmrLerFrames Exception: ") + Mensagem(e));
        PerdaComunicacao();
        return;
    }
    // An error text counts as a lost link, as a throw does.
    if (!erro.isEmpty()) {
        DebugText(QStringLiteral("tmrLerFrames Erro: ") + erro);
        PerdaComunicacao();
        return;
    }
    // An event of the read closed the screen or restarted its timers.
    if (geracao != FGeracao || FEstado == TEstadoTeste::Terminado)
        return;
    if (!SilencioAceito()) {
        PerdaComunicacao();
        return;
    }
    if (FAguardaFimContinuo) {
        // While closing, each read advances the wait for the stream's end: ended closes through
        // tmrFechaForm, lost ends the screen, otherwise reading goes on.
        switch (FEsperaFimContinuo.Passo()) {
        case TEsperaFimContinuo::epTerminou:
            FAguardaFimContinuo = false;
            tmrFechaForm->Liga();
            return;
        case TEsperaFimContinuo::epPerda:
            PerdaComunicacao();
            return;
        case TEsperaFimContinuo::epAguarda:
            break;
        }
    }
    // With parameters the loop goes on through ParamTick, which schedules the next read; otherwise
    // the read re-arms itself.
    if (Teste() && Teste()->TemParam())
        tmrParam->Liga();
    else
        tmrLerFrames.Dispara(FIntervaloLeitura);
}

// A streaming test that falls silent has lost its link, as on the parameter screen; a test
// without a stream is quiet by nature, so there the device is asked whether the link holds.
// While the device has paused the keep-alive a silence means nothing.
bool TLogicaAtuadorAjuste::SilencioAceito() {
    TClass_Tarvik& t = Tarvik();
    // Under 6 s since the last frame is always accepted, e.g. 5 s passes without asking anything.
    if (t.TempoUltComando() < SilencioPerdaSeg)
        return true;
    if (FStopKeepAlive) {
        // The silence count starts over from here while the keep-alive is paused.
        t.ResetTempoUltimoComando();
        return true;
    }
    if (t.EmContinuo()) {
        DebugText(QStringLiteral("tmrLerFrames - mto tempo sem resposta - finalizando teste"));
        return false;
    }
    try {
        // A throw from the probe is only traced and counts as no answer.
        if (SondaLinkVeiculo(t, FAmb.Selecao))
            return true;
    } catch (const std::exception& e) {
        DebugText(QStringLiteral("tmrLerFrames - verificação do link: ") + Mensagem(e));
    }
    DebugText(QStringLiteral("tmrLerFrames - o equipamento não respondeu à verificação do link"));
    return false;
}

void TLogicaAtuadorAjuste::ParamTick() {
    tmrParam->Desliga();
    if (const TClassAtuadorAjuste* teste = Teste()) {
        for (const auto& p : teste->ListaParam()) {
            const HexaString& valor = p->Value();
            // operator[] inserts an empty entry the first time, so any first non-empty value
            // differs and is shown.
            QString& mostrado = FValoresMostrados[p->ID()];
            // An empty value leaves the line showing its last value.
            if (valor.isEmpty() || valor == mostrado)
                continue;
            mostrado = valor;
            FVista.ValorParametro(p->ID(),
                                  FormataValorParametro(valor, p->Formato(), p->FormatoStr()));
        }
    }
    tmrLerFrames.Dispara(FIntervaloLeitura);
}

// ---- Commands ----

void TLogicaAtuadorAjuste::ComandoBotao(int AIndice) {
    TClassAtuadorAjuste* teste = Teste();
    // Ignored outside Rodando and for an index beyond the buttons Monta built.
    if (!teste || AIndice < 0 || AIndice >= FBotoes.size() || FEstado != TEstadoTeste::Rodando)
        return;
    // The first click on a test not yet started only starts it; no command is sent.
    if (!teste->Iniciado()) {
        (FAmb.Diag.*FOps->Inicia)();
        return;
    }
    // Incrementa unless the button says otherwise; e.g. a Passo button sends PassoAtuador for an
    // actuator or PassoAjuste for an adjustment.
    void (TClass_Tarvik::*comando)(int) = FOps->Incrementa;
    if (FBotoes[AIndice].Comando == TComandoTeste::Decrementa)
        comando = FOps->Decrementa;
    else if (FBotoes[AIndice].Comando == TComandoTeste::Passo)
        comando = FOps->Passo;
    // On a throw the buttons stay disabled and FalhaComando leads to closing.
    FVista.BotoesHabilitados(false);
    try {
        (Tarvik().*comando)(teste->ID());
    } catch (const std::exception& e) {
        FalhaComando(QStringLiteral("Comando"), e);
        return;
    }
    FVista.BotoesHabilitados(true);
}

// ---- The device's frames ----

void TLogicaAtuadorAjuste::OnMostraMsgUsuario(int ATextoID, int ABtn1ID, int ABtn2ID,
                                              const QString& ATextoExtra) {
    FVista.FechaStatus();
    // The question dialog and the answer to the device go through the shared helper; its errors
    // are only traced.
    MostraMensagemDispositivo(
        Tarvik(), FAmb.Dm, FAmb.Opcoes, FVista, ATextoID, ABtn1ID, ABtn2ID, ATextoExtra,
        [](const QString& erro) { DebugText(QStringLiteral("RespostaMsgUsuario: ") + erro); });
}

void TLogicaAtuadorAjuste::AvisoTemporizado(int ATextoID, qint64 AMs) {
    FVista.FechaStatus();
    // FechaMsgTick polls every 200 ms, so a 1000 ms notice goes away between 1000 and about 1200
    // ms after this.
    FInicioTimer = FAmb.Relogio();
    FTempoEspera = AMs;
    FVista.Informacao(TituloMensagem(ATextoID));
    tmrFechaMsg->Liga();
}

void TLogicaAtuadorAjuste::FechaMsgTick() {
    if (FAmb.Relogio() - FInicioTimer < FTempoEspera)
        return;
    tmrFechaMsg->Desliga();
    FVista.EscondeMensagemStatus();
}

void TLogicaAtuadorAjuste::Sinalizacao(int ATextoID) {
    FVista.FechaStatus();
    const QString texto = TituloMensagem(ATextoID);
    FVista.LinhaStatus(texto);
    DebugText(QStringLiteral("******** Msg de sinalização: ") + texto);
    FStatusVisivel = true;
    FVista.LinhaStatusVisivel(true);
    FContaBlink = 0;
    tmrBlink->Liga();
    // The button layer stays disabled until BlinkTick finishes.
    FVista.CamadaBotoesHabilitada(false);
}

void TLogicaAtuadorAjuste::BlinkTick() {
    // Each tick flips visibility; the tenth tick stops the blinking, leaves the line shown and
    // gives the buttons back.
    FStatusVisivel = !FStatusVisivel;
    ++FContaBlink;
    if (FContaBlink < PiscadasSinalizacao) {
        FVista.LinhaStatusVisivel(FStatusVisivel);
        return;
    }
    tmrBlink->Desliga();
    FStatusVisivel = true;
    FVista.LinhaStatusVisivel(true);
    FVista.CamadaBotoesHabilitada(true);
}

// The adjustment says what kind of data it takes; an actuator test has no kind (the request
// frame carries none), so it gets hexadecimal digits, as does an adjustment without a kind.
void TLogicaAtuadorAjuste::EntradaDados(int ATextoID, int AQtd) {
    FVista.FechaStatus();
    const TClassAtuadorAjuste* ajuste = FAmb.Diag.AjusteEmUso();
    // Only an adjustment whose EntradaDados is EntradaTexto takes text; an actuator always gets
    // EntradaHexa.
    const int tipo = FTipoTeste == ttAjuste && ajuste && ajuste->EntradaDados() == EntradaTexto
                         ? EntradaTexto
                         : EntradaHexa;
    // The prompt shows the expected length, e.g. 17 gives " (17 chr)".
    const QString prompt = TituloMensagem(ATextoID) + QStringLiteral(" (%1 chr)").arg(AQtd);
    FVista.PedeDados(TraduzUpper(QStringLiteral("EntradaDados")), prompt, tipo, AQtd,
                     [this, tipo, vivo = std::weak_ptr<int>(FVivo)](const QString& valor) {
                         // The answer is dropped if the screen has gone since the dialog opened.
                         if (!vivo.expired())
                             RespondeEntrada(valor, tipo);
                     });
}

void TLogicaAtuadorAjuste::RespondeEntrada(const QString& AValor, int ATipo) {
    FVista.FechaPedeDados();
    try {
        // A refused answer ends the screen through FalhaComando.
        Tarvik().RespondeEntradaDados(AValor, ATipo);
    } catch (const std::exception& e) {
        FalhaComando(QStringLiteral("RespondeEntradaDados"), e);
    }
}

// ---- Closing ----

// A command the device did not take: the user reads why, then the screen closes.
void TLogicaAtuadorAjuste::FalhaComando(const QString& AOnde, const std::exception& AErro) {
    DebugText(AOnde + QStringLiteral(": ") + Mensagem(AErro));
    // Guardado keeps the dialog's answer from acting after Fecha.
    FVista.Mensagem(QStringLiteral("Falha"), QStringLiteral("FalhaAcionarTeste"),
                    Guardado([this] { FalhaFechamento(); }));
}

void TLogicaAtuadorAjuste::ErroTick() {
    // Also stops tmrErro itself, so the dialog appears once.
    PararTimers();
    FVista.Mensagem(QStringLiteral("Falha"), QStringLiteral("FalhaAoIniciarTeste"),
                    Guardado([this] { FalhaFechamento(); }));
}

void TLogicaAtuadorAjuste::FalhaFechamento() {
    PararTimers();
    // One more read is scheduled; since Termina sets Terminado first, that read does not re-arm
    // the loop.
    LeFrames(IntervaloLeituraMs);
    FVista.EscondeMensagens();
    Termina(FEventClose);
}

void TLogicaAtuadorAjuste::Sair() {
    // Does nothing once ended or when the device is in neither an actuator nor an adjustment.
    if (FEstado == TEstadoTeste::Terminado || (!Tarvik().EmAtuador() && !Tarvik().EmAjuste()))
        return;
    PararTimers();
    FEstado = TEstadoTeste::Saindo;
    // Reading goes on so the device's end-of-test event can arrive and run FechaForm.
    LeFrames(IntervaloLeituraMs);
    // A device that never reports the end must not hold the screen forever.
    tmrEsperaFim->Liga();
    try {
        (FAmb.Diag.*FOps->Finaliza)();
    } catch (const std::exception& e) {
        // The wait is cancelled and the failure dialog leads to closing instead.
        tmrEsperaFim->Desliga();
        FalhaComando(QStringLiteral("FinalizaAtuador"), e);
    }
}

void TLogicaAtuadorAjuste::EsperaFimTick() {
    // After 10 s without the device's end of test, closing runs as if it had come.
    DebugText(QStringLiteral("TfrmAtuadorAjuste: o equipamento não informou o fim do teste"));
    FechaForm();
}

void TLogicaAtuadorAjuste::FechaForm() {
    // Both the device event and the hub call this, so a finished screen ignores it.
    if (FEstado == TEstadoTeste::Terminado)
        return;
    PararTimers();
    FEstado = TEstadoTeste::Fechando;
    FVista.EscondeMensagens();
    // First closing step; LimpaPidsTick follows after 500 ms.
    tmrLimpaPids->Liga();
}

void TLogicaAtuadorAjuste::LimpaPidsTick() {
    tmrLimpaPids->Desliga();
    // A stream is stopped before the second step; a failure is traced and closing goes on.
    if (Tarvik().EmContinuo()) {
        try {
            FAmb.Diag.FinalizaContinuo();
        } catch (const std::exception& e) {
            DebugText(QStringLiteral("tmrLimpaPids: ") + Mensagem(e));
        }
    }
    tmrFechaForm->Liga();
}

// A device still streaming gets the stop once more and is read until it goes quiet; one that
// never stops counts as a lost link (the wait's own limit), so the screen cannot stay forever.
void TLogicaAtuadorAjuste::FechaFormTick() {
    PararTimers();
    if (Tarvik().EmContinuo()) {
        FEsperaFimContinuo.Inicia();
        FAguardaFimContinuo = true;
        LeFrames(IntervaloLeituraMs);
        return;
    }
    // The session hears of the end, and the close event is raised, only once the stream has
    // stopped.
    FAmb.Diag.AtuadorAjusteFinalizado();
    Termina(FEventClose);
}

void TLogicaAtuadorAjuste::PerdaComunicacao() {
    // Every lost-link path stops all timers, so no read follows the event.
    PararTimers();
    DebugText(QStringLiteral("PerdaComunicacao - TfrmParamGrafico"));
    Termina(FEventPerdaComunicacao);
}

void TLogicaAtuadorAjuste::Termina(const TNotifyEvent& AEvento) {
    // Set before the event runs, so a FechaForm or Sair called from the handler returns at once.
    FEstado = TEstadoTeste::Terminado;
    if (AEvento)
        AEvento();
}

} // namespace travenix
