/*
 * Supplies the default clock: steady_clock milliseconds, which do not jump when the wall clock is
 * set.
 */
#include "device/protocol/relogio_ms.h"

#include <chrono>

namespace travenix {

TRelogioMs RelogioMonotonico() {
    return [] {
        using namespace std::chrono;
        return static_cast<qint64>(
            duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
    };
}

} // namespace travenix
