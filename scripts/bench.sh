#!/usr/bin/env bash
# Builds the benchmarks optimised and runs them (all, or those matching $1).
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
