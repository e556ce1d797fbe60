// The parameter tiles over a real pty against tarvik-sim, driven as the parameter screen
// drives them: continuous reading for the page's ids, then the reading timer and the refresh
// timer in turn (FazerLeitura, AtualizaValores 1 ms later, the next reading 25 ms later), the
// grid shown offscreen. 36 parameters on one page of limit tiles. Measured: from a value's
// departure from the device to the first paint of its tile's value label (the device stamps
// each value with its own clock), the main thread's CPU share, and the resident memory over a
// long run with and without the values recorded to CSV. The long run lasts
// TRAVENIX_BENCH_DERIVA_S seconds (60 unless set; 600 gives the ten-minute figure).
#include "continuo_pty.h"
#include "deriva_bench.h"
#include "device/protocol/tarvik.h"
#include "espia_pintura.h"
#include "medidores_bench.h"
#include "ui/params/grid_parametros.h"

#include <QApplication>
#include <QTimer>
#include <benchmark/benchmark.h>

using namespace travenix;
using namespace travenix::bench;

namespace {

constexpr int QtdParametros = 36;
constexpr int LarguraGrade = 1020;
constexpr int AlturaGrade = 900;
constexpr int LeituraMs = 25;
constexpr int AtualizacaoMs = 1;
constexpr int AquecimentoMs = 2000;
constexpr int MedicaoMs = 20000;

// The parameter screen's reading loop over the grid: the two one-shot timers that start each
// other, with the back-off while the engine still holds frames.
class TLeituraGrade {
public:
    TLeituraGrade(TContinuoPty& road, TClassGridParametros& grade) : FRoad(road), FGrade(grade) {
        tmrContinuo.setSingleShot(true);
        tmrAtualizaObj.setSingleShot(true);
        QObject::connect(&tmrContinuo, &QTimer::timeout, [this] { Continuo(); });
        QObject::connect(&tmrAtualizaObj, &QTimer::timeout, [this] { AtualizaObj(); });
    }

    // Continuous reading for the page's ids; false when the device did not start it.
    bool Inicia() {
        if (!FRoad.Diag().IniciarContinuoVisible(FGrade.IDsPagina()))
            return false;
        tmrContinuo.start(1);
        return true;
    }
    void Para() {
        tmrContinuo.stop();
        tmrAtualizaObj.stop();
        FRoad.Diag().FinalizaContinuo();
    }
    const QString& Erro() const { return FErro; }

private:
    void Continuo() {
        TClass_Tarvik& tarvik = FRoad.Diag().Tarvik();
        if (tarvik.LendoFrames()) {
            tmrContinuo.start(LeituraMs);
            return;
        }
        tarvik.FazerLeitura(FErro);
        if (FErro.isEmpty())
            tmrAtualizaObj.start(AtualizacaoMs);
    }
    void AtualizaObj() {
        TClass_Tarvik& tarvik = FRoad.Diag().Tarvik();
        if (tarvik.LendoFrames()) {
            tmrAtualizaObj.start(LeituraMs);
            return;
        }
        if (!tarvik.EmContinuo()) {
            FErro = QStringLiteral("continuous reading ended");
            return;
        }
        FGrade.AtualizaValores();
        tmrContinuo.start(LeituraMs);
    }

    TContinuoPty& FRoad;
    TClassGridParametros& FGrade;
    QTimer tmrContinuo;
    QTimer tmrAtualizaObj;
    QString FErro;
};

// The road up, its clock calibrated, and the grid of the 36 parameters shown.
struct TPainelPty {
    std::optional<QString> Inicia(int taxa) {
        if (auto erro = Road.Inicia(QtdParametros, taxa))
            return erro;
        Grade =
            std::make_unique<TClassGridParametros>(nullptr, Road.Diag(), LarguraGrade, AlturaGrade);
        if (Grade->ListaObjParam().size() != QtdParametros)
            return QStringLiteral("the page does not hold every parameter");
        if (auto erro = Road.CalibraRelogio(Grade->IDsPagina()))
            return erro;
        Grade->resize(LarguraGrade, AlturaGrade);
        Grade->show();
        Leitura = std::make_unique<TLeituraGrade>(Road, *Grade);
        if (!Leitura->Inicia())
            return QStringLiteral("continuous reading did not start");
        return std::nullopt;
    }
    // The loop for `ms`; the reason when the reading failed meanwhile.
    std::optional<QString> Roda(int ms) {
        Road.Roda(ms);
        if (!Leitura->Erro().isEmpty())
            return Leitura->Erro();
        return std::nullopt;
    }

    TContinuoPty Road;
    std::unique_ptr<TClassGridParametros> Grade;
    std::unique_ptr<TLeituraGrade> Leitura;
};

void Falhou(benchmark::State& state, const QString& erro) {
    state.SkipWithError(erro.toStdString().c_str());
}

void BM_GradeLatencia(benchmark::State& state) {
    for (auto _ : state) {
        TPainelPty painel;
        if (auto erro = painel.Inicia(static_cast<int>(state.range(0))))
            return Falhou(state, *erro);
        TEspiaPintura espia(painel.Road, painel.Grade->ListaObjParam());
        if (auto erro = painel.Roda(AquecimentoMs))
            return Falhou(state, *erro);
        espia.Abre();
        const quint64 antes = painel.Road.ValoresRecebidos();
        if (auto erro = painel.Roda(MedicaoMs))
            return Falhou(state, *erro);
        const quint64 valores = painel.Road.ValoresRecebidos() - antes;
        painel.Leitura->Para();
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
BENCHMARK(BM_GradeLatencia)
    ->Arg(200)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseManualTime();

void BM_GradeCpu(benchmark::State& state) {
    for (auto _ : state) {
        TPainelPty painel;
        if (auto erro = painel.Inicia(static_cast<int>(state.range(0))))
            return Falhou(state, *erro);
        if (auto erro = painel.Roda(AquecimentoMs))
            return Falhou(state, *erro);
        const quint64 antes = painel.Road.ValoresRecebidos();
        TMedidorCpu cpu;
        cpu.Inicia();
        if (auto erro = painel.Roda(MedicaoMs))
            return Falhou(state, *erro);
        const double real = cpu.RealS();
        const double pct = cpu.Percentual();
        painel.Leitura->Para();
        state.SetIterationTime(real);
        state.counters["cpu_pct"] = pct;
        state.counters["valores_por_s"] =
            static_cast<double>(painel.Road.ValoresRecebidos() - antes) / real;
    }
}
BENCHMARK(BM_GradeCpu)->Arg(50)->Arg(200)->Unit(benchmark::kSecond)->Iterations(1)->UseManualTime();

// Arg: 1 records every value of the page to CSV as it arrives.
void BM_GradeDeriva(benchmark::State& state) {
    for (auto _ : state) {
        TPainelPty painel;
        if (auto erro = painel.Inicia(50))
            return Falhou(state, *erro);
        if (state.range(0) != 0)
            painel.Road.Grava(painel.Grade->IDsPagina());
        if (auto erro = painel.Roda(AquecimentoMs))
            return Falhou(state, *erro);
        if (auto erro = MedeDeriva(state, [&](int ms) { return painel.Roda(ms); }))
            return Falhou(state, *erro);
        painel.Leitura->Para();
        state.counters["csv_mb"] = static_cast<double>(painel.Road.BytesGravados()) / 1e6;
    }
}
BENCHMARK(BM_GradeDeriva)->Arg(0)->Arg(1)->Unit(benchmark::kSecond)->Iterations(1)->UseManualTime();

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
