// The text of every live value on screen goes through FormataValorParametro on each redraw,
// and every value record the device streams goes through TClassParametro::SetValue.
#include "diagnosis/model/parametro.h"
#include "diagnosis/model/valor_parametro.h"

#include <QLocale>
#include <benchmark/benchmark.h>

using namespace travenix;

// This sets the process-wide default locale, which stays set for every benchmark that runs after
// this one.
static void BM_FormataValorNumerico(benchmark::State& state) {
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    const HexaString valor = QStringLiteral("00 00 48 41"); // 12.5
    const QString formatoStr = QStringLiteral("0.00");
    for (auto _ : state)
        benchmark::DoNotOptimize(FormataValorParametro(valor, 0x12, formatoStr));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FormataValorNumerico);

// A text value with an empty format string, so no number format applies.
static void BM_FormataValorTexto(benchmark::State& state) {
    const HexaString valor = QStringLiteral("41 42 43 44 45 46 47 48 00 00 00");
    for (auto _ : state)
        benchmark::DoNotOptimize(FormataValorParametro(valor, 0x6F, QString()));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FormataValorTexto);

// The lookup captures titulo by reference and answers every status query with it. It is cleared
// after the loop, before titulo goes out of scope.
static void BM_FormataValorStatus(benchmark::State& state) {
    const QString titulo = QStringLiteral("Ligado");
    SetConsultaStatusParametro([&](const QString&) { return std::optional<QString>(titulo); });
    const HexaString valor = QStringLiteral("00 00 40 40"); // 3
    for (auto _ : state)
        benchmark::DoNotOptimize(FormataValorParametro(valor, 0x8F, QString()));
    SetConsultaStatusParametro({});
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FormataValorStatus);

// The same bytes are set on every iteration, so each iteration times SetValue with an identical
// value.
static void BM_SetValueNumerico(benchmark::State& state) {
    TClassParametro param;
    param.SetFormato(0x12);
    const HexaString valor = QStringLiteral("00 00 48 41");
    for (auto _ : state)
        param.SetValue(valor);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SetValueNumerico);

BENCHMARK_MAIN();
