/*
 * Gives the screens ITemporizador on QTimer: the factory builds one timer per call, each
 * forwarding its QTimer's timeouts to the tick it was built with.
 */
#include "launch/temporizador.h"

#include <QTimer>

namespace travenix {

namespace {

class TTemporizadorQt : public ITemporizador {
public:
    TTemporizadorQt(int intervalo, std::function<void()> tick) : FTick(std::move(tick)) {
        FTimer.setInterval(intervalo);
        // The lambda captures this, so the timer must stay where it is; the factory heap-allocates
        // it, and destroying it destroys the QTimer and its connection.
        QObject::connect(&FTimer, &QTimer::timeout, [this] { FTick(); });
    }
    // QTimer::start on a running timer restarts it, so switching on again begins a fresh interval.
    void Liga() override { FTimer.start(); }
    void Desliga() override { FTimer.stop(); }
    bool Ligado() const override { return FTimer.isActive(); }
    int Intervalo() const override { return FTimer.interval(); }

private:
    QTimer FTimer;
    std::function<void()> FTick;
};

} // namespace

TFabricaTemporizador FabricaTemporizadorQt() {
    return [](int intervalo, std::function<void()> tick) -> std::unique_ptr<ITemporizador> {
        return std::make_unique<TTemporizadorQt>(intervalo, std::move(tick));
    };
}

} // namespace travenix
