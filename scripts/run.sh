#!/usr/bin/env bash
# Builds Travenix and starts it. Without TRAVENIX_BASE_DIR it runs on a demo folder under
# build/demo/ holding the shipped dictionary and the generated demo catalogue and packages;
# without TRAVENIX_EXTRA_PORTS the device simulator stands in for the device; without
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
cmake --build "$BUILD" -j "$(nproc)" --target travenix travenix-demo-data tarvik-sim \
    travenix-file-server travenix-cloud-service

# Every helper started below ends with this script.
PIDS=()
trap 'for pid in "${PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done' EXIT

if [ -z "${TRAVENIX_BASE_DIR:-}" ]; then
    export TRAVENIX_BASE_DIR="$ROOT/build/demo/base/"
    export TRAVENIX_COMMON_DIR="${TRAVENIX_COMMON_DIR:-$ROOT/build/demo/common/}"
    mkdir -p "$TRAVENIX_BASE_DIR"
    cp "$ROOT/data/i18n/dic_travenix_msgs.ini" "$TRAVENIX_BASE_DIR"
    # The generator rewrites the whole data folder (history included): only on first run.
    if [ ! -f "$TRAVENIX_BASE_DIR/files/Travenix.s3db" ]; then
        "$BUILD/tools/demo-data/travenix-demo-data" --out "$TRAVENIX_BASE_DIR"
    fi
fi

# The device: the simulator on a pseudo-terminal (serial) and a local socket (Bluetooth),
# unless the caller names real ports.
if [ -z "${TRAVENIX_EXTRA_PORTS:-}" ]; then
    SIM_DIR="$ROOT/build/demo/device"
    mkdir -p "$SIM_DIR/storage"
    "$BUILD/tools/tarvik-sim/tarvik-sim" --link "$SIM_DIR/tarvik0" \
        --socket-bt "$SIM_DIR/bluetooth.sock" --armazenamento "$SIM_DIR/storage" \
        --log "$SIM_DIR/traffic.log" >"$SIM_DIR/sim.out" 2>&1 &
    PIDS+=($!)
    for _ in $(seq 50); do [ -e "$SIM_DIR/tarvik0" ] && break; sleep 0.1; done
    # TRAVENIX_DEMO_BLUETOOTH_ONLY=1 keeps the serial link out of the port list: the device is
    # then reached over the simulated radio only.
    if [ "${TRAVENIX_DEMO_BLUETOOTH_ONLY:-}" = 1 ]; then
        export TRAVENIX_EXTRA_PORTS=""
    else
        export TRAVENIX_EXTRA_PORTS="$SIM_DIR/tarvik0"
    fi
    export TRAVENIX_BLUETOOTH="${TRAVENIX_BLUETOOTH:-sim}"
    export TRAVENIX_BLUETOOTH_SIM_SOCKET="$SIM_DIR/bluetooth.sock"
    echo "run: device simulator on $TRAVENIX_EXTRA_PORTS (traffic in $SIM_DIR/traffic.log)" >&2
fi

# The maker's file server: our own on a free loopback port, serving the demo's second version.
if [ -z "${TRAVENIX_FILE_SERVER:-}" ]; then
    SERVER_DIR="$ROOT/build/demo/server"
    if [ ! -f "$SERVER_DIR/travenix/files/conf.json" ]; then
        "$BUILD/tools/demo-data/travenix-demo-data" --publish "$SERVER_DIR" --versao 2 >/dev/null
    fi
    "$BUILD/tools/file-server/travenix-file-server" --root "$SERVER_DIR" \
        --controle "$ROOT/build/demo/file-server.sock" >"$ROOT/build/demo/file-server.out" 2>&1 &
    PIDS+=($!)
    for _ in $(seq 50); do [ -s "$ROOT/build/demo/file-server.out" ] && break; sleep 0.1; done
    TRAVENIX_FILE_SERVER="$(head -n 1 "$ROOT/build/demo/file-server.out")"
    export TRAVENIX_FILE_SERVER
    # The demo counts as online when its own server answers.
    export TRAVENIX_INTERNET_CHECK_URL="${TRAVENIX_INTERNET_CHECK_URL:-$TRAVENIX_FILE_SERVER/}"
    echo "run: file server on $TRAVENIX_FILE_SERVER (demo version 2 in $SERVER_DIR)" >&2
fi

# The Norvia cloud service, the portal and the usage history: our own on a free loopback port,
# keeping its data (and the e-mails it "sends", in outbox/) between runs.
if [ -z "${TRAVENIX_SERVICE_HOST:-}" ]; then
    CLOUD_DIR="$ROOT/build/demo/cloud"
    mkdir -p "$CLOUD_DIR"
    "$BUILD/tools/cloud-service/travenix-cloud-service" --data "$CLOUD_DIR" \
        --controle "$ROOT/build/demo/cloud-service.sock" >"$ROOT/build/demo/cloud-service.out" 2>&1 &
    PIDS+=($!)
    for _ in $(seq 50); do [ -s "$ROOT/build/demo/cloud-service.out" ] && break; sleep 0.1; done
    TRAVENIX_SERVICE_HOST="$(head -n 1 "$ROOT/build/demo/cloud-service.out")"
    export TRAVENIX_SERVICE_HOST
    echo "run: cloud service on $TRAVENIX_SERVICE_HOST (data and outbox in $CLOUD_DIR)" >&2
fi

PROGRAM=("$BUILD/src/app/travenix")
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] || [ -n "${QT_QPA_PLATFORM:-}" ]; then
    "${PROGRAM[@]}" --windowed "$@"
    exit $?
fi
echo "run: no display found; running on a virtual X server (xvfb-run), stop with Ctrl+C" >&2
xvfb-run -a -s "-screen 0 1920x1080x24" "${PROGRAM[@]}" "$@"
