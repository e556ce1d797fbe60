// Cost of the pictures the screens draw: the picture module made and the full-HD start
// background rendered once (what the start screen pays), the same for a 64 x 64 icon, and a
// repeated request served from the cache.
#include "ui/images/dm_images.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

using namespace travenix;

namespace {

void BM_FundoPrimeiraVez(benchmark::State& state) {
    for (auto _ : state) {
        TdmImages dm;
        benchmark::DoNotOptimize(dm.Imagem(QStringLiteral("FundoCarroWide"), QSize(1920, 1080)));
    }
}
BENCHMARK(BM_FundoPrimeiraVez)->Unit(benchmark::kMillisecond);

void BM_IconePrimeiraVez(benchmark::State& state) {
    for (auto _ : state) {
        TdmImages dm;
        benchmark::DoNotOptimize(dm.Imagem(QStringLiteral("motorW"), QSize(64, 64)));
    }
}
BENCHMARK(BM_IconePrimeiraVez)->Unit(benchmark::kMicrosecond);

void BM_FundoDoCache(benchmark::State& state) {
    TdmImages dm;
    dm.Imagem(QStringLiteral("FundoCarroWide"), QSize(1920, 1080));
    for (auto _ : state)
        benchmark::DoNotOptimize(dm.Imagem(QStringLiteral("FundoCarroWide"), QSize(1920, 1080)));
}
BENCHMARK(BM_FundoDoCache)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
