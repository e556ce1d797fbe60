// From the selection screen's diagnosis action to the vehicle link up, with the script already
// on the device, over a pty to tarvik-sim on the demo catalogue: the time of each phase, and
// what is left of the total once the waits the road prescribes and the simulated device's
// own delays are taken out.
#include "roteiro_diagnostico_pty.h"

#include <QGuiApplication>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <vector>

using namespace travenix;
using namespace travenix::bench;

namespace {

// The simulated device's delays (tools/tarvik-sim/tarvik_simulator.cpp).
constexpr qint64 ResetSimuladorMs = 150;
constexpr qint64 CargaBaseSimuladorMs = 150;
constexpr qint64 CargaBytesPorMs = 2000;
// The hub's timers and waits (src/launch/logica_diagnostico.cpp).
constexpr qint64 IniciaDownloadMs = 200;
constexpr qint64 EsperaAntesDoModeloMs = 1000;
constexpr qint64 VigiaLinkMs = 500;

struct TEsperaPrescrita {
    const char* Nome;
    qint64 Ms;
};

// Every wait on the road that is there by design, not by our cost.
std::vector<TEsperaPrescrita> EsperasPrescritas(const TRoteiroDiagnosticoPty& roteiro) {
    // The link-up frame waits in the port until the link watch's first tick reads it: the
    // control unit's delay runs inside that tick, and a longer one costs whole ticks.
    const qint64 voltas =
        std::max<qint64>(1, (roteiro.AtrasoUce() + VigiaLinkMs - 1) / VigiaLinkMs);
    return {
        {"pre-load reset (device busy)", ResetSimuladorMs},
        {"hub start timer tmrIniciaDownload", IniciaDownloadMs},
        {"hub preparation reset (device busy)", ResetSimuladorMs},
        {"script load on the device (150 ms + size/2000)",
         CargaBaseSimuladorMs + roteiro.TamanhoScript() / CargaBytesPorMs},
        {"wait before the model programming", EsperaAntesDoModeloMs},
        {"link watch tmrConexaoAtiva ticks until the link-up frame is read (covers uce.atraso_ms)",
         voltas * VigiaLinkMs},
    };
}

TRoteiroDiagnosticoPty& Roteiro() {
    static TRoteiroDiagnosticoPty roteiro;
    return roteiro;
}

void BM_LancamentoAteComunicar(benchmark::State& state) {
    TRoteiroDiagnosticoPty& roteiro = Roteiro();
    qint64 esperas = 0;
    for (const TEsperaPrescrita& espera : EsperasPrescritas(roteiro))
        esperas += espera.Ms;
    for (auto _ : state) {
        const std::optional<QString> erro = roteiro.LancaAteComunicar();
        const TMarcasLancamento m = roteiro.Marcas();
        const qint64 leituraPacotes = roteiro.LeituraPacotesMs();
        roteiro.Encerra();
        if (erro) {
            state.SkipWithError(erro->toStdString().c_str());
            return;
        }
        state.SetIterationTime(static_cast<double>(m.Comunicou) / 1000.0);
        state.counters["1_conexao_ms"] = static_cast<double>(m.PreCarga);
        state.counters["2_pre_carga_ms"] = static_cast<double>(m.Adaptador - m.PreCarga);
        state.counters["3_adaptador_ms"] = static_cast<double>(m.Script - m.Adaptador);
        state.counters["4_script_ms"] = static_cast<double>(m.Hub - m.Script);
        state.counters["5_carga_hub_ms"] = static_cast<double>(m.HubPronto - m.Hub);
        state.counters["6_tmr_download_ms"] = static_cast<double>(m.Preparacao - m.HubPronto);
        state.counters["7_preparacao_ms"] = static_cast<double>(m.Pergunta - m.Preparacao);
        state.counters["8_pergunta_ms"] = static_cast<double>(m.Comunicacao - m.Pergunta);
        state.counters["9_comunicacao_ms"] = static_cast<double>(m.Comunicou - m.Comunicacao);
        state.counters["total_ms"] = static_cast<double>(m.Comunicou);
        state.counters["esperas_ms"] = static_cast<double>(esperas);
        state.counters["resto_ms"] = static_cast<double>(m.Comunicou - esperas);
        state.counters["lista_pacotes_ms"] = static_cast<double>(leituraPacotes);
    }
}
BENCHMARK(BM_LancamentoAteComunicar)
    ->Unit(benchmark::kMillisecond)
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
        std::fprintf(stderr, "lancamento_bench: %s\n", qPrintable(*erro));
        return 1;
    }
    std::fprintf(stderr, "waits taken out of the total:\n");
    for (const TEsperaPrescrita& espera : EsperasPrescritas(Roteiro()))
        std::fprintf(stderr, "  %5lld ms  %s\n", static_cast<long long>(espera.Ms), espera.Nome);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
