// The live graph screen over a real pty against tarvik-sim, offscreen and driven as the user
// drives it: four parameters chosen for the graph among the 36 of the session, the screen
// opened with IniciarGraf and left plotting at 50 data frames a second. Measured: the main
// thread's CPU share, and the resident memory over a long run with and without every value
// the graph receives recorded to CSV. The long run lasts TRAVENIX_BENCH_DERIVA_S seconds (60
// unless set; 600 gives the ten-minute figure). The graph keeps ten minutes of points by
// design, so memory climbs for the first ten minutes of any run.
#include "continuo_pty.h"
#include "deriva_bench.h"
#include "medidores_bench.h"
#include "ui/params/frm_param_grafico.h"
#include "ui/params/grafico_parametros.h"
#include "ui/toolkit/overlay.h"

#include <QApplication>
#include <QLineSeries>
#include <QPushButton>
#include <benchmark/benchmark.h>

using namespace travenix;
using namespace travenix::bench;

namespace {

constexpr int QtdParametros = 36;
constexpr int QtdSeries = 4;
constexpr int Taxa = 50;
constexpr int InicioMs = 5000;
constexpr int AquecimentoMs = 2000;
constexpr int MedicaoMs = 20000;

// The road up and the graph screen plotting the first four parameters.
struct TGraficoPty {
    std::optional<QString> Inicia() {
        if (auto erro = Road.Inicia(QtdParametros, Taxa))
            return erro;
        for (quint32 id = 1; id <= QtdSeries; ++id)
            Road.Diag().GetParam(id)->SetGraficoSelecionado(true);
        Tela = std::make_unique<TfrmParamGrafico>(Road.Ambiente());
        Tela->resize(1366, 768);
        DefineHospedeOverlays(Tela.get());
        Tela->SetEvent_FimGrafico([this] { Parada = QStringLiteral("the graph ended"); });
        Tela->SetEvent_PerdaComunicacao([this] { Parada = QStringLiteral("link lost"); });
        Tela->IniciarGraf();
        auto* pausar = Tela->findChild<QPushButton*>(QStringLiteral("rdrPausar"));
        if (!Road.Roda(InicioMs, [&] { return pausar->isEnabled() || Parada; }) || Parada)
            return Parada.value_or(QStringLiteral("continuous reading did not start"));
        return std::nullopt;
    }
    std::optional<QString> Roda(int ms) {
        Road.Roda(ms);
        return Parada;
    }
    int Pontos() const {
        return Tela->findChild<TGraficoParametros*>(QStringLiteral("chtParam"))->Serie(0)->count();
    }
    ~TGraficoPty() { DefineHospedeOverlays(nullptr); }

    TContinuoPty Road;
    std::unique_ptr<TfrmParamGrafico> Tela;
    std::optional<QString> Parada;
};

void Falhou(benchmark::State& state, const QString& erro) {
    state.SkipWithError(erro.toStdString().c_str());
}

void BM_GraficoCpu(benchmark::State& state) {
    for (auto _ : state) {
        TGraficoPty grafico;
        if (auto erro = grafico.Inicia())
            return Falhou(state, *erro);
        if (auto erro = grafico.Roda(AquecimentoMs))
            return Falhou(state, *erro);
        const quint64 antes = grafico.Road.ValoresRecebidos();
        TMedidorCpu cpu;
        cpu.Inicia();
        if (auto erro = grafico.Roda(MedicaoMs))
            return Falhou(state, *erro);
        const double real = cpu.RealS();
        state.SetIterationTime(real);
        state.counters["cpu_pct"] = cpu.Percentual();
        state.counters["valores_por_s"] =
            static_cast<double>(grafico.Road.ValoresRecebidos() - antes) / real;
        state.counters["pontos_serie"] = grafico.Pontos();
    }
}
BENCHMARK(BM_GraficoCpu)->Unit(benchmark::kSecond)->Iterations(1)->UseManualTime();

// Arg: 1 records every value the graph receives to CSV as it arrives.
void BM_GraficoDeriva(benchmark::State& state) {
    for (auto _ : state) {
        TGraficoPty grafico;
        if (auto erro = grafico.Inicia())
            return Falhou(state, *erro);
        if (state.range(0) != 0)
            grafico.Road.Grava(grafico.Tela->Logica().ListaParamGraf());
        if (auto erro = grafico.Roda(AquecimentoMs))
            return Falhou(state, *erro);
        if (auto erro = MedeDeriva(state, [&](int ms) { return grafico.Roda(ms); }))
            return Falhou(state, *erro);
        state.counters["csv_mb"] = static_cast<double>(grafico.Road.BytesGravados()) / 1e6;
        state.counters["pontos_serie"] = grafico.Pontos();
    }
}
BENCHMARK(BM_GraficoDeriva)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->UseManualTime();

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
