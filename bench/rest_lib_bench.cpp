// The web service client against the local cloud service in the same process, on a fresh data
// folder seeded with the demo: one plain GET and one record GET, each a whole round trip (a
// new connection each time, as every call makes one), and the median of the round trips.
#include "cloud/rest/chamadas_empresa.h"
#include "cloud/rest/chamadas_login.h"
#include "cloud/rest/raizes.h"
#include "servidor_nuvem.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <functional>
#include <vector>

using namespace travenix;

namespace {

// Times chamada (true when the service answered as expected) once per iteration on a service
// of its own, and reports the median round trip.
void MedeVoltas(benchmark::State& state,
                const std::function<bool(const TClass_RestLib&)>& chamada) {
    QTemporaryDir dados;
    TServidorNuvem servidor(dados.path());
    servidor.Escuta();
    qputenv("TRAVENIX_SERVICE_HOST", servidor.Endereco().toUtf8());
    TClass_RestLib rest;
    std::vector<double> voltasMs;
    for (auto _ : state) {
        QElapsedTimer relogio;
        relogio.start();
        const bool respondeu = chamada(rest);
        voltasMs.push_back(relogio.nsecsElapsed() / 1e6);
        if (!respondeu) {
            state.SkipWithError("the service did not answer");
            break;
        }
    }
    qunsetenv("TRAVENIX_SERVICE_HOST");
    if (voltasMs.empty())
        return;
    std::nth_element(voltasMs.begin(), voltasMs.begin() + voltasMs.size() / 2, voltasMs.end());
    state.counters["mediana_ms"] = benchmark::Counter(voltasMs[voltasMs.size() / 2]);
}

void BM_GetServidorOnline(benchmark::State& state) {
    MedeVoltas(state,
               [](const TClass_RestLib& rest) { return ServidorOnline(rest, RaizServico()); });
}
BENCHMARK(BM_GetServidorOnline)->Unit(benchmark::kMicrosecond)->Iterations(500)->UseRealTime();

void BM_GetEmpresa(benchmark::State& state) {
    MedeVoltas(state, [](const TClass_RestLib& rest) {
        return GetEmpresa(rest, QStringLiteral("mecanico@demo.travenix")).has_value();
    });
}
BENCHMARK(BM_GetEmpresa)->Unit(benchmark::kMicrosecond)->Iterations(500)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
