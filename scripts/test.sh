#!/usr/bin/env bash
# Checks the format, builds everything with AddressSanitizer and UndefinedBehaviorSanitizer
# (warnings are errors), checks the library graph and that every package used is installed by
# setup.sh, runs all tests, then packs the .deb and the tarball from an optimised build and checks
# them.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${TRAVENIX_TEST_BUILD_DIR:-$ROOT/build/test}"

bash "$ROOT/scripts/setup.sh"
# ccache hashes paths inside the clone relative to the build folder, so another clone of the
# same tree (CI's) reuses what this one compiled.
export CCACHE_BASEDIR="$ROOT" CCACHE_NOHASHDIR=1
bash "$ROOT/scripts/check-format.sh"
bash "$ROOT/scripts/check-layers.sh"

cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DTRAVENIX_SANITIZE=ON -DTRAVENIX_WERROR=ON -DTRAVENIX_BUILD_TESTS=ON -DTRAVENIX_BUILD_BENCH=ON
cmake --build "$BUILD" -j "$(nproc)"
# A widget suite is started too, so the Qt plugins it loads are checked as well.
bash "$ROOT/scripts/check-packages.sh" "$BUILD" "$BUILD/tests/app/app_test"

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
cd "$BUILD"
ctest -j "$(nproc)" --output-on-failure --timeout 300
bash "$ROOT/scripts/check-package.sh"
