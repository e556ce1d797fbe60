#pragma once

// The road to continuous reading over a real pty, shared by the live-parameter benchmarks:
// tarvik-sim with a scenario of many parameters at a fixed frame rate, a diagnosis session on
// the program's serial connection with the vehicle link up, and the session's parameter list
// filled as the catalogue would. Every value the device sends is its own clock in
// milliseconds, so a value tells when it left the device.
#include "database/dm_travenix.h"
#include "diagnosis/session/diag_tarvik.h"
#include "diagnosis/session/lista_diagnosticos.h"
#include "launch/logica_diagnostico.h"
#include "params/gravador_amostras.h"
#include "processo_tarvik_sim.h"
#include "rele_pty.h"
#include "selection/selecao_atual.h"

#include <QJsonObject>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <optional>

namespace travenix::bench {

class TContinuoPty {
public:
    TContinuoPty();
    ~TContinuoPty();
    TContinuoPty(const TContinuoPty&) = delete;
    TContinuoPty& operator=(const TContinuoPty&) = delete;

    // The device with `qtdParametros` parameters streaming `taxa` data frames a second once
    // continuous reading starts, the session connected, the link up, and the parameters
    // (ids 1 to qtdParametros, with limits, selected for the list) in the session; the reason
    // when it could not. The scenario holds `extras` besides (actuators, say); with `rele`
    // the session reaches the device through it.
    std::optional<QString> Inicia(int qtdParametros, int taxa, const QJsonObject& extras = {},
                                  TRelePty* rele = nullptr);
    // Finds where the device's clock stands on ours: continuous reading for `ids`, read as
    // fast as the port allows for a second, then ended. With the link up and nothing else
    // reading.
    std::optional<QString> CalibraRelogio(const TArrayInteiro& ids);
    // Our monotonic milliseconds at which the device sent the value it stamped `carimbo`.
    double EnvioMs(double carimbo) const { return carimbo + FDesvioMs; }
    // From now on every value of `ids` is written to a CSV file as it comes in.
    void Grava(const TArrayInteiro& ids);
    // What the recording wrote to its file so far (0 when not recording).
    qint64 BytesGravados() const;

    // Runs the event loop for `ms`, or until `pronto` holds (false when it did not).
    bool Roda(int ms, const std::function<bool()>& pronto = {});
    // Monotonic milliseconds, the clock of the session and the screens.
    static qint64 Agora();

    TClassDiagTarvik& Diag() { return *FDiag; }
    // What a screen of the diagnosis is given. No database is open: the device sends no
    // message for the screens to look up.
    const TAmbienteDiagnostico& Ambiente() const { return *FAmbiente; }
    // Values the session took since it connected.
    quint64 ValoresRecebidos() const { return FDiag->QtdValoresRecebidos(); }

private:
    void Registra();

    QTemporaryDir FPasta;
    std::unique_ptr<TProcessoTarvikSim> FSim;
    std::unique_ptr<TClassDiagTarvik> FDiag;
    TDmTravenix FDm;
    TSelecaoAtual FSelecao;
    TListaDiagnosticos FHistorico{TTipoListaDiagnostico::ldUltimosSistemas};
    std::unique_ptr<TAmbienteDiagnostico> FAmbiente;
    double FDesvioMs = 0;
    std::unique_ptr<TGravadorAmostras> FGravador;
    QList<TClassParametro*> FGravados;
    QList<HexaString> FUltimosGravados;
};

} // namespace travenix::bench
