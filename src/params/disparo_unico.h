#pragma once

#include "launch/temporizador.h"

#include <functional>
#include <map>
#include <memory>

namespace travenix {

// A one-shot timer whose delay is chosen at each start (the graph's reading and plotting back
// off from 1 to 25 or 100 ms). The factory's timers have a fixed interval, so one is kept per
// delay in use; at most one of them is on.
class TDisparoUnico {
public:
    TDisparoUnico(TFabricaTemporizador AFabrica, std::function<void()> ATick);

    // Fires once, AMs from now; an earlier start is forgotten.
    void Dispara(int AMs);
    void Desliga();

private:
    TFabricaTemporizador FFabrica;
    std::function<void()> FTick;
    std::map<int, std::unique_ptr<ITemporizador>> FTimers;
};

} // namespace travenix
