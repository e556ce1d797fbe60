#pragma once

#include "device/transport/bluetooth_backend.h"

namespace travenix {

// A client socket over a descriptor that is already connected (RFCOMM, or any stream
// socket). Everything happens on the calling thread and in the kernel: a read waits in
// poll(), a write returns only when every byte has left for the kernel. So a device wait
// never re-enters the event loop, and a broken link shows on the write that meets it.
class TSocketDescritor : public ISocketBluetooth {
public:
    static constexpr qsizetype MaxBytesLeitura = 16384;
    // How long a write may wait for room before the link counts as stuck.
    static constexpr int PrazoEscritaMs = 1000;

    // Takes the descriptor over; it is closed with this object.
    explicit TSocketDescritor(int ADescritor);
    ~TSocketDescritor() override;
    TSocketDescritor(const TSocketDescritor&) = delete;
    TSocketDescritor& operator=(const TSocketDescritor&) = delete;

    // Connected from the start: nothing to do.
    void Conecta() override {}
    // Until the peer closes or the link fails.
    bool Conectado() const override { return !FPerdido; }
    // Throws Falha unless every byte left within PrazoEscritaMs.
    void Envia(const QByteArray& ABytes) override;
    // What has arrived, waiting up to AEsperaMs when nothing has; throws Falha when the peer
    // closed or the link failed.
    QByteArray Recebe(int AEsperaMs) override;

private:
    [[noreturn]] void Perde(const QString& AMotivo);

    int FDescritor;
    bool FPerdido = false;
};

} // namespace travenix
