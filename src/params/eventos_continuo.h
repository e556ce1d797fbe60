#pragma once

#include "common/eventos.h"
#include "launch/logica_diagnostico.h"
#include "params/vista_continuo.h"

namespace travenix {

// The device events a live-parameter screen takes over while it reads: continuous reading
// started, the device's messages and their answers, and the keep-alive pause. The parameter
// screen and the graph screen hook the same way; only their trace names differ.
class TEventosContinuo {
public:
    // ATela names the screen in the trace ("TfrmParamVersao2", "TfrmParamGrafico").
    TEventosContinuo(const TAmbienteDiagnostico& AAmbiente, TVistaContinuo& AVista, QString ATela);
    ~TEventosContinuo();
    TEventosContinuo(const TEventosContinuo&) = delete;
    TEventosContinuo& operator=(const TEventosContinuo&) = delete;

    // Takes the events over; AEmContinuo runs when the device reports continuous reading.
    void Liga(TNotifyEvent AEmContinuo);
    // Lets go of them (once; the session is not touched afterwards).
    void Desliga();
    // The device asked to stop the keep-alive: long silences are fine meanwhile.
    bool StopKeepAlive() const { return FStopKeepAlive; }

private:
    TClass_Tarvik& Tarvik() const { return FAmb.Diag.Tarvik(); }
    void OnMostraMsgUsuario(int ATextoID, int ABtn1ID, int ABtn2ID, const QString& ATextoExtra);

    const TAmbienteDiagnostico& FAmb;
    TVistaContinuo& FVista;
    QString FTela;
    bool FLigados = false;
    bool FStopKeepAlive = false;
};

} // namespace travenix
