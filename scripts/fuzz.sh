#!/usr/bin/env bash
# Builds one libFuzzer target with clang (build/fuzz) and runs it for SECONDS seconds,
# starting from the small seed corpus in tests/fixtures/fuzz/NAME.
# Usage: scripts/fuzz.sh NAME SECONDS   (NAME as in fuzz/CMakeLists.txt, e.g. recepcao_frames)
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${TRAVENIX_FUZZ_BUILD_DIR:-$ROOT/build/fuzz}"
NAME="${1:?usage: scripts/fuzz.sh NAME SECONDS}"
SECONDS_TO_RUN="${2:?usage: scripts/fuzz.sh NAME SECONDS}"

bash "$ROOT/scripts/setup.sh"
CC=clang CXX=clang++ cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTRAVENIX_BUILD_FUZZ=ON -DTRAVENIX_BUILD_TESTS=OFF -DTRAVENIX_BUILD_BENCH=OFF >/dev/null
cmake --build "$BUILD" -j 2 --target "${NAME}_fuzz"

# The working corpus grows in the build folder; the seeds in the tree stay small.
CORPUS="$BUILD/corpus/$NAME"
ARTIFACTS="$BUILD/artifacts/$NAME/"
mkdir -p "$CORPUS" "$ARTIFACTS"
SEEDS="$ROOT/tests/fixtures/fuzz/$NAME"
[ -d "$SEEDS" ] && cp -n "$SEEDS"/* "$CORPUS"/ 2>/dev/null || true

# A target with a text format may bring a dictionary of its words: fuzz/NAME.dict.
DICT=()
[ -f "$ROOT/fuzz/$NAME.dict" ] && DICT=(-dict="$ROOT/fuzz/$NAME.dict")

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
exec "$BUILD/fuzz/${NAME}_fuzz" "$CORPUS" "${DICT[@]}" -max_total_time="$SECONDS_TO_RUN" \
    -timeout=10 -rss_limit_mb=2048 -max_len=20000 -artifact_prefix="$ARTIFACTS" \
    -print_final_stats=1
