// The descriptor socket that carries the bytes of a Bluetooth link, over a socket pair.
#include "common/falha.h"
#include "device/transport/par_socket.h"
#include "device/transport/socket_descritor.h"
#include "support/qt_gtest.h"

#include <QElapsedTimer>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <thread>
#include <time.h>

using namespace travenix;

namespace {

// Measures only the CPU time of the calling thread, in milliseconds (seconds times 1000 plus
// nanoseconds over a million), so a test can tell sleeping in the kernel apart from busy polling.
qint64 TempoCpuDaThreadMs() {
    timespec agora{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &agora);
    return agora.tv_sec * 1000 + agora.tv_nsec / 1000000;
}

// Each test gets a fresh socket pair whose PC end is handed to the descriptor socket; the device
// end stays with the pair, to be written, read or closed by the test.
class SocketDescritorTest : public ::testing::Test {
protected:
    teste::TParSocket par;
    TSocketDescritor canal{par.EntregaPc()};
};

TEST_F(SocketDescritorTest, AnIdleReadSleepsForItsWaitWithoutRunningTheEventLoop) {
    ASSERT_TRUE(par.Valido());
    bool timerDisparou = false;
    // A zero-delay timer fires only if the Qt event loop runs, so its flag staying false proves
    // that Recebe waited without processing events.
    QTimer::singleShot(0, [&] { timerDisparou = true; });
    QElapsedTimer relogio;
    relogio.start();
    const qint64 cpuAntes = TempoCpuDaThreadMs();
    EXPECT_TRUE(canal.Recebe(200).isEmpty());
    // 199 instead of 200 allows for millisecond rounding in the elapsed timer.
    EXPECT_GE(relogio.elapsed(), 199);
    EXPECT_LT(TempoCpuDaThreadMs() - cpuAntes, 100); // asleep in the kernel, not spinning
    EXPECT_FALSE(timerDisparou);
    EXPECT_TRUE(canal.Conectado());
}

TEST_F(SocketDescritorTest, AReadReturnsAsSoonAsBytesArrive) {
    // The device writes from another thread after 50 ms while the PC blocks in Recebe; the read
    // must wake when the bytes arrive, well before its 5000 ms limit.
    std::thread dispositivo([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        par.EscreveDispositivo(QByteArray("\x02\x55\x32\xFF\x77", 5));
    });
    QElapsedTimer relogio;
    relogio.start();
    const QByteArray lidos = canal.Recebe(5000);
    dispositivo.join();
    EXPECT_EQ(lidos, QByteArray("\x02\x55\x32\xFF\x77", 5));
    EXPECT_LT(relogio.elapsed(), 2500);
}

TEST_F(SocketDescritorTest, WrittenBytesHaveLeftWhenTheWriteReturns) {
    canal.Envia(QByteArray("\x01\x76\xFF\x89", 4));
    EXPECT_EQ(par.LeDispositivo(), QByteArray("\x01\x76\xFF\x89", 4));
}

TEST_F(SocketDescritorTest, AWriteLargerThanTheKernelBufferWaitsForRoom) {
    // 4 << 20 is 4 MiB, more than the kernel buffer holds, so Envia has to wait while the reader
    // thread drains it.
    const QByteArray bloco(4 << 20, 'x');
    QByteArray recebidos;
    std::thread dispositivo([&] {
        QElapsedTimer relogio;
        relogio.start();
        // The reader gives up after 10 s, so a stalled write cannot hang the test.
        while (recebidos.size() < bloco.size() && relogio.elapsed() < 10000) {
            const QByteArray parte = par.LeDispositivo();
            if (parte.isEmpty())
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            recebidos += parte;
        }
    });
    canal.Envia(bloco);
    dispositivo.join();
    EXPECT_EQ(recebidos, bloco);
    EXPECT_TRUE(canal.Conectado());
}

TEST_F(SocketDescritorTest, AWriteThatFindsNoRoomFailsAtItsTimeLimit) {
    QElapsedTimer relogio;
    relogio.start();
    // 32 MiB with no reader fills the buffer, so the write must raise at its time limit and leave
    // the socket counted as disconnected.
    EXPECT_THROW(canal.Envia(QByteArray(32 << 20, 'x')), Falha); // the device never reads
    EXPECT_GE(relogio.elapsed(), TSocketDescritor::PrazoEscritaMs - 1);
    // The upper bound of ten time limits only catches a write that hangs far past its limit.
    EXPECT_LT(relogio.elapsed(), 10 * TSocketDescritor::PrazoEscritaMs);
    EXPECT_FALSE(canal.Conectado());
}

struct CasoLinkPerdido {
    const char* Nome;
    std::function<void(TSocketDescritor&)> Acao;
};

void PrintTo(const CasoLinkPerdido& caso, std::ostream* os) {
    *os << caso.Nome;
}

class LinkPerdidoTest : public ::testing::TestWithParam<CasoLinkPerdido> {};

// The device end is closed before any call; write and read must each raise Falha, and a second
// call must raise as well.
TEST_P(LinkPerdidoTest, FailsAndTheSocketCountsAsDisconnected) {
    teste::TParSocket par;
    TSocketDescritor canal(par.EntregaPc());
    par.FechaDispositivo();
    EXPECT_THROW(GetParam().Acao(canal), Falha);
    EXPECT_FALSE(canal.Conectado());
    EXPECT_THROW(GetParam().Acao(canal), Falha); // and stays so
}

INSTANTIATE_TEST_SUITE_P(SocketDescritor, LinkPerdidoTest,
                         ::testing::Values(CasoLinkPerdido{"Write",
                                                           [](TSocketDescritor& s) {
                                                               s.Envia(QByteArray("\x01", 1));
                                                           }},
                                           CasoLinkPerdido{"Read",
                                                           [](TSocketDescritor& s) {
                                                               s.Recebe(1000);
                                                           }}),
                         [](const ::testing::TestParamInfo<CasoLinkPerdido>& parametro) {
                             return parametro.param.Nome;
                         });

} // namespace
