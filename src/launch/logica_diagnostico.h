#pragma once

#include "cloud/login/estado_login.h"
#include "common/eventos.h"
#include "database/catalogo_filtros.h"
#include "device/protocol/relogio_ms.h"
#include "diagnosis/session/diag_tarvik.h"
#include "diagnosis/session/lista_diagnosticos.h"
#include "launch/info_adicional.h"
#include "launch/temporizador.h"
#include "launch/vista_diagnostico.h"
#include "selection/selecao_atual.h"

#include <deque>
#include <functional>
#include <memory>
#include <optional>

namespace travenix {

// What one diagnosis works with; all of it outlives the logic.
struct TAmbienteDiagnostico {
    TClassDiagTarvik& Diag;
    TDmTravenix& Dm;
    TOpcoesCatalogo Opcoes;
    const TSelecaoAtual& Selecao;
    // The systems last tested; the diagnosis appends its record.
    TListaDiagnosticos& Historico;
    TFabricaTemporizador Fabrica;
    TEsperaMs Espera;
    TRelogioMs Relogio;
    // Who is logged in to the cloud service when a diagnosis starts: its record carries them.
    const TEstadoLoginNorvia* Login = &LoginNorviaAtual();
};

// The diagnosis hub without widgets: loads the system into the session, prepares the device,
// answers its questions, brings the vehicle link up and watches it, and ends the diagnosis on
// request, on loss of communication or when the vehicle's protocol goes inactive. The screen
// (or the command line) shows what the view is told and forwards the user's clicks.
class TLogicaDiagnostico {
public:
    TLogicaDiagnostico(TAmbienteDiagnostico ambiente, TVistaDiagnostico& vista);
    // Stops the timers and lets go of the device events, so nothing reaches a dead object.
    ~TLogicaDiagnostico();
    TLogicaDiagnostico(const TLogicaDiagnostico&) = delete;
    TLogicaDiagnostico& operator=(const TLogicaDiagnostico&) = delete;

    // Loads the system's content and the history record, then starts the preparation. A
    // catalogue failure reaches the caller before anything is sent to the device.
    void DownloadDoSistema(const QString& AProgramacaoV2, const QString& AProgramacaoV3);
    void PararTimers();
    // The screen is closing: timers stopped, device events let go.
    void Fecha();

    // ---- User actions ----
    void Sair();
    void MudaAba(TAbaDiagnostico aba);
    // "Inicia Atuador" / "Inicia Ajuste" with the selected line's id (none selected: nullopt).
    void IniciaTeste(TTipoTeste tipo, std::optional<int> idSelecionado);
    void InfoSistema();
    // The parameter frame asks for the parameter screen.
    void SolicitaContinuo();

    // ---- The screens opened from here report back ----
    void ParametrosFechados();
    void TesteFechado();
    // The parameter or actuator screen lost the link.
    void PerdaComunicacao();

    // ---- State ----
    bool Showing() const { return FShowing; }
    quint8 QtdCargas() const { return FQtdCargas; }
    // The device asked to stop the keep-alive: long silences are fine meanwhile.
    bool StopKeepAlive() const { return FStopKeepAlive; }
    const QString& CodigoUCE() const { return FCodigoUCE; }
    TAbaDiagnostico Aba() const { return FAba; }
    // The diagnosis's history record (appended by DownloadDoSistema); nullptr before.
    TClassDiagnostico* DiagnosticoAtual() const { return FDiagnosticoAtual; }
    // What the diagnosis works with, for the frames of its tabs.
    const TAmbienteDiagnostico& Ambiente() const { return FAmb; }
    const TClassInfoAdicional* InfoAdicionalAtual() const {
        return FInfoAtual ? &FListaInfoAdicional.front() : nullptr;
    }

