#pragma once

#include "common/eventos.h"
#include "diagnosis/session/diag_tarvik.h"
#include "launch/logica_diagnostico.h"
#include "launch/temporizador.h"
#include "params/disparo_unico.h"
#include "params/espera_fim_continuo.h"
#include "params/eventos_continuo.h"
#include "params/leitura_continuo.h"
#include "params/retencao_pontos.h"
#include "params/vista_grafico.h"

#include <QStringList>
#include <memory>

namespace travenix {

// The live graph screen without widgets: starts continuous reading for the parameters chosen
// for the graph, plots each new value against the seconds since the start in a sliding
// 20-second window, pauses, restarts from zero, splits and joins the charts, watches the
// link, and ends continuous reading on "Voltar". Reading and plotting alternate on two
// one-shot timers.
class TLogicaGrafico {
public:
    static constexpr double JanelaSeg = 20;
    // Ten minutes of points per series are kept for pausing and zooming; older ones go.
    static constexpr double RetencaoSeg = 600;

    // What the diagnosis works with outlives this logic.
    TLogicaGrafico(const TAmbienteDiagnostico& AAmbiente, TVistaGrafico& AVista);
    // Stops the timers and lets go of the device events.
    ~TLogicaGrafico();
    TLogicaGrafico(const TLogicaGrafico&) = delete;
    TLogicaGrafico& operator=(const TLogicaGrafico&) = delete;

    // Sets the charts up for the parameters chosen for the graph and starts reading them.
    void IniciarGraf();
    // The screen is closing: every timer stops, the device events and the recording are let
    // go.
    void Fecha();

    // ---- User actions ----
    void Parar();
    void Iniciar();
    void Voltar();
    void Separar();
    void CliqueLegenda(TGraficoParam AGrafico);
    // The recording that also gets the graph's values (owned by the parameter screen).
    void SetGravador(TGravadorAmostras* AGravador) { FLeitura.SetGravador(AGravador); }

    // ---- State ----
    const TArrayInteiro& ListaParamGraf() const { return FListaParamGraf; }
    quint8 QtdParam() const { return FQtdParam; }
    bool Pausado() const { return FPausaGrafico; }
    bool StopKeepAlive() const { return FEventos.StopKeepAlive(); }
    TDisposicaoGrafico Disposicao() const { return FDisposicao; }
    double EixoMin() const { return FEixoMin; }
    double EixoMax() const { return FEixoMax; }

    // ---- Events ----
    void SetEvent_FimGrafico(TNotifyEvent e) { FEvent_FimGrafico = std::move(e); }
    void SetEvent_PerdaComunicacao(TNotifyEvent e) { FEventPerdaComunicacao = std::move(e); }

private:
    TClass_Tarvik& Tarvik() const { return FAmb.Diag.Tarvik(); }
    qint64 Agora() const { return FAmb.Relogio(); }
    void ColetaParametros();
    void AdicionaSerie(const TClassParametro& param);
    void PararTimers();

    void OnEmContinuo();
    void GraficoTick();
    void AtualizaGraficoTick();
    void FinalizarGraficoTick();
    void TimeoutTick();
    // Reads what the device sent; false (after the loss) when the link failed.
    bool Le(const QString& AOnde);
    void Plota();
    void ZeraTempo();
    void PerdaComunicacao();
    void FimGrafico();

    const TAmbienteDiagnostico& FAmb;
    TVistaGrafico& FVista;

    TArrayInteiro FListaParamGraf;
    // The full titles, in series order, for the legend's message.
    QStringList FTitulos;
    quint8 FQtdParam = 0;
    qint64 FCounterGraf = 0;
    bool FPausaGrafico = false;
    bool FFinalizarGrafico = false;
    TDisposicaoGrafico FDisposicao = TDisposicaoGrafico::dgUnico;
    double FEixoMin = 0;
    double FEixoMax = JanelaSeg;
    TEventosContinuo FEventos;
    TLeituraContinuo FLeitura;
    TEsperaFimContinuo FEspera;
    TRetencaoPontos FRetencao;

    TDisparoUnico tmrGrafico;
    TDisparoUnico tmrAtualizaGrafico;
    std::unique_ptr<ITemporizador> tmrFinalizarGrafico;
    std::unique_ptr<ITemporizador> tmrTimeout;

    TNotifyEvent FEvent_FimGrafico;
    TNotifyEvent FEventPerdaComunicacao;
};

} // namespace travenix
