#!/usr/bin/env bash
# Builds Travenix and starts it. Without TRAVENIX_BASE_DIR it runs on a demo folder under
# build/ that holds the shipped dictionary.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${TRAVENIX_RUN_BUILD_DIR:-$ROOT/build/release}"

bash "$ROOT/scripts/setup.sh"

cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTRAVENIX_BUILD_TESTS=OFF >/dev/null
cmake --build "$BUILD" -j "$(nproc)" --target travenix

if [ -z "${TRAVENIX_BASE_DIR:-}" ]; then
    export TRAVENIX_BASE_DIR="$ROOT/build/demo/base/"
    export TRAVENIX_COMMON_DIR="${TRAVENIX_COMMON_DIR:-$ROOT/build/demo/common/}"
    mkdir -p "$TRAVENIX_BASE_DIR"
    cp "$ROOT/data/i18n/dic_travenix_msgs.ini" "$TRAVENIX_BASE_DIR"
fi

exec "$BUILD/src/app/travenix" "$@"
