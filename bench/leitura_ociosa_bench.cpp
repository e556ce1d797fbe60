// Waiting costs no core: the command engine polls LerFrame in a tight loop while it waits
// for an answer. Over a real pseudo-terminal that never sends anything, 5 s of polling must
// use well under 5 % of one core (user + system time of the process).
#include "device/transport/tarvik_conexao.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <unistd.h>

using namespace travenix;

namespace {

struct TempoCpu {
    double Usuario = 0;
    double Sistema = 0;
};

TempoCpu TempoCpuProcesso() {
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    const auto segundos = [](const timeval& t) {
        return t.tv_sec + t.tv_usec / 1e6;
    };
    return {segundos(uso.ru_utime), segundos(uso.ru_stime)};
}

void BM_LeituraOciosaSerial(benchmark::State& state) {
    const int mestre = posix_openpt(O_RDWR | O_NOCTTY);
    if (mestre < 0 || grantpt(mestre) != 0 || unlockpt(mestre) != 0) {
        state.SkipWithError("no pty");
        return;
    }
    TClass_TarvikConexao conexao;
    conexao.Conectar(QString::fromLocal8Bit(ptsname(mestre)), tcUSB);
    if (!conexao.Conectado()) {
        state.SkipWithError("port did not open");
        return;
    }
    const qint64 esperaMs = state.range(0);
    TempoCpu uso;
    qint64 leituras = 0;
    for (auto _ : state) {
        const TempoCpu antes = TempoCpuProcesso();
        QElapsedTimer relogio;
        relogio.start();
        QString erro;
        while (relogio.elapsed() < esperaMs) {
            conexao.LerFrame(erro);
            ++leituras;
        }
        const TempoCpu depois = TempoCpuProcesso();
        const double segundos = relogio.elapsed() / 1000.0;
        uso = {(depois.Usuario - antes.Usuario) / segundos,
               (depois.Sistema - antes.Sistema) / segundos};
    }
    state.counters["cpu_percent"] = 100 * (uso.Usuario + uso.Sistema);
    state.counters["user_percent"] = 100 * uso.Usuario;
    state.counters["sys_percent"] = 100 * uso.Sistema;
    state.counters["reads_per_s"] = leituras * 1000.0 / esperaMs;
    ::close(mestre);
}
BENCHMARK(BM_LeituraOciosaSerial)
    ->Arg(5000)
    ->ArgName("ms")
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv) {
    // The simulated radio keeps the real one out of a measurement about the serial port.
    qputenv("TRAVENIX_BLUETOOTH", "sim");
    QCoreApplication aplicacao(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
