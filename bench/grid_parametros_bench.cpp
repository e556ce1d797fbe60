// The parameter grid's refresh as the parameter screen's timer runs it (up to 40 times a
// second): 36 tiles of a page, offscreen, once with no value moved and once with every value
// moved since the last refresh.
#include "diagnosis/display/parametros_teste.h"
#include "ui/params/grid_parametros.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace travenix;
using namespace travenix::teste;

namespace {

constexpr int QtdParametros = 36;

// 6 x 6 tiles, half with limits: the page shows one list, so two grids.
struct Painel {
    explicit Painel(bool comLimites) : Diag(Logs.path() + u'/') {
        for (quint32 id = 1; id <= QtdParametros; ++id) {
            TClassParametro* p =
                comLimites
                    ? AddParametroVG(Diag.ParametrosCVG(), id, QStringLiteral("P"), 0x12, 0, 100)
                    : AddParametro(Diag.ParametrosSVG(), id, QStringLiteral("P"), 0x12);
            ValorNumero(*p, 50);
        }
        Grid = std::make_unique<TClassGridParametros>(nullptr, Diag, 1020, 900);
        Grid->resize(1020, 900);
        Grid->show();
        QApplication::processEvents();
    }
    void Move(float valor) {
        for (int i = 0; i < QtdParametros; ++i)
            ValorNumero(*Diag.GetParam(static_cast<quint32>(i + 1)), valor);
    }

    QTemporaryDir Logs;
    TClassDiagTarvik Diag;
    std::unique_ptr<TClassGridParametros> Grid;
};

void BM_AtualizaValoresParados(benchmark::State& state) {
    Painel painel(state.range(0) != 0);
    if (painel.Grid->ListaObjParam().size() != QtdParametros)
        state.SkipWithError("the page does not hold every parameter");
    for (auto _ : state)
        painel.Grid->AtualizaValores();
}
BENCHMARK(BM_AtualizaValoresParados)->Arg(0)->Arg(1);

void BM_AtualizaValoresMovidos(benchmark::State& state) {
    Painel painel(state.range(0) != 0);
    float valor = 0;
    for (auto _ : state) {
        state.PauseTiming();
        painel.Move(valor = valor < 99 ? valor + 1 : 0);
        state.ResumeTiming();
        painel.Grid->AtualizaValores();
    }
}
BENCHMARK(BM_AtualizaValoresMovidos)->Arg(0)->Arg(1);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
