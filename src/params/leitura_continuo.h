#pragma once

#include "launch/logica_diagnostico.h"
#include "params/gravador_amostras.h"
#include "params/medidor_taxa.h"
#include "params/vista_continuo.h"

namespace travenix {

// What a live-parameter screen reads: tells fresh values apart, measures how many arrive per
// second (shown when it changes), and hands every value taken to the recording while one
// runs.
class TLeituraContinuo {
public:
    TLeituraContinuo(const TAmbienteDiagnostico& AAmbiente, TVistaContinuo& AVista);
    // Lets go of the session's value hook when it holds it.
    ~TLeituraContinuo();
    TLeituraContinuo(const TLeituraContinuo&) = delete;
    TLeituraContinuo& operator=(const TLeituraContinuo&) = delete;

    // Counting starts afresh from the values received so far.
    void Inicia();
    // Reads; false (after tracing AOnde + ": " + the error) when the link failed.
    bool Le(const QString& AOnde);
    // Values arrived since the last call.
    bool TomaValoresNovos() { return std::exchange(FValoresNovos, false); }
    void DescartaValoresNovos() { FValoresNovos = false; }
    // When the last fresh value came (the start, before any).
    qint64 UltimoValorMs() const { return FUltimoValorMs; }

    // The recording that gets every value the session takes from now on (also those that
    // arrive while a command waits for its answer); nullptr: none. The session holds one
    // hook: a screen that takes the recording over hands it back by setting it again.
    void SetGravador(TGravadorAmostras* AGravador);
    TGravadorAmostras* Gravador() const { return FGravador; }

private:
    const TAmbienteDiagnostico& FAmb;
    TVistaContinuo& FVista;
    TMedidorTaxa FMedidor;
    // The session's count of values received, as last read: a change means fresh data.
    quint64 FValoresLidos = 0;
    bool FValoresNovos = false;
    qint64 FUltimoValorMs = 0;
    int FTaxaMostrada = -1;
    TGravadorAmostras* FGravador = nullptr;
};

} // namespace travenix
