// How fast the simulated device makes continuous-reading data, and the CRC-64 both sides use.

#include "device/protocol/crc64.h"
#include "device/protocol/frame.h"
#include "device/protocol/hexa_string.h"
#include "tarvik_simulator.h"

#include <benchmark/benchmark.h>

namespace {

using namespace travenix;

// Four parameters with different signal kinds, stored in the simulator's storage as the script it
// loads.
const char* const Cenario = R"({"formato":"tarvik-sim/1","parametros":[
  {"id":1,"formato":"12","sinal":{"tipo":"seno","media":90,"amplitude":4,"periodo_ms":8000}},
  {"id":2,"formato":"82","sinal":{"tipo":"rampa","de":800,"ate":3000,"periodo_ms":10000}},
  {"id":3,"formato":"11","sinal":{"tipo":"passeio","valor":14,"passo":0.05,"min":13.6,"max":14.4}},
  {"id":4,"formato":"6F","sinal":{"tipo":"texto","valor":"9BWZZZ377VT004251"}}]})";

// Builds a whole frame from the command and data in hex, and feeds its bytes to the simulator as
// the PC would.
void Envia(TarvikSimulator& sim, const char* comando, const char* dados) {
    sim.Recebe(HexaToBytes(MontaFrame(QString::fromLatin1(comando), QString::fromLatin1(dados))));
}

// Data frames made and taken in process, unlimited rate (what the pty front end pulls).
void BM_ContinuoEmProcesso(benchmark::State& estado) {
    TOpcoesSimulador opcoes;
    // Rate 0 means frames are made without a cadence, and the argument sets how many records each
    // frame carries.
    opcoes.TaxaContinuo = 0;
    opcoes.RegistrosPorFrame = static_cast<int>(estado.range(0));
    TarvikSimulator sim(opcoes);
    sim.Armazenamento().Grava(QStringLiteral("00001.flx"), Cenario);
    sim.PortaAberta();
    Envia(sim, "B3", "01 00 30 30 30 30 31 2E 66 6C 78 00");
    sim.Avanca(1000);
    Envia(sim, "11", "00 01");
    Envia(sim, "12", "00 01");
    sim.Avanca(1000);
    Envia(sim, "35", "00 01");
    Envia(sim, "31", "00 01");
    // Drops the answers to the setup commands, so the loop takes only continuous-reading data.
    sim.Retira();
    const qint64 antes = sim.FramesContinuo();
    for (auto _ : estado)
        benchmark::DoNotOptimize(sim.RetiraBlocos());
    // Items are the data frames the simulator made during the loop, counted by its own counter.
    estado.SetItemsProcessed(sim.FramesContinuo() - antes);
}
BENCHMARK(BM_ContinuoEmProcesso)->Arg(1)->Arg(4);

void BM_Crc64(benchmark::State& estado) {
    // 64 KiB of one byte value, so each iteration accounts for 65536 bytes.
    const QByteArray dados(64 * 1024, '\x5A');
    for (auto _ : estado)
        benchmark::DoNotOptimize(Crc64(dados));
    estado.SetBytesProcessed(estado.iterations() * dados.size());
}
BENCHMARK(BM_Crc64);

} // namespace

BENCHMARK_MAIN();
