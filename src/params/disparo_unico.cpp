/*
 * Keeps one fixed-interval timer per delay, made by the factory on first use. The timer is
 * switched off inside its own tick before FTick runs, so each start fires exactly once.
 */
#include "params/disparo_unico.h"

namespace travenix {

TDisparoUnico::TDisparoUnico(TFabricaTemporizador AFabrica, std::function<void()> ATick)
    : FFabrica(std::move(AFabrica)), FTick(std::move(ATick)) {}

void TDisparoUnico::Dispara(int AMs) {
    Desliga();
    // operator[] inserts an empty slot for a new delay, which the factory then fills.
    std::unique_ptr<ITemporizador>& timer = FTimers[AMs];
    if (!timer)
        timer = FFabrica(AMs, [this, AMs] {
            FTimers[AMs]->Desliga();
            FTick();
        });
    timer->Liga();
}

void TDisparoUnico::Desliga() {
    for (auto& [ms, timer] : FTimers)
        timer->Desliga();
}

} // namespace travenix
