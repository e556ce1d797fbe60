/*
 * Counts values in a sliding window: Registra queues each nonzero batch with its time into a
 * running sum, records at or before now minus the window drop out, and Taxa scales the sum to one
 * second.
 */
#include "params/medidor_taxa.h"

#include <algorithm>

namespace travenix {

// At least 1 ms, so Taxa never divides by zero.
TMedidorTaxa::TMedidorTaxa(qint64 AJanelaMs) : FJanelaMs(std::max<qint64>(AJanelaMs, 1)) {}

void TMedidorTaxa::Registra(qint64 AAgoraMs, quint64 AQtd) {
    if (AQtd == 0)
        return;
    FRegistros.emplace_back(AAgoraMs, AQtd);
    FSoma += AQtd;
    Descarta(AAgoraMs);
}

double TMedidorTaxa::Taxa(qint64 AAgoraMs) {
    Descarta(AAgoraMs);
    return static_cast<double>(FSoma) * 1000.0 / static_cast<double>(FJanelaMs);
}

void TMedidorTaxa::Limpa() {
    FRegistros.clear();
    FSoma = 0;
}

void TMedidorTaxa::Descarta(qint64 AAgoraMs) {
    while (!FRegistros.empty() && FRegistros.front().first <= AAgoraMs - FJanelaMs) {
        FSoma -= FRegistros.front().second;
        FRegistros.pop_front();
    }
}

} // namespace travenix
