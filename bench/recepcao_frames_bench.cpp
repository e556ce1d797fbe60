// Receive path throughput: a stream of continuous-reading data frames (code 35h with
// 2 + 7k data bytes) cut into random chunk sizes, framed and queued as the transport
// delivers it. The serial line carries 5.76 kB/s; the goal is at least 5 MB/s on one core.
#include "device/protocol/frame.h"
#include "device/protocol/recepcao_frames.h"

#include <benchmark/benchmark.h>
#include <random>

using namespace travenix;

namespace {

QByteArray FluxoDados35(int qtdFrames, std::mt19937& aleatorio) {
    std::uniform_int_distribution<int> parametros(1, 36);
    std::uniform_int_distribution<int> byte(0, 255);
    QByteArray fluxo;
    for (int f = 0; f < qtdFrames; ++f) {
        QByteArray dados;
        const int k = parametros(aleatorio);
        for (int i = 0; i < 2 + 7 * k; ++i)
            dados.append(static_cast<char>(byte(aleatorio)));
        fluxo.append(HexaToBytes(MontaFrame(QStringLiteral("35"), BytesToHexa(dados))));
    }
    return fluxo;
}

QList<QByteArray> Corta(const QByteArray& fluxo, int maiorPedaco, std::mt19937& aleatorio) {
    std::uniform_int_distribution<int> tamanho(1, maiorPedaco);
    QList<QByteArray> pedacos;
    for (qsizetype pos = 0; pos < fluxo.size();) {
        const qsizetype n = std::min<qsizetype>(tamanho(aleatorio), fluxo.size() - pos);
        pedacos.append(fluxo.mid(pos, n));
        pos += n;
    }
    return pedacos;
}

// The engine's queue handler works the queue down as frames come.
void EsvaziaFila(TRecepcaoFrames& recepcao, int& frames) {
    recepcao.SetEvent_TrataFrameEmLista([&recepcao, &frames] {
        while (!recepcao.ListaFrames().IsEmpty()) {
            ++frames;
            recepcao.ListaFrames().ApagarPrimeiroFrame(false);
        }
    });
}

// From the transport's text chunks to queued frames (args: largest chunk, continuous).
void BM_RecebeBytes(benchmark::State& state) {
    std::mt19937 aleatorio(35);
    const QByteArray fluxo = FluxoDados35(2000, aleatorio);
    QList<HexaString> pedacos;
    for (const QByteArray& pedaco : Corta(fluxo, static_cast<int>(state.range(0)), aleatorio))
        pedacos.append(BytesToHexa(pedaco));
    TRecepcaoFrames recepcao;
    recepcao.SetEmContinuo(state.range(1) != 0);
    int frames = 0;
    EsvaziaFila(recepcao, frames);
    for (auto _ : state)
        for (const HexaString& pedaco : pedacos)
            recepcao.RecebeBytes(pedaco);
    if (frames != 2000 * static_cast<int>(state.iterations()))
        state.SkipWithError("frames lost");
    state.SetBytesProcessed(state.iterations() * fluxo.size());
}
BENCHMARK(BM_RecebeBytes)
    ->ArgsProduct({{16, 256, 16384}, {0, 1}})
    ->ArgNames({"maiorPedaco", "continuo"})
    ->Unit(benchmark::kMillisecond);

// The same including the transport's turn of bytes into text.
void BM_BytesAteFila(benchmark::State& state) {
    std::mt19937 aleatorio(53);
    const QByteArray fluxo = FluxoDados35(2000, aleatorio);
    const QList<QByteArray> pedacos = Corta(fluxo, static_cast<int>(state.range(0)), aleatorio);
    TRecepcaoFrames recepcao;
    recepcao.SetEmContinuo(true);
    int frames = 0;
    EsvaziaFila(recepcao, frames);
    for (auto _ : state)
        for (const QByteArray& pedaco : pedacos)
            recepcao.RecebeBytes(BytesToHexa(pedaco));
    state.SetBytesProcessed(state.iterations() * fluxo.size());
}
BENCHMARK(BM_BytesAteFila)->Arg(256)->ArgName("maiorPedaco")->Unit(benchmark::kMillisecond);

} // namespace
BENCHMARK_MAIN();
