// The live parameter screen itself over a real pty against tarvik-sim, offscreen and driven
// as the user drives it: the 36 parameters of the session ticked, the screen opened with
// IniciarParam on a 1920x1080 window (one page holds them all), its own timers reading and
// refreshing. Measured: from a value's departure from the device to the first paint of its
// tile's value label (the device stamps each value with its own clock) at 200 frames/s, and the
// main thread's CPU share at 50 frames/s, and the resident memory over a long run with and
// without "Gravar" (TRAVENIX_BENCH_DERIVA_S seconds, 60 unless set; 600 gives the ten-minute
// figure).
#include "continuo_pty.h"
#include "deriva_bench.h"
#include "espia_pintura.h"
#include "medidores_bench.h"
#include "ui/params/frm_param_versao2.h"
#include "ui/params/grid_parametros.h"
#include "ui/toolkit/overlay.h"

#include <QApplication>
#include <QPushButton>
#include <benchmark/benchmark.h>

using namespace travenix;
using namespace travenix::bench;

namespace {

constexpr int QtdParametros = 36;
constexpr int InicioMs = 8000;
constexpr int AquecimentoMs = 2000;
constexpr int MedicaoMs = 20000;

// The road up, its clock calibrated, every parameter ticked and the screen reading them.
struct TTelaPty {
    std::optional<QString> Inicia(int taxa) {
        if (auto erro = Road.Inicia(QtdParametros, taxa))
            return erro;
        TArrayInteiro ids;
        for (int id = 1; id <= QtdParametros; ++id)
            ids.append(id);
        if (auto erro = Road.CalibraRelogio(ids))
            return erro;
        for (int id : ids)
            Road.Diag().GetParam(static_cast<quint32>(id))->SetSelecionado(true);
        Tela = std::make_unique<TfrmParamVersao2>(Road.Ambiente());
        Tela->resize(1920, 1080);
        DefineHospedeOverlays(Tela.get());
        Tela->SetEventClose([this] { Parada = QStringLiteral("the screen closed"); });
        Tela->SetEventPerdaComunicacao([this] { Parada = QStringLiteral("link lost"); });
        if (!Tela->IniciarParam())
            return QStringLiteral("the screen did not start");
        auto* finalizar = Tela->findChild<QPushButton*>(QStringLiteral("rdrFinalizar"));
        if (!Road.Roda(InicioMs, [&] { return finalizar->isEnabled() || Parada; }) || Parada)
            return Parada.value_or(QStringLiteral("continuous reading did not start"));
        Grade = Tela->findChild<TClassGridParametros*>();
        if (!Grade || Grade->ListaObjParam().size() != QtdParametros)
            return QStringLiteral("the page does not hold every parameter");
        return std::nullopt;
    }
    std::optional<QString> Roda(int ms) {
        Road.Roda(ms);
        return Parada;
    }
    ~TTelaPty() {
        if (Tela)
            Tela->FormClose();
        DefineHospedeOverlays(nullptr);
    }

    TContinuoPty Road;
    std::unique_ptr<TfrmParamVersao2> Tela;
    TClassGridParametros* Grade = nullptr;
    std::optional<QString> Parada;
};

void Falhou(benchmark::State& state, const QString& erro) {
    state.SkipWithError(erro.toStdString().c_str());
}

void BM_TelaLatencia(benchmark::State& state) {
    for (auto _ : state) {
        TTelaPty tela;
        if (auto erro = tela.Inicia(static_cast<int>(state.range(0))))
            return Falhou(state, *erro);
        TEspiaPintura espia(tela.Road, tela.Grade->ListaObjParam());
        if (auto erro = tela.Roda(AquecimentoMs))
            return Falhou(state, *erro);
        espia.Abre();
        const quint64 antes = tela.Road.ValoresRecebidos();
        if (auto erro = tela.Roda(MedicaoMs))
            return Falhou(state, *erro);
        const quint64 valores = tela.Road.ValoresRecebidos() - antes;
        if (espia.Amostras() == 0)
            return Falhou(state, QStringLiteral("no value painted"));
        state.SetIterationTime(espia.Quantil(0.99) / 1000);
        state.counters["p50_ms"] = espia.Quantil(0.5);
        state.counters["p99_ms"] = espia.Quantil(0.99);
        state.counters["max_ms"] = espia.Quantil(1);
        state.counters["pinturas"] = static_cast<double>(espia.Amostras());
        state.counters["valores_por_s"] = static_cast<double>(valores) * 1000 / MedicaoMs;
    }
}
BENCHMARK(BM_TelaLatencia)->Arg(200)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

void BM_TelaCpu(benchmark::State& state) {
    for (auto _ : state) {
        TTelaPty tela;
        if (auto erro = tela.Inicia(static_cast<int>(state.range(0))))
            return Falhou(state, *erro);
        if (auto erro = tela.Roda(AquecimentoMs))
            return Falhou(state, *erro);
        const quint64 antes = tela.Road.ValoresRecebidos();
        TMedidorCpu cpu;
        cpu.Inicia();
        if (auto erro = tela.Roda(MedicaoMs))
            return Falhou(state, *erro);
        const double real = cpu.RealS();
        state.SetIterationTime(real);
        state.counters["cpu_pct"] = cpu.Percentual();
        state.counters["valores_por_s"] =
            static_cast<double>(tela.Road.ValoresRecebidos() - antes) / real;
    }
}
BENCHMARK(BM_TelaCpu)->Arg(50)->Unit(benchmark::kSecond)->Iterations(1)->UseManualTime();

// Arg: 1 presses "Gravar" first: every value the screen receives goes to its CSV.
void BM_TelaDeriva(benchmark::State& state) {
    for (auto _ : state) {
        TTelaPty tela;
        if (auto erro = tela.Inicia(50))
            return Falhou(state, *erro);
        if (state.range(0) != 0)
            tela.Tela->findChild<QPushButton*>(QStringLiteral("rdrGravar"))->click();
        if (auto erro = tela.Roda(AquecimentoMs))
            return Falhou(state, *erro);
        if (auto erro = MedeDeriva(state, [&](int ms) { return tela.Roda(ms); }))
            return Falhou(state, *erro);
    }
}
BENCHMARK(BM_TelaDeriva)->Arg(0)->Arg(1)->Unit(benchmark::kSecond)->Iterations(1)->UseManualTime();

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
