/*
 * Drives the wait for a device to leave continuous reading. Inicia sends the stop and stamps the
 * start. The caller then reads and calls Passo repeatedly, and Passo answers done, wait or loss.
 */
#include "params/espera_fim_continuo.h"

#include "trace/debug.h"

namespace travenix {

namespace {

// Silence (seconds) after which continuous reading counts as ended.
constexpr int SilencioFimContinuoSeg = 1;
// Measured from Inicia on the environment's clock: the resend happens once, then the loss follows.
constexpr qint64 EsperaReenvioParadaMs = 5000;
constexpr qint64 EsperaPerdaParadaMs = 10000;

} // namespace

TEsperaFimContinuo::TEsperaFimContinuo(const TAmbienteDiagnostico& AAmbiente, QString AOnde)
    : FAmb(AAmbiente), FOnde(std::move(AOnde)) {}

void TEsperaFimContinuo::EnviaParada() {
    // A failing stop is only traced; the wait still runs, and the 10 s limit ends it if the device
    // never stops.
    try {
        FAmb.Diag.FinalizaContinuo();
    } catch (const std::exception& e) {
        DebugText(QStringLiteral("FinalizaContinuo: ") + QString::fromUtf8(e.what()));
    }
}

void TEsperaFimContinuo::Inicia() {
    EnviaParada();
    FInicio = FAmb.Relogio();
    FParadaReenviada = false;
}

TEsperaFimContinuo::TPasso TEsperaFimContinuo::Passo() {
    TClass_Tarvik& t = FAmb.Diag.Tarvik();
    // Done needs both conditions: the device is out of continuous mode and its last command is
    // more than the one-second silence old.
    if (!t.EmContinuo() && t.TempoUltComando() > SilencioFimContinuoSeg)
        return epTerminou;
    const qint64 espera = FAmb.Relogio() - FInicio;
    if (espera >= EsperaPerdaParadaMs) {
        DebugText(FOnde + QStringLiteral(": o equipamento não parou a leitura contínua"));
        return epPerda;
    }
    if (espera >= EsperaReenvioParadaMs && !FParadaReenviada) {
        FParadaReenviada = true;
        DebugText(FOnde + QStringLiteral(": dados ainda chegando, parada reenviada"));
        EnviaParada();
    }
    return epAguarda;
}

} // namespace travenix
