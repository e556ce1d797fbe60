#pragma once

// The program's road from the diagnosis action to the vehicle link, in process against
// tarvik-sim on a pty: the widget-free action and hub on Qt timers and the real clock, inside
// the Qt event loop, on the generated demo catalogue. The views record when each phase began.
#include "diagnosis/session/lista_diagnosticos.h"
#include "launch/acao_diagnostico.h"
#include "launch/logica_diagnostico.h"
#include "processo_tarvik_sim.h"
#include "selection/opcoes_catalogo.h"
#include "selection/selecao_atual.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <optional>

namespace travenix::bench {

// Milliseconds since the action was started at which each phase began (-1: not reached).
struct TMarcasLancamento {
    qint64 PreCarga = -1;    // the device checked, the pre-load checks begin
    qint64 Adaptador = -1;   // the adapter step
    qint64 Script = -1;      // the script check
    qint64 Hub = -1;         // the hub is opened: it loads the system from the catalogue
    qint64 HubPronto = -1;   // the hub has loaded and armed its start timer
    qint64 Preparacao = -1;  // the start timer fired: reset, adapter, load, model
    qint64 Pergunta = -1;    // the system's question is on screen
    qint64 Comunicacao = -1; // answered; the start of communication is sent
    qint64 Comunicou = -1;   // the device reported the vehicle's protocol active
};

class TRoteiroDiagnosticoPty {
public:
    // The demo pair the road runs: one adapter, one question, a control unit that answers.
    static constexpr qint64 Modelo = 2000;
    static constexpr qint64 Sistema = 1007;

    TRoteiroDiagnosticoPty();
    ~TRoteiroDiagnosticoPty();
    TRoteiroDiagnosticoPty(const TRoteiroDiagnosticoPty&) = delete;
    TRoteiroDiagnosticoPty& operator=(const TRoteiroDiagnosticoPty&) = delete;

    // The base folder on the demo catalogue, the data module and the chosen pair; once per
    // process. The reason when it cannot.
    std::optional<QString> Prepara();
    // A fresh device holding the pair's script (the same bytes the package lists), a fresh
    // action, and the road run until the link is up; the reason when it stopped on the way.
    std::optional<QString> LancaAteComunicar(int limiteMs = 30000);
    // Lets the event loop run the hub's watches for this long; the reason when the hub gave up.
    std::optional<QString> Roda(int ms);
    // Hub, session and device let go.
    void Encerra();

    const TMarcasLancamento& Marcas() const { return FMarcas; }
    // The script's size in bytes and the control unit's link-up delay its scenario gives.
    qint64 TamanhoScript() const { return FTamanhoScript; }
    qint64 AtrasoUce() const { return FAtrasoUce; }
    // Time spent reading the installed package list on this run (the action reads it twice).
    qint64 LeituraPacotesMs() const { return FLeituraPacotesMs; }
    // The traffic with the device since the hub opened: frames sent, chunks received.
    int FramesEnviados() const { return FFramesEnviados; }
    int BlocosRecebidos() const { return FBlocosRecebidos; }

private:
    class TVistaAcao;
    class TVistaHub;
    friend class TVistaAcao;
    friend class TVistaHub;

    // The first time a phase begins; wakes the loop when what it waits for has come.
    void Marca(qint64& marca);
    void AbreHub(const QString& programacaoV3);
    // The road stopped on the way: the first reason is kept.
    void Para(const QString& motivo);
    // Runs the event loop until `pronto` holds, the road stops, or the time limit.
    std::optional<QString> Laco(int limiteMs, std::function<bool()> pronto);

    QTemporaryDir FBase;
    QTemporaryDir FPastaSim;
    QString FScript;
    qint64 FTamanhoScript = 0;
    qint64 FAtrasoUce = 0;
    TDmTravenix* FDm = nullptr;
    TOpcoesCatalogo FOpcoes;
    TSelecaoAtual FSelecaoEscolhida;
    TSelecaoAtual FSelecao;
    std::unique_ptr<TProcessoTarvikSim> FSim;
    std::unique_ptr<TVistaAcao> FVistaAcao;
    std::unique_ptr<TVistaHub> FVistaHub;
    std::unique_ptr<TListaDiagnosticos> FHistorico;
    // The hub goes before the action: the action owns the session the hub talks to.
    std::unique_ptr<TAcaoDiagnostico> FAcao;
    std::unique_ptr<TLogicaDiagnostico> FHub;
    int FLeiturasPacotes = 0;
    qint64 FLeituraPacotesMs = 0;
    int FFramesEnviados = 0;
    int FBlocosRecebidos = 0;
    QElapsedTimer FRelogio;
    TMarcasLancamento FMarcas;
    std::optional<QString> FParada;
    QEventLoop* FLaco = nullptr;
    std::function<bool()> FPronto;
};

} // namespace travenix::bench
