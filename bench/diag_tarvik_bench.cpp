// Decoding of continuous-reading data frames by the session controller: records per second.
#include "conexao_parada.h"
#include "diagnosis/session/diag_tarvik.h"

#include <benchmark/benchmark.h>

using namespace travenix;
using travenix::bench::TConexaoParada;

namespace {

// A system of 80 plain and 20 graph parameters, all shown; frames of `registros` records
// spread over them (numbers, with one text parameter among them).
void BM_TrataDadosPids(benchmark::State& state) {
    const int registros = static_cast<int>(state.range(0));
    TClassDiagTarvik diag(QStringLiteral("/tmp/"),
                          [] { return std::make_unique<TConexaoParada>(); });
    for (quint32 id = 1; id <= 100; ++id) {
        std::unique_ptr<TClassParametro> p =
            id > 80 ? std::make_unique<TClassParametroVG>() : std::make_unique<TClassParametro>();
        p->SetID(id);
        p->SetVisible(true);
        if (id > 80)
            diag.ParametrosCVG().Add(
                std::unique_ptr<TClassParametroVG>(static_cast<TClassParametroVG*>(p.release())));
        else
            diag.ParametrosSVG().Add(std::move(p));
    }
    HexaString frame = QStringLiteral("00 2C");
    for (int r = 0; r < registros; ++r) {
        const quint16 id = static_cast<quint16>(1 + (r * 37) % 100);
        const bool texto = id == 50;
        AddHexa(frame, IntToHexa2(id));
        AddHexa(frame, texto ? QStringLiteral("6F 41 42 43 FF")
                             : QStringLiteral("12 41 48 %1 00").arg(IntToHexa(r % 256, 2)));
    }
    for (auto _ : state)
        diag.TrataDadosPids(frame);
    state.SetItemsProcessed(state.iterations() * registros);
}
BENCHMARK(BM_TrataDadosPids)->Arg(1)->Arg(4)->Arg(36);

} // namespace

BENCHMARK_MAIN();
