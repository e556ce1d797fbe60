#pragma once

#include "actuators/botoes_teste.h"
#include "actuators/vista_atuador_ajuste.h"
#include "common/eventos.h"
#include "launch/logica_diagnostico.h"
#include "launch/temporizador.h"
#include "params/disparo_unico.h"
#include "params/espera_fim_continuo.h"

#include <QHash>
#include <memory>

namespace travenix {

struct TOperacoesTeste;

// Where one test stands on the screen.
enum class TEstadoTeste {
    Aberto,    // before Open, or Open failed
    Iniciando, // the start waits for tmrInicia or runs
    Rodando,   // reading the device, the buttons active
    Saindo,    // the user left: the finish was sent and the device's end of test awaited
    Fechando,  // the closing steps run
    Terminado  // EventClose or EventPerdaComunicacao was raised
};

// The actuator and adjustment screen without widgets: starts one test of the session on the
// device, shows its live parameters, sends the commands of its buttons, answers the device's
// unasked frames while the test runs (status lines, timed notices, questions, typed data,
// the end of the test and its refusal), watches the link, and closes in two steps before it
// hands back to the hub.
class TLogicaAtuadorAjuste {
public:
    // What the diagnosis works with outlives this logic.
    TLogicaAtuadorAjuste(const TAmbienteDiagnostico& AAmbiente, TVistaAtuadorAjuste& AVista);
    // Stops the timers and lets go of the device events.
    ~TLogicaAtuadorAjuste();
    TLogicaAtuadorAjuste(const TLogicaAtuadorAjuste&) = delete;
    TLogicaAtuadorAjuste& operator=(const TLogicaAtuadorAjuste&) = delete;

    // Makes test AID of that kind the session's one, takes over the device events, builds the
    // screen and starts the test 200 ms later. False (traced, trace saved under "AjusteErro")
    // when it could not; nothing is to be shown then.
    bool Open(int AID, TTipoTeste ATipo);
    // Lays the screen out again (its size changed).
    void Dispoe();
    // The end-of-test closing: the device's end of test runs it, and so does the hub when the
    // vehicle's protocol goes inactive.
    void FechaForm();
    // The screen is going away: timers stopped, device events let go, no callback runs after.
    void Fecha();

    // ---- User actions ----
    // The button shown at AIndice (0 to 2) was clicked.
    void ComandoBotao(int AIndice);
    // The close icon: ends the test on the device, which then reports its end.
    void Sair();

    // ---- State ----
    TEstadoTeste Estado() const { return FEstado; }
    TTipoTeste TipoTeste() const { return FTipoTeste; }
    // The test in use; nullptr before Open and after the session forgot it.
    TClassAtuadorAjuste* Teste() const;
    const QList<TBotaoTeste>& Botoes() const { return FBotoes; }
    const TDisposicaoAtuador& Disposicao() const { return FDisposicao; }
    // The device asked to stop the keep-alive: long silences are fine meanwhile.
    bool StopKeepAlive() const { return FStopKeepAlive; }

    // ---- Events ----
    void SetEvent_Close(TNotifyEvent e) { FEventClose = std::move(e); }
    void SetEvent_PerdaComunicacao(TNotifyEvent e) { FEventPerdaComunicacao = std::move(e); }

private:
    TClass_Tarvik& Tarvik() const { return FAmb.Diag.Tarvik(); }
    void LigaEventos();
    void DesligaEventos();
    void PararTimers();
    void Monta();
    QString TituloMensagem(int ATextoID) const;
    // Wraps a dialog's callback so that it does nothing once the screen has gone.
    std::function<void()> Guardado(std::function<void()> AAcao);

    // Start and reading.
    void IniciaTick();
    void LeFrames(int AIntervalo);
    void LerFramesTick();
    bool SilencioAceito();
    void ParamTick();
    // Device frames.
    void OnMostraMsgUsuario(int ATextoID, int ABtn1ID, int ABtn2ID, const QString& ATextoExtra);
    void AvisoTemporizado(int ATextoID, qint64 AMs);
    void FechaMsgTick();
    void Sinalizacao(int ATextoID);
    void BlinkTick();
    void EntradaDados(int ATextoID, int AQtd);
    void RespondeEntrada(const QString& AValor, int ATipo);
    // Closing.
    void FalhaComando(const QString& AOnde, const std::exception& AErro);
    void ErroTick();
    void FalhaFechamento();
    void LimpaPidsTick();
    void FechaFormTick();
    void EsperaFimTick();
    void Termina(const TNotifyEvent& AEvento);
    void PerdaComunicacao();

    const TAmbienteDiagnostico& FAmb;
    TVistaAtuadorAjuste& FVista;
    const TOperacoesTeste* FOps = nullptr;

    TTipoTeste FTipoTeste = ttNone;
    TEstadoTeste FEstado = TEstadoTeste::Aberto;
    QList<TBotaoTeste> FBotoes;
    TDisposicaoAtuador FDisposicao;
    // The raw value last shown on each parameter line.
    QHash<quint32, QString> FValoresMostrados;
    int FIntervaloLeitura = 25;
    // Counts the stops of every timer: a read that finds it changed (an event during the read
    // closed or failed the screen) leaves the timers as they are.
    quint64 FGeracao = 0;
    bool FEventosLigados = false;
    bool FStopKeepAlive = false;
    // Closing found the device still streaming: reading goes on until it stops.
    bool FAguardaFimContinuo = false;
    qint64 FInicioTimer = 0;
    qint64 FTempoEspera = 0;
    int FContaBlink = 0;
    bool FStatusVisivel = true;
    // Alive while the screen is: the dialogs' callbacks hold it weakly.
    std::shared_ptr<int> FVivo = std::make_shared<int>(0);

    TEsperaFimContinuo FEsperaFimContinuo;
    std::unique_ptr<ITemporizador> tmrInicia;
    TDisparoUnico tmrLerFrames;
    std::unique_ptr<ITemporizador> tmrParam;
    std::unique_ptr<ITemporizador> tmrBlink;
    std::unique_ptr<ITemporizador> tmrFechaMsg;
    std::unique_ptr<ITemporizador> tmrErro;
    std::unique_ptr<ITemporizador> tmrLimpaPids;
    std::unique_ptr<ITemporizador> tmrFechaForm;
    std::unique_ptr<ITemporizador> tmrEsperaFim;

    TNotifyEvent FEventClose;
    TNotifyEvent FEventPerdaComunicacao;
};

} // namespace travenix
