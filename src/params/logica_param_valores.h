#pragma once

#include "common/eventos.h"
#include "launch/logica_diagnostico.h"
#include "launch/temporizador.h"
#include "params/disparo_unico.h"
#include "params/espera_fim_continuo.h"
#include "params/eventos_continuo.h"
#include "params/gravador_amostras.h"
#include "params/leitura_continuo.h"
#include "params/vista_param_valores.h"

#include <memory>

namespace travenix {

// The live parameter screen without widgets: the selected parameters a page at a time, their
// values refreshed while the device reads them continuously, page and list changes, the way
// to the graph and back, the link watches, "Finalizar", and the recording of every value the
// screen receives. Reading and refreshing alternate on two one-shot timers.
class TLogicaParamValores {
public:
    // What the diagnosis works with outlives this logic; recordings go to APastaGravacao.
    TLogicaParamValores(const TAmbienteDiagnostico& AAmbiente, TVistaParamValores& AVista,
                        QString APastaGravacao);
    // Stops the timers, ends the recording and lets go of the device events.
    ~TLogicaParamValores();
    TLogicaParamValores(const TLogicaParamValores&) = delete;
    TLogicaParamValores& operator=(const TLogicaParamValores&) = delete;

    // Hooks the device and starts the screen (the grid comes a second later); false, traced,
    // when it could not.
    bool IniciarParam();
    // The screen is closing: timers stopped, graph screen freed, recording ended, device events
    // let go.
    void Fecha();

    // ---- User actions ----
    void Finalizar();
    void Grafico();
    void Proximo();
    void Anterior();
    // "c/ Visualgraph" (true) and "s/ Visualgraph".
    void VisualGraph(bool AVisualGraph);
    // Starts or stops the recording.
    void Gravar();
    void Exportar();

    // ---- The grid reports ----
    // A notice the grid asks for (a dictionary key).
    void MensagemGrid(const QString& AChave);
    // A fifth parameter was marked for the graph.
    void ExcessoParam();

    // ---- State ----
    bool Pausado() const { return FPausaContinuo; }
    bool StopKeepAlive() const { return FEventos.StopKeepAlive(); }
    bool Gravando() const { return FLeitura.Gravador() != nullptr; }
    // The recording's file; empty before the first.
    QString ArquivoGravacao() const { return FGravador ? FGravador->Arquivo() : QString(); }
    double LarguraTab() const { return FLarguraTab; }
    double AlturaTab() const { return FAlturaTab; }

    // ---- Events ----
    void SetEvent_Close(TNotifyEvent e) { FEventClose = std::move(e); }
    void SetEvent_PerdaComunicacao(TNotifyEvent e) { FEventPerdaComunicacao = std::move(e); }

private:
    TClass_Tarvik& Tarvik() const { return FAmb.Diag.Tarvik(); }
    void PararTimers();
    void LigaEventos();
    void Botoes(bool AHabilitados);
    void MostraGravacao();
    void LimpaSelecoesGrafico();

    void IniciaTick();
    void IniciaContinuo();
    void OnEmContinuo();
    void ContinuoTick();
    void AtualizaObjTick();
    void TimeoutTick();
    void FinalizaContinuoTick();
    void MudaPagina(const std::function<void()>& AMuda);
    void FimGrafico();
    void GraficoPerdeu();
    void PerdaComunicacao();
    void Close();

    const TAmbienteDiagnostico& FAmb;
    TVistaParamValores& FVista;
    QString FPastaGravacao;

    bool FFinalizarContinuo = false;
    bool FPausaContinuo = false;
    bool FIniciarGrafico = false;
    bool FGridCriado = false;
    bool FGraficoAberto = false;
    // The silence watch has put up the wait banner.
    bool FAguardeMostrado = false;
    double FLarguraTab = 0;
    double FAlturaTab = 0;

    TEventosContinuo FEventos;
    TLeituraContinuo FLeitura;
    TEsperaFimContinuo FEspera;
    // The last recording; kept after it stops so that it can still be exported.
    std::unique_ptr<TGravadorAmostras> FGravador;

    std::unique_ptr<ITemporizador> tmrInicia;
    TDisparoUnico tmrContinuo;
    TDisparoUnico tmrAtualizaObj;
    std::unique_ptr<ITemporizador> tmrFinalizaContinuo;
    std::unique_ptr<ITemporizador> tmrTimeout;

    TNotifyEvent FEventClose;
    TNotifyEvent FEventPerdaComunicacao;
};

} // namespace travenix
