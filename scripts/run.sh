#!/usr/bin/env bash
# Builds Travenix, installs it into build/demo/install and starts it there with the installed
# demo command (bin/travenix-demo, the package's own): without TRAVENIX_BASE_DIR it runs on a demo
# folder under build/demo/ holding the shipped dictionary and the generated demo catalogue and
# packages; without TRAVENIX_EXTRA_PORTS the device simulator stands in for the device; without
# TRAVENIX_FILE_SERVER the demo's file server offers the second demo version on loopback, so
# "Conferir Arquivos" finds a real update; without TRAVENIX_SERVICE_HOST the demo's own Norvia
# service (with its demo workshop and operator) answers the cloud calls on loopback.
# On a desktop it opens a normal window (--windowed); without a display it runs on a virtual
# X server (xvfb-run) so the whole start sequence still runs (stop it with Ctrl+C).
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${TRAVENIX_RUN_BUILD_DIR:-$ROOT/build/release}"

bash "$ROOT/scripts/setup.sh"

cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTRAVENIX_BUILD_TESTS=OFF >/dev/null
cmake --build "$BUILD" -j "$(nproc)"
cmake --install "$BUILD" --prefix "$ROOT/build/demo/install" --component programa >/dev/null

TRAVENIX_DEMO_DIR="$ROOT/build/demo" exec bash "$ROOT/build/demo/install/bin/travenix-demo" "$@"
