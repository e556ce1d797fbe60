// The diagnosis hub idle once the vehicle link is up, over a pty to tarvik-sim: its link
// watch and keep-alive checks for 20 s of real time, as the process's CPU share of one core.
#include "roteiro_diagnostico_pty.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <sys/resource.h>

using namespace travenix;
using namespace travenix::bench;

namespace {

constexpr int OciosoMs = 20000;

double CpuProcessoS() {
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return static_cast<double>(uso.ru_utime.tv_sec + uso.ru_stime.tv_sec) +
           static_cast<double>(uso.ru_utime.tv_usec + uso.ru_stime.tv_usec) / 1e6;
}

TRoteiroDiagnosticoPty& Roteiro() {
    static TRoteiroDiagnosticoPty roteiro;
    return roteiro;
}

void BM_HubOcioso20s(benchmark::State& state) {
    TRoteiroDiagnosticoPty& roteiro = Roteiro();
    for (auto _ : state) {
        if (const auto erro = roteiro.LancaAteComunicar()) {
            roteiro.Encerra();
            state.SkipWithError(erro->toStdString().c_str());
            return;
        }
        const int enviados = roteiro.FramesEnviados();
        const int recebidos = roteiro.BlocosRecebidos();
        const double cpuAntes = CpuProcessoS();
        QElapsedTimer relogio;
        relogio.start();
        const std::optional<QString> erro = roteiro.Roda(OciosoMs);
        const double real = static_cast<double>(relogio.nsecsElapsed()) / 1e9;
        const double cpu = CpuProcessoS() - cpuAntes;
        // The watch at work: without traffic the share would measure a hub that stopped.
        const int framesEnviados = roteiro.FramesEnviados() - enviados;
        const int blocosRecebidos = roteiro.BlocosRecebidos() - recebidos;
        roteiro.Encerra();
        if (erro) {
            state.SkipWithError(erro->toStdString().c_str());
            return;
        }
        state.SetIterationTime(real);
        state.counters["cpu_pct"] = 100 * cpu / real;
        state.counters["frames_enviados"] = framesEnviados;
        state.counters["blocos_recebidos"] = blocosRecebidos;
    }
}
BENCHMARK(BM_HubOcioso20s)
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->UseManualTime();

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv); // the demo generator draws pictures
    benchmark::Initialize(&argc, argv);
    if (const auto erro = Roteiro().Prepara()) {
        std::fprintf(stderr, "hub_ocioso_bench: %s\n", qPrintable(*erro));
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
