#pragma once

#include "launch/logica_diagnostico.h"

namespace travenix {

// Ending continuous reading: the stop is sent and the screen waits, reading, until the device
// has left continuous reading and been silent for more than a second. A device should stop
// well within 5 s; one that keeps streaming gets the stop once more then, and at 10 s the link
// counts as lost (without the limit a streaming device would hold the screen forever).
class TEsperaFimContinuo {
public:
    enum TPasso { epAguarda, epTerminou, epPerda };

    // AOnde names the wait in the trace.
    TEsperaFimContinuo(const TAmbienteDiagnostico& AAmbiente, QString AOnde);

    // Sends the stop; the wait begins now.
    void Inicia();
    // One look, after reading what came: done, keep waiting, or the link is gone.
    TPasso Passo();

private:
    void EnviaParada();

    const TAmbienteDiagnostico& FAmb;
    QString FOnde;
    qint64 FInicio = 0;
    bool FParadaReenviada = false;
};

} // namespace travenix
