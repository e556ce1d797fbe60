#!/usr/bin/env bash
# Builds the benchmarks optimised and runs them (all, or those matching $1). The live-parameter
# memory runs last TRAVENIX_BENCH_DERIVA_S seconds, 60 unless set; for the ten-minute figure:
#   TRAVENIX_BENCH_DERIVA_S=600 scripts/bench.sh pty_bench
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${TRAVENIX_BENCH_BUILD_DIR:-$ROOT/build/bench}"

bash "$ROOT/scripts/setup.sh"
cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DTRAVENIX_BUILD_TESTS=OFF -DTRAVENIX_BUILD_BENCH=ON >/dev/null
cmake --build "$BUILD" -j "$(nproc)"

for bench in "$BUILD"/bench/*_bench; do
    if [ -z "${1:-}" ] || [[ "$(basename "$bench")" == *"$1"* ]]; then
        "$bench"
    fi
done
