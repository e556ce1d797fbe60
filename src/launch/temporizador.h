#pragma once

#include <functional>
#include <memory>

namespace travenix {

// A screen timer the logic switches on and off: it ticks every interval until switched off
// (a one-shot timer switches itself off in its tick). Switching on restarts the interval.
// The screens use QTimer; tests run virtual ones on the device simulator's clock.
class ITemporizador {
public:
    virtual ~ITemporizador() = default;
    virtual void Liga() = 0;
    virtual void Desliga() = 0;
    virtual bool Ligado() const = 0;
    virtual int Intervalo() const = 0;
};

using TFabricaTemporizador =
    std::function<std::unique_ptr<ITemporizador>(int AIntervaloMs, std::function<void()> ATick)>;

// Timers on QTimer, ticking in the thread's event loop.
TFabricaTemporizador FabricaTemporizadorQt();

// Lets time pass inside a step (the hub's wait before the model, the Bluetooth connection
// wait): real sleeps in the program, the simulator's clock in tests.
using TEsperaMs = std::function<void(int AMs)>;

} // namespace travenix
