#pragma once

#include "autosearch/vista_busca_automatica.h"
#include "common/eventos.h"
#include "database/catalogo_filtros.h"
#include "device/protocol/relogio_ms.h"
#include "diagnosis/session/diag_tarvik.h"
#include "diagnosis/session/lista_diagnosticos.h"
#include "launch/temporizador.h"
#include "launch/verificacao_script.h"
#include "selection/logica_selecao.h"
#include "selection/selecao_atual.h"

#include <QList>
#include <functional>
#include <memory>

namespace travenix {

class TDmTravenix;

enum TTypeEtapasBuscaAutom {
    ebaCarregaPrimeiroSistema,
    ebaResetInicial,
    ebaConfereCRC,
    ebaProgAdap,
    ebaCarregaFlx,
    ebaProgModelo,
    ebaInfoAdicional,
    ebaIniciaComunicacao,
    ebaAguardaComunicacao,
    ebaSolicitaFalhas,
    ebaAguardaFalhas,
    ebaProxSistema
};

// What the search works with; all of it outlives the logic.
struct TAmbienteBuscaAutomatica {
    // The program's device session, nullptr while there is none.
    std::function<TClassDiagTarvik*()> Sessao;
    // Lets go of the session; it is freed later, since this may be asked from inside one of
    // its own calls.
    std::function<void()> DescartaSessao;
    TDmTravenix& Dm;
    TOpcoesCatalogo Opcoes;
    TSelecaoAtual& Selecao;
    // The mode, the test-script folder, the installed packages and their folder.
    std::function<TDadosVerificacaoScript()> Pacotes;
    // Data folder + "busca_automatica.json".
    QString ArquivoBusca;
    TFabricaTemporizador Fabrica;
    TEsperaMs Espera;
    TRelogioMs Relogio;
};

// The automatic system search without widgets: tries every candidate of the list that the
// plain OBD adapter reaches, one after another on a step timer (reset, script check,
// adapter, load, model, questions, link, faults), shows each one's row with its status and
// picture, and at the end keeps the rows of the systems that answered and stores the list.
class TLogicaBuscaAutomatica {
public:
    // Gives up waiting for the device after a native system's reconnection: no step would run
    // any more otherwise, and the stop button would never be honoured.
    static constexpr int LimiteReconexaoMs = 30000;
    // Load attempts per candidate: each attempt starts the device's refusal count afresh, so a
    // load refused once per attempt (or never answered) would otherwise be tried forever.
    static constexpr int MaxTentativasCarga = 3;

    TLogicaBuscaAutomatica(TAmbienteBuscaAutomatica AAmbiente, TVistaBuscaAutomatica& AVista);
    // Stops the timers and lets go of every device event the search hooked.
    ~TLogicaBuscaAutomatica();
    TLogicaBuscaAutomatica(const TLogicaBuscaAutomatica&) = delete;
    TLogicaBuscaAutomatica& operator=(const TLogicaBuscaAutomatica&) = delete;

    // The click on a result row: the selection context holds the chosen system and the origin
    // tells how the connection goes on. After a search over serial the session has been
    // discarded, so the diagnosis action must run with this origin (ocBuscaAutomLista, whose
    // continuation after connecting checks and loads the system) rather than with the
    // search's own origin, which would only bring this screen back: one click is enough.
    using TEventCliqueBusca = std::function<void(TOrigemConexao AOrigem)>;

    // Runs a search over the list (not owned; its cursor is the search position). Without a
    // usable candidate raises EventErroBusca("NenhumSistemaAdapOBDII") and shows nothing.
    void AbreBuscaAutomatica(TListaDiagnosticos& AListaDiag, TEventCliqueBusca AEventClick);
    // Shows a stored search (at least one record) without probing: the rows of the systems
    // that answered, with their stored statuses.
    void ChamaUltimaBusca(TListaDiagnosticos& AListaDiag, TEventCliqueBusca AEventClick);

    // ---- User actions ----
    // The stop button: honoured when the search next goes to a step.
    void PararBusca();
    // The back picture: the search stops, its device events are let go, EventClose follows.
    void Voltar();
    // A result row was clicked (the footer row has no candidate and does nothing).
    void ClicaLinha(int ASistemaID);
    // The screen is closing: timers stopped, device events let go, no event raised after.
    void Fecha();

    // ---- State ----
    TTypeEtapasBuscaAutom Etapa() const { return FEtapasBuscaAutom; }
    // Probing: the step machine runs (or waits for the device to come back).
    bool Buscando() const { return FBuscando; }
    bool StopBuscaAutomatica() const { return FStopBuscaAutomatica; }
    TClassDiagnostico* Atual() const { return FDiagObjBuscaAutom; }