    // ---- Events ----
    void SetEvent_Close(TNotifyEvent e) { FEvent_Close = std::move(e); }
    void SetEvent_FatalError(TNotifyEvent e) { FEvent_FatalError = std::move(e); }
    // The fault frame: reload the list, the erase notice has closed.
    void SetEvent_FalhaRecebida(TNotifyEvent e) { FEvent_FalhaRecebida = std::move(e); }
    void SetEvent_FalhasApagadas(TNotifyEvent e) { FEvent_FalhasApagadas = std::move(e); }
    // The parameter frame is filled on the first visit of its tab.
    void SetEvent_PreencheParametros(TNotifyEvent e) { FEvent_PreencheParametros = std::move(e); }
    // Opens the parameter screen; false when it could not start continuous reading.
    void SetEvent_AbreParametros(std::function<bool()> e) { FEvent_AbreParametros = std::move(e); }
    // Opens the actuator and adjustment screen on a test.
    void SetEvent_AbreTeste(std::function<void(int AID, TTipoTeste ATipo)> e) {
        FEvent_AbreTeste = std::move(e);
    }
    // Closes whichever of the parameter and actuator screens is open.
    void SetEvent_FechaTelas(TNotifyEvent e) { FEvent_FechaTelas = std::move(e); }
    // The vehicle's protocol went inactive: the parameter screen closes and the actuator screen
    // ends its test its own way (FechaForm), reporting back through TesteFechado. Unset, the
    // screens are closed as by FechaTelas.
    void SetEvent_EncerraTeste(TNotifyEvent e) { FEvent_EncerraTeste = std::move(e); }

private:
    TClass_Tarvik& Tarvik() { return FAmb.Diag.Tarvik(); }
    std::unique_ptr<ITemporizador> Temporizador(int intervalo, void (TLogicaDiagnostico::*tick)());
    void LigaEventos();
    void DesligaEventos();

    // Loading and preparation.
    void CarregaConteudo();
    void MostraListaTestes(TTipoTeste tipo);
    void IniciaDownload();
    bool PassoPreparacao(const QString& chaveFalha, const std::function<void()>& passo);
    bool CarregaScript();
    void FalhaPreparacao(const QString& chave);
    // Questions and the vehicle link.
    void InfoAdicional();
    void ProximaInfoAdicional();
    void PerguntaAno();
    void IniciaComunicacao();
    void TimeoutComunicOK();
    void OnProtocoloAtivo();
    void GetUCE();
    void ConexaoAtivaTick();
    bool LinkVivo();
    // Ending.
    void Perda();
    void MensagemFatal(const QString& chave);
    void RespostaCancela();
    void OnProtocoloInativo();
    void ConexaoInativa();
    void OnProtocoloInativoGen();
    void EncerraFuncoes();
    // Messages.
    void OnMostraMsgUsuario(int ATextoID, int ABtn1ID, int ABtn2ID, const QString& ATextoExtra);
    void MensagemTemporizada(const QString& chave, qint64 ms);
    void FechaMsg();
    void OnFalhasApagadas();

    TAmbienteDiagnostico FAmb;
    TVistaDiagnostico& FVista;

    // The questions still to answer; the first is on screen while FInfoAtual is set.
    std::deque<TClassInfoAdicional> FListaInfoAdicional;
    bool FInfoAtual = false;
    QString FProgramacaoV3;
    quint8 FQtdCargas = 0;
    bool FRodouProtocoloAtivo = false;
    bool FIniciaContinuo = false;
    bool FApagandoFalhas = false;
    bool FStopKeepAlive = false;
    bool FParametrosPreenchidos = false;
    bool FShowing = false;
    // The device events are hooked to this logic (from creation until closing).
    bool FEventosLigados = false;
    // The diagnosis has ended: nothing restarts a watch any more.
    bool FEncerrado = false;
    qint64 FInicioTimer = 0;
    qint64 FTempoEspera = 0;
    QString FCodigoUCE;
    TClassDiagnostico* FDiagnosticoAtual = nullptr;
    TAbaDiagnostico FAba = TAbaDiagnostico::tbiFalhasNew;

    std::unique_ptr<ITemporizador> tmrIniciaDownload;
    std::unique_ptr<ITemporizador> tmrTimeoutComunicOK;
    std::unique_ptr<ITemporizador> tmrGetUCE;
    std::unique_ptr<ITemporizador> tmrConexaoAtiva;
    std::unique_ptr<ITemporizador> tmrFechaMsg;
    std::unique_ptr<ITemporizador> tmrConexaoInativa;

    TNotifyEvent FEvent_Close;
    TNotifyEvent FEvent_FatalError;
    TNotifyEvent FEvent_FalhaRecebida;
    TNotifyEvent FEvent_FalhasApagadas;
    TNotifyEvent FEvent_PreencheParametros;
    std::function<bool()> FEvent_AbreParametros;
    std::function<void(int, TTipoTeste)> FEvent_AbreTeste;
    TNotifyEvent FEvent_FechaTelas;
    TNotifyEvent FEvent_EncerraTeste;
};

} // namespace travenix
