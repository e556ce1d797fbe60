// One plain GET of the web service client against a service on loopback in the same process:
// the client's whole round trip (a new connection each time, as every call makes one) and the
// median of the round trips.
#include "cloud/rest/rest_lib.h"
#include "cloud/servico_falso.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <vector>

using namespace travenix;

namespace {

void BM_GetServidorOnline(benchmark::State& state) {
    teste::TServicoFalso servico;
    servico.Responde("/norvia/metodos/ReverseString/ServidorOnline",
                     teste::TRespostaFalsa{200, R"({"result":["enilnOrodivreS"]})", {}, false});
    const QString raiz = servico.Host() + QStringLiteral("/norvia/metodos/");
    TClass_RestLib rest;
    std::vector<double> voltasMs;
    for (auto _ : state) {
        QElapsedTimer relogio;
        relogio.start();
        const QString resposta =
            rest.GetResponseAsString(raiz, QStringLiteral("ReverseString/ServidorOnline"));
        voltasMs.push_back(relogio.nsecsElapsed() / 1e6);
        if (resposta != QStringLiteral(R"({"result":["enilnOrodivreS"]})")) {
            state.SkipWithError("the service did not answer");
            return;
        }
    }
    std::nth_element(voltasMs.begin(), voltasMs.begin() + voltasMs.size() / 2, voltasMs.end());
    state.counters["mediana_ms"] = benchmark::Counter(voltasMs[voltasMs.size() / 2]);
}
BENCHMARK(BM_GetServidorOnline)->Unit(benchmark::kMicrosecond)->Iterations(500)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