    // ---- Events ----
    void SetEvent_Close(TNotifyEvent e) { FEventClose = std::move(e); }
    // The search ended with an error; the text is a dictionary key.
    void SetEvent_ErroBusca(std::function<void(const QString& AChave)> e) {
        FEventErroBusca = std::move(e);
    }
    // Create a device session (the argument is the reconnection count).
    void SetEvent_CriaDiag(std::function<void(int)> e) { FEventCriaDiag = std::move(e); }
    // Look for the device on the saved serial port; it answers with the connected event.
    void SetEvent_LocalizarUSB(TNotifyEvent e) { FEventLocalizarUSB = std::move(e); }

private:
    TClassDiagTarvik* Sessao() const { return FAmb.Sessao(); }
    TClass_Tarvik& Tarvik() const { return FAmb.Sessao()->Tarvik(); }
    std::unique_ptr<ITemporizador> Temporizador(int AIntervalo,
                                                void (TLogicaBuscaAutomatica::*ATick)());
    void LigaEventos();
    void DesligaEventos();
    void PararTimers();
    // The labels from the selection context, the list cleared and disabled.
    void IniciaTela();

    // The step machine.
    void EtapaTick();
    void LigaEtapas();
    void IrPara(TTypeEtapasBuscaAutom AEtapa, const QString& ANome);
    void Falha(const QString& AChave, const QString& ADetalhe, const QString& ANome);
    void DefineAtual(TClassDiagnostico* ACandidato);
    void StatusAtual(const QString& ATexto);
    void ImagemAtual(const QString& AImagem);
    bool PassoProtegido(const QString& AChave, const QString& ANome,
                        const std::function<void()>& APasso);

    // The steps.
    // The first candidate from ACandidato on (moving the cursor) that has an adapter
    // programming; nullptr when none is left.
    TClassDiagnostico* ProximoUtilizavel(TClassDiagnostico* ACandidato, const QString& AOnde);
    void CarregaPrimeiroSistema();
    void ResetInicial();
    void ConfereCRC();
    void CarregaFlx();
    void InfoAdicional();
    void AguardaComunicacao();
    void AguardaFalhas();
    // The part the two waits share; false when the wait has ended (lost link, time-out).
    bool EntraEspera(const QString& ANome, const QString& AChaveStatus);
    void LeituraEspera(const QString& ANome, quint64 AGeracao);
    void ProxSistema();
    void FinalizaBuscaAutomatica();

    // Device events.
    void OnLinkPerdido();
    void OnMostraMsgUsuario(int ATextoID, int ABtn1ID, int ABtn2ID);
    void RespostaMsgTick();
    void OnStartLeitura();
    // The device's loss of communication (and a read error in a wait): hard reset, then the
    // ending below.
    void OnPerdaComunicacao();
    // Stores the list with the results so far and ends the search with the loss.
    void PerdaDeComunicacao();
    void OnConectado();

    // Reconnection after a native system over serial.
    void FinalizaDiagnosticoNovoTick();
    void ReconectaTick();
    void DesisteReconexaoTick();
    void ProcuraNovamenteTick();

    // Ends the search with an error key; the event is raised on the next timer turn, so
    // that it may close (and free) this screen without a step still running in it.
    void ErroBusca(const QString& AChave);
    void ErroTick();

    TAmbienteBuscaAutomatica FAmb;
    TVistaBuscaAutomatica& FVista;

    bool FStopBuscaAutomatica = false;
    TListaDiagnosticos* FListaDiag = nullptr;
    TTypeEtapasBuscaAutom FEtapasBuscaAutom = ebaCarregaPrimeiroSistema;
    TClassDiagnostico* FDiagObjBuscaAutom = nullptr;
    TEventCliqueBusca FEventClick;

    bool FBuscando = false;
    // The session whose device events the search holds; nullptr when none.
    TClass_Tarvik* FTarvikLigado = nullptr;
    // Counts the moves of the step machine: a step whose device call let an event move it
    // (or end the search) leaves it as it is.
    quint64 FGeracao = 0;
    // The count of the running wait (the step timer's tag).
    int FContagem = 0;
    bool FIntervaloLongo = false;
    int FTentativasCarga = 0;
    int FContaReconecta = 0;
    // The device messages' answers waiting for the main loop.
    QList<int> FRespostasMsg;
    QString FErroPendente;

    // The step timer: every 500 ms, and every second from the device's StartLeitura to the
    // next system (a timer keeps the interval it was made with, hence two).
    std::unique_ptr<ITemporizador> tmrEtapas;
    std::unique_ptr<ITemporizador> tmrEtapasLongo;
    std::unique_ptr<ITemporizador> tmrFinalizaDiagnosticoNovo;
    std::unique_ptr<ITemporizador> tmrReconecta;
    std::unique_ptr<ITemporizador> tmrDesisteReconexao;
    std::unique_ptr<ITemporizador> tmrProcuraNovamente;
    std::unique_ptr<ITemporizador> tmrRespostaMsg;
    std::unique_ptr<ITemporizador> tmrErro;

    TNotifyEvent FEventClose;
    std::function<void(const QString&)> FEventErroBusca;
    std::function<void(int)> FEventCriaDiag;
    TNotifyEvent FEventLocalizarUSB;
};

} // namespace travenix
