#!/usr/bin/env bash
# Builds Travenix and starts it. Without TRAVENIX_BASE_DIR it runs on a demo folder under
# build/demo/ holding the shipped dictionary and the small demo catalogue of data/demo/.
# On a desktop it opens a normal window (--windowed); without a display it runs on a virtual
# X server (xvfb-run) so the whole start sequence still runs (stop it with Ctrl+C).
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
    DATA="$TRAVENIX_BASE_DIR/files"
    mkdir -p "$DATA"
    cp "$ROOT/data/i18n/dic_travenix_msgs.ini" "$TRAVENIX_BASE_DIR"
    # The demo catalogue: a description and a database built from hand-written SQL.
    cp "$ROOT/data/demo/conf.json" "$DATA/conf.json"
    if [ ! -f "$DATA/Travenix.s3db" ] || [ "$ROOT/data/demo/travenix_demo.sql" -nt "$DATA/Travenix.s3db" ]; then
        rm -f "$DATA/Travenix.s3db"
        sqlite3 "$DATA/Travenix.s3db" < "$ROOT/data/demo/travenix_demo.sql"
    fi
fi

PROGRAM=("$BUILD/src/app/travenix")
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] || [ -n "${QT_QPA_PLATFORM:-}" ]; then
    exec "${PROGRAM[@]}" --windowed "$@"
fi
echo "run: no display found; running on a virtual X server (xvfb-run), stop with Ctrl+C" >&2
exec xvfb-run -a -s "-screen 0 1920x1080x24" "${PROGRAM[@]}" "$@"
