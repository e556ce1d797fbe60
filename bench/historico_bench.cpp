// The history file of the last tested systems is written after every diagnosis and read when
// the selection screen opens: 20 records, here each with 20 faults (the store's key lookups
// are linear, so fault-heavy records are the costly case).
#include "diagnosis/session/lista_diagnosticos.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace travenix;

// Builds MaxDiagnosticosArquivo records, each holding `falhas` faults, so both benchmarks save and
// load the same shape of history.
static void Preenche(TListaDiagnosticos& lista, int falhas) {
    for (int n = 0; n < TListaDiagnosticos::MaxDiagnosticosArquivo; ++n) {
        // Only the second argument changes between records, so each record differs by n.
        auto diag = std::make_unique<TClassDiagnostico>(123456, n, 3, QStringLiteral("2.1.0"));
        diag->SetSistemaDesc(QStringLiteral("INJEÇÃO ELETRÔNICA IAW 4AF"));
        diag->SetModeloDesc(QStringLiteral("1.0 FIRE"));
        for (int k = 0; k < falhas; ++k) {
            auto falha = std::make_unique<TClassFalhaDTB>();
            // The code is zero-padded to four digits: k = 0 gives "P0300" and k = 19 gives
            // "P0319".
            falha->SetFalhaPC(QStringLiteral("P%1").arg(300 + k, 4, 10, QLatin1Char('0')));
            falha->SetDescricao(QStringLiteral("falha de ignição no cilindro %1").arg(k));
            // The id follows k, so no two faults of a record share an id.
            falha->SetScannerID(static_cast<quint64>(k));
            diag->ListaFalhas().Add(std::move(falha));
        }
        lista.Add(std::move(diag));
    }
}

// Times writing the whole list to the file. The list is filled once, before the loop.
static void BM_SalvaHistorico(benchmark::State& state) {
    QTemporaryDir temp;
    const QString arquivo = temp.path() + QStringLiteral("/ult_testados.ini");
    TListaDiagnosticos lista(TTipoListaDiagnostico::ldUltimosSistemas);
    Preenche(lista, static_cast<int>(state.range(0)));
    for (auto _ : state)
        if (!lista.SaveToFileIni(arquivo))
            state.SkipWithError("history not written");
}
// Compares records with no faults against records with 20 faults each.
BENCHMARK(BM_SalvaHistorico)->Arg(0)->Arg(20)->Unit(benchmark::kMillisecond);

static void BM_CarregaHistorico(benchmark::State& state) {
    QTemporaryDir temp;
    const QString arquivo = temp.path() + QStringLiteral("/ult_testados.ini");
    TListaDiagnosticos origem(TTipoListaDiagnostico::ldUltimosSistemas);
    Preenche(origem, static_cast<int>(state.range(0)));
    // Written once, outside the timed loop, so the timing covers only the read.
    origem.SaveToFileIni(arquivo);
    for (auto _ : state) {
        // A new list in each iteration, so every load starts from an empty list.
        TListaDiagnosticos lista(TTipoListaDiagnostico::ldUltimosSistemas);
        if (!lista.LoadFromFileIni(arquivo))
            state.SkipWithError("history not read");
        // Passing the count to DoNotOptimize consumes the loaded result.
        benchmark::DoNotOptimize(lista.Count());
    }
}
BENCHMARK(BM_CarregaHistorico)->Arg(0)->Arg(20)->Unit(benchmark::kMillisecond);

// Supplies main; no Qt application object is created for this benchmark.
BENCHMARK_MAIN();
