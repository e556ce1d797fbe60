/*
 * A two-way byte buffer guarded by one mutex. Bytes bound for the PC accumulate in FParaPc and
 * wake RecebeDoDispositivo through the condition variable. Bytes bound for the device go straight
 * to the handler or accumulate in FParaDispositivo. Fecha marks the link down, drops any pending
 * PC-bound bytes and wakes waiters; Reabre only clears the flag.
 */
#include "device/transport/cano_bluetooth.h"

#include <chrono>

namespace travenix {

void TCanoBluetooth::SetAoReceberDoPc(TAoReceber aoReceber) {
    std::lock_guard trava(FTrava);
    FAoReceber = std::move(aoReceber);
}

void TCanoBluetooth::EnviaAoPc(const QByteArray& bytes) {
    {
        std::lock_guard trava(FTrava);
        if (FFechado)
            return;
        FParaPc += bytes;
    }
    // The notification comes after unlocking, so a woken reader does not block again on the mutex.
    FChegou.notify_all();
}

QByteArray TCanoBluetooth::TomaRecebidosDoPc() {
    std::lock_guard trava(FTrava);
    return std::exchange(FParaDispositivo, {});
}

bool TCanoBluetooth::EnviaAoDispositivo(const QByteArray& bytes) {
    TAoReceber aoReceber;
    {
        std::lock_guard trava(FTrava);
        if (FFechado)
            return false;
        // The handler is copied under the lock, so a concurrent SetAoReceberDoPc cannot swap it
        // during the call.
        aoReceber = FAoReceber;
        if (!aoReceber)
            FParaDispositivo += bytes;
    }
    // Outside the lock: the device usually answers at once through EnviaAoPc.
    if (aoReceber)
        aoReceber(bytes);
    return true;
}

QByteArray TCanoBluetooth::RecebeDoDispositivo(int esperaMs) {
    std::unique_lock trava(FTrava);
    // The predicate absorbs spurious wakeups, and every accumulated byte is returned in one block.
    FChegou.wait_for(trava, std::chrono::milliseconds(esperaMs),
                     [this] { return FFechado || !FParaPc.isEmpty(); });
    if (FFechado)
        return {};
    return std::exchange(FParaPc, {});
}

void TCanoBluetooth::Fecha() {
    {
        std::lock_guard trava(FTrava);
        FFechado = true;
        FParaPc.clear();
    }
    FChegou.notify_all();
}

void TCanoBluetooth::Reabre() {
    std::lock_guard trava(FTrava);
    FFechado = false;
}

bool TCanoBluetooth::Fechado() const {
    std::lock_guard trava(FTrava);
    return FFechado;
}

} // namespace travenix
