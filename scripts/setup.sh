#!/usr/bin/env bash
# Installs the Debian packages Travenix builds, tests, runs, benchmarks, fuzzes and packs with, only
# those still missing. Installs without Recommends, so every package needed is named here
# (scripts/check-packages.sh checks that nothing else is used).
# Usage: scripts/setup.sh [--list]   (--list prints the packages and installs nothing)
set -euo pipefail

PACKAGES=(
    # build
    g++ cmake ninja-build ccache pkg-config
    # Qt; Qt Charts' CMake package needs Qt OpenGL's, which qt6-base-dev only recommends
    qt6-base-dev libqt6opengl6-dev qt6-charts-dev qt6-svg-dev qt6-serialport-dev
    qt6-connectivity-dev qt6-httpserver-dev qt6-websockets-dev libxkbcommon-dev
    # the fault search screen's browser (its helper process comes with it)
    qt6-webengine-dev
    # data
    libsqlite3-dev sqlite3 libzip-dev zlib1g-dev
    # the saved login's secret store, and the session bus with a keyring its test runs under
    libsecret-1-dev dbus gnome-keyring libsecret-tools
    # tests, benchmarks, format check; the report's tests read its PDF back
    googletest libgtest-dev libgmock-dev libbenchmark-dev clang-format poppler-utils
    # fuzzing
    clang libclang-rt-14-dev
    # virtual X server for the run command and screenshots (xvfb-run needs xauth) and the
    # font the screens are drawn with
    xvfb xauth fonts-dejavu-core
    # packaging: CPack's Depends line (dpkg-shlibdeps, which needs file) and the package checks
    dpkg-dev file lintian desktop-file-utils
)

if [ "${1:-}" = "--list" ]; then
    printf '%s\n' "${PACKAGES[@]}"
    exit 0
fi

missing=()
for pkg in "${PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$pkg")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
    SUDO=()
elif command -v sudo >/dev/null; then
    SUDO=(sudo)
else
    echo "setup: missing packages (${missing[*]}) and neither root nor sudo" >&2
    exit 1
fi

echo "setup: installing ${missing[*]}"
"${SUDO[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${SUDO[@]}" apt-get install -y -qq --no-install-recommends \
    "${missing[@]}"
