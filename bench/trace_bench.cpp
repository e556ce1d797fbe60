// How many trace lines per second the debug trace sustains while on: each line goes to
// memory and, in one write, to the streaming file.
#include "trace/debug.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace travenix;

static void BM_DebugText(benchmark::State& state) {
    QTemporaryDir temp;
    TContextoPrograma contexto;
    contexto.PastaLogs = temp.path() + u'/';
    contexto.DebugAtivo = true;
    TDebugPrograma debug(contexto);
    const QString linha = QStringLiteral("< 0B 35 00 01 0C 1A 0B B8 00 00 00 FE 6A");
    int linhasDesdeSave = 0;
    for (auto _ : state) {
        debug.Text(linha);
        // A diagnosis saves its trace at its end; keep memory bounded like a long session.
        if (++linhasDesdeSave == 100000) {
            state.PauseTiming();
            debug.Save(QStringLiteral("Bench"));
            linhasDesdeSave = 0;
            state.ResumeTiming();
        }
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DebugText)->Unit(benchmark::kMicrosecond);

static void BM_DebugTextOff(benchmark::State& state) {
    TContextoPrograma contexto;
    TDebugPrograma debug(contexto);
    const QString linha = QStringLiteral("< 0B 35 00 01 0C 1A 0B B8 00 00 00 FE 6A");
    for (auto _ : state)
        debug.Text(linha);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DebugTextOff);

BENCHMARK_MAIN();
