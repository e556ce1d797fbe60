#pragma once

#include "tarvik_simulator.h"

#include <QElapsedTimer>
#include <atomic>
#include <mutex>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace travenix::teste {

// The device simulator serving the device's end of a link from a thread of its own, on a
// real-time clock: what the PC writes goes in, the device's answers come out. The PC side
// may then block in its own waits, as the program does.
class TSimuladorNoSocket {
public:
    // Takes the device's end over.
    explicit TSimuladorNoSocket(int ponta, TOpcoesSimulador opcoes = {})
        : FPonta(ponta), FSim(std::move(opcoes)), FServidor([this] { Serve(); }) {}
    ~TSimuladorNoSocket() {
        FParar = true;
        ::shutdown(FPonta, SHUT_RDWR); // a write stuck on a full link gives up
        FServidor.join();
        ::close(FPonta);
    }
    TSimuladorNoSocket(const TSimuladorNoSocket&) = delete;
    TSimuladorNoSocket& operator=(const TSimuladorNoSocket&) = delete;

    // Everything the PC has sent so far.
    QByteArray Recebidos() const {
        std::lock_guard trava(FTrava);
        return FRecebidos;
    }

private:
    void Serve() {
        QElapsedTimer relogio;
        relogio.start();
        FSim.PortaAberta();
        while (!FParar) {
            pollfd espera{FPonta, POLLIN, 0};
            if (::poll(&espera, 1, 1) > 0) {
                char bloco[4096];
                const ssize_t lidos = ::recv(FPonta, bloco, sizeof bloco, MSG_DONTWAIT);
                if (lidos <= 0)
                    return; // the PC closed its end
                const QByteArray bytes(bloco, static_cast<qsizetype>(lidos));
                {
                    std::lock_guard trava(FTrava);
                    FRecebidos += bytes;
                }
                FSim.Recebe(bytes);
            }
            FSim.AvancaPara(relogio.elapsed());
            const QByteArray saida = FSim.Retira();
            if (!saida.isEmpty())
                ::send(FPonta, saida.constData(), static_cast<size_t>(saida.size()), MSG_NOSIGNAL);
        }
    }

    const int FPonta;
    TarvikSimulator FSim;
    mutable std::mutex FTrava;
    QByteArray FRecebidos;
    std::atomic<bool> FParar{false};
    std::thread FServidor; // last: starts once everything it uses exists
};

} // namespace travenix::teste
