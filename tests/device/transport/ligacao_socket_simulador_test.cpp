/*
 * Tests TLigacaoSocketSimulador, which relays bytes between a TCanoBluetooth and a Unix stream
 * socket at a given path. SimuladorEco listens on a socket in a temporary folder with its own
 * thread. It answers the first chunk of each connection with "<" plus that chunk and then closes.
 * So a second exchange only succeeds if the relay reopens the dropped link, and the connection
 * count confirms it. With nobody listening, sending still reports success and nothing ever comes
 * back.
 */
#include "device/transport/ligacao_socket_simulador.h"

#include <QTemporaryDir>
#include <atomic>
#include <cstring>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

using namespace travenix;

namespace {

// A stand-in for the simulator's socket: answers every chunk with "<" + chunk, and counts
// the connections it took.
class SimuladorEco {
public:
    explicit SimuladorEco(const QString& caminho) {
        FServidor = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un endereco{};
        endereco.sun_family = AF_UNIX;
        // The address is zeroed first and the copy leaves the last byte alone, so a path that is
        // too long still ends in a terminating zero.
        std::strncpy(endereco.sun_path, caminho.toLocal8Bit().constData(),
                     sizeof(endereco.sun_path) - 1);
        ::bind(FServidor, reinterpret_cast<sockaddr*>(&endereco), sizeof(endereco));
        ::listen(FServidor, 4);
        // accept blocks, so the server loop runs on its own thread while the test drives the PC
        // side.
        FThread = std::thread([this] { Serve(); });
    }
    // Shutting down the listening socket makes the blocked accept fail, so Serve returns and join
    // can finish.
    ~SimuladorEco() {
        ::shutdown(FServidor, SHUT_RDWR);
        ::close(FServidor);
        FThread.join();
    }
    int Conexoes() const { return FConexoes; }

private:
    void Serve() {
        for (;;) {
            const int cliente = ::accept(FServidor, nullptr, nullptr);
            if (cliente < 0)
                return;
            ++FConexoes;
            char bloco[256];
            // Only one recv is taken per connection, at most 256 bytes, and the reply echoes just
            // that chunk.
            const ssize_t n = ::recv(cliente, bloco, sizeof(bloco), 0);
            if (n > 0) {
                const std::string resposta = "<" + std::string(bloco, static_cast<size_t>(n));
                ::send(cliente, resposta.data(), resposta.size(), MSG_NOSIGNAL);
            }
            ::close(cliente); // one exchange per link: the next one must reopen
        }
    }

    int FServidor = -1;
    std::thread FThread;
    // Atomic because the server thread increments it while the test thread reads it.
    std::atomic<int> FConexoes{0};
};

// Polls up to 50 times at 100 ms each, about five seconds, and stops at the first chunk that
// brings anything.
QByteArray EsperaResposta(TCanoBluetooth& cano) {
    QByteArray recebido;
    for (int i = 0; i < 50 && recebido.isEmpty(); ++i)
        recebido += cano.RecebeDoDispositivo(100);
    return recebido;
}

TEST(LigacaoSocketSimulador, BytesCrossToTheSimulatorAndBackAndADroppedLinkReopens) {
    QTemporaryDir temp;
    const QString caminho = temp.path() + "/bt.sock";
    SimuladorEco simulador(caminho);
    auto cano = std::make_shared<TCanoBluetooth>();
    TLigacaoSocketSimulador ligacao(cano, caminho);

    ASSERT_TRUE(cano->EnviaAoDispositivo("80"));
    EXPECT_EQ(EsperaResposta(*cano), QByteArray("<80"));

    // The stand-in closed its end; the next bytes open a fresh link.
    ASSERT_TRUE(cano->EnviaAoDispositivo("72"));
    EXPECT_EQ(EsperaResposta(*cano), QByteArray("<72"));
    // One connection per exchange: the second chunk went over a newly opened link.
    EXPECT_EQ(simulador.Conexoes(), 2);
}

TEST(LigacaoSocketSimulador, WithoutSimulatorThePcHearsNothing) {
    QTemporaryDir temp;
    auto cano = std::make_shared<TCanoBluetooth>();
    TLigacaoSocketSimulador ligacao(cano, temp.path() + "/ninguem.sock");
    // Sending succeeds even though no simulator socket exists at the path.
    EXPECT_TRUE(cano->EnviaAoDispositivo("80"));
    EXPECT_TRUE(cano->RecebeDoDispositivo(50).isEmpty());
}

} // namespace
