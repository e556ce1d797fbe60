// Cost of keeping a live chart current: a repaint of the graph's chart that hands each of its
// four series the whole list (what the screen does ten times a second) against the same new
// points appended one by one, with one minute and with ten minutes of points kept.
#include "ui/params/grafico_parametros.h"

#include <QApplication>
#include <QLineSeries>
#include <benchmark/benchmark.h>
#include <cmath>

using namespace travenix;

namespace {

constexpr int PontosPorSegundo = 50;
// A repaint every 100 ms finds five new points per series.
constexpr int NovosPorDesenho = 5;

struct Cenario {
    explicit Cenario(int segundos) : Grafico(QStringLiteral("chtParam"), nullptr) {
        Grafico.resize(1280, 720);
        for (int i = 0; i < 4; ++i) {
            Grafico.AdicionaSerie(i, QStringLiteral("P%1").arg(i));
            for (int k = 0; k < segundos * PontosPorSegundo; ++k)
                Adiciona(i);
        }
        Desenha();
    }
    void Adiciona(int i) {
        auto& lista = Pontos[static_cast<size_t>(i)];
        const double t = double(lista.size()) / PontosPorSegundo;
        lista.append(QPointF(t, 100 * std::sin(t + i)));
    }
    void Desenha() {
        const double fim = Pontos[0].back().x();
        Grafico.Mostra(Pontos, fim - 20, fim);
    }

    TGraficoParametros Grafico;
    std::array<QList<QPointF>, 4> Pontos;
};

void BM_DesenhoComListaInteira(benchmark::State& state) {
    Cenario c(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        for (int i = 0; i < 4; ++i)
            for (int k = 0; k < NovosPorDesenho; ++k)
                c.Adiciona(i);
        c.Desenha();
    }
}
BENCHMARK(BM_DesenhoComListaInteira)->Arg(60)->Arg(600)->Unit(benchmark::kMillisecond);

void BM_PontoAPonto(benchmark::State& state) {
    Cenario c(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        for (int i = 0; i < 4; ++i)
            for (int k = 0; k < NovosPorDesenho; ++k) {
                c.Adiciona(i);
                c.Grafico.Serie(i)->append(c.Pontos[static_cast<size_t>(i)].back());
            }
    }
}
BENCHMARK(BM_PontoAPonto)->Arg(60)->Arg(600)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
