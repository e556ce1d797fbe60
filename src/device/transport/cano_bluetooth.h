#pragma once

#include <QByteArray>
#include <condition_variable>
#include <functional>
#include <mutex>

namespace travenix {

// The byte pipe behind a simulated Bluetooth serial-port service: the PC's socket on one
// end, the simulated device on the other. Either end may run on its own thread.
class TCanoBluetooth {
public:
    using TAoReceber = std::function<void(const QByteArray& bytes)>;

    // Device end. Bytes from the PC go to the handler when one is set (on the sender's
    // thread), otherwise they wait for TomaRecebidosDoPc.
    void SetAoReceberDoPc(TAoReceber aoReceber);
    void EnviaAoPc(const QByteArray& bytes);
    QByteArray TomaRecebidosDoPc();

    // PC end. False when the link is down.
    bool EnviaAoDispositivo(const QByteArray& bytes);
    // Waits up to esperaMs for bytes; empty on time-out or when the link is down.
    QByteArray RecebeDoDispositivo(int esperaMs);

    // The link goes down (device switched off, out of range) or comes back.
    void Fecha();
    void Reabre();
    bool Fechado() const;

private:
    mutable std::mutex FTrava;
    std::condition_variable FChegou;
    QByteArray FParaPc;
    QByteArray FParaDispositivo;
    TAoReceber FAoReceber;
    bool FFechado = false;
};

} // namespace travenix
