#pragma once

#include <QByteArray>
#include <sys/socket.h>
#include <unistd.h>
#include <utility>

namespace travenix::teste {

// A connected pair of stream sockets standing for a Bluetooth link: the PC's end goes to the
// code under test, the test plays the device on the other. An end not handed over is closed
// here.
class TParSocket {
public:
    TParSocket() {
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, FPontas) != 0)
            FPontas[0] = FPontas[1] = -1;
    }
    ~TParSocket() {
        Fecha(FPontas[0]);
        Fecha(FPontas[1]);
    }
    TParSocket(const TParSocket&) = delete;
    TParSocket& operator=(const TParSocket&) = delete;

    bool Valido() const { return FPontas[0] >= 0 || FPontas[1] >= 0; }
    int EntregaPc() { return std::exchange(FPontas[0], -1); }
    int EntregaDispositivo() { return std::exchange(FPontas[1], -1); }

    // The device's side, without ever waiting.
    void EscreveDispositivo(const QByteArray& bytes) const {
        [[maybe_unused]] const ssize_t n =
            ::send(FPontas[1], bytes.constData(), static_cast<size_t>(bytes.size()), MSG_NOSIGNAL);
    }
    QByteArray LeDispositivo() const {
        QByteArray bytes(1 << 16, Qt::Uninitialized);
        const ssize_t n =
            ::recv(FPontas[1], bytes.data(), static_cast<size_t>(bytes.size()), MSG_DONTWAIT);
        bytes.truncate(n > 0 ? n : 0);
        return bytes;
    }
    // The device drops the link.
    void FechaDispositivo() { Fecha(FPontas[1]); }

private:
    static void Fecha(int& ponta) {
        if (ponta >= 0)
            ::close(std::exchange(ponta, -1));
    }

    int FPontas[2];
};

} // namespace travenix::teste
