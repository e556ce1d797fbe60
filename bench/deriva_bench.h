#pragma once

// The long run of the live-parameter benchmarks: the screen left streaming while the resident
// memory is sampled, with the main thread's CPU share over the whole run and over its last
// stretch (a cost that grows with the run shows there). It lasts TRAVENIX_BENCH_DERIVA_S
// seconds, 60 unless set; 600 gives the ten-minute figure.
#include "medidores_bench.h"

#include <QString>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <functional>
#include <optional>

namespace travenix::bench {

inline int DerivaS() {
    const char* valor = std::getenv("TRAVENIX_BENCH_DERIVA_S");
    return valor && std::atoi(valor) > 0 ? std::atoi(valor) : 60;
}

// Runs `roda` (the event loop for the given ms; the reason when the screen stopped) for the
// whole run and puts the figures in the state's counters; the reason when it stopped.
inline std::optional<QString> MedeDeriva(benchmark::State& state,
                                         const std::function<std::optional<QString>(int)>& roda) {
    constexpr int AmostraMs = 5000;
    const double inicio = RssMb();
    double pico = inicio;
    TMedidorCpu cpu;
    TMedidorCpu cpuFinal;
    cpu.Inicia();
    for (int i = 0, amostras = DerivaS() * 1000 / AmostraMs; i < amostras; ++i) {
        cpuFinal.Inicia();
        if (auto erro = roda(AmostraMs))
            return erro;
        pico = std::max(pico, RssMb());
    }
    const double fim = RssMb();
    state.SetIterationTime(cpu.RealS());
    state.counters["rss_inicio_mb"] = inicio;
    state.counters["rss_fim_mb"] = fim;
    state.counters["rss_pico_mb"] = pico;
    state.counters["deriva_mb"] = fim - inicio;
    state.counters["cpu_pct"] = cpu.Percentual();
    state.counters["cpu_final_pct"] = cpuFinal.Percentual();
    return std::nullopt;
}

} // namespace travenix::bench
