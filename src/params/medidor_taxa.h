#pragma once

#include <QtGlobal>
#include <deque>
#include <utility>

namespace travenix {

// Values per second over the last second: the screens show how fast live data really
// arrives. Times are monotonic milliseconds.
class TMedidorTaxa {
public:
    explicit TMedidorTaxa(qint64 AJanelaMs = 1000);

    // AQtd values arrived at AAgoraMs.
    void Registra(qint64 AAgoraMs, quint64 AQtd);
    // The values of the last window, scaled to one second.
    double Taxa(qint64 AAgoraMs);
    void Limpa();

private:
    void Descarta(qint64 AAgoraMs);

    qint64 FJanelaMs;
    std::deque<std::pair<qint64, quint64>> FRegistros;
    quint64 FSoma = 0;
};

} // namespace travenix
