#!/usr/bin/env bash
# Builds the .deb and the per-user tarball from the run command's optimised build (build/release:
# no sanitizers, stripped when packed) and checks them without installing anything: the .deb
# unpacked into a temporary root, lintian (errors and warnings fail; the package's overrides
# say why each one is left), the desktop entry, the Depends line, and `travenix --version` of
# the unpacked program and of the tarball's launcher, both without a display.
# Usage: scripts/check-package.sh [BUILD_DIR]
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${1:-${TRAVENIX_RUN_BUILD_DIR:-$ROOT/build/release}}"
export CCACHE_BASEDIR="$ROOT" CCACHE_NOHASHDIR=1

cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTRAVENIX_BUILD_TESTS=OFF >/dev/null
cmake --build "$BUILD" -j "$(nproc)"
VERSION="$(sed -nE 's/^CMAKE_PROJECT_VERSION:STATIC=(.*)$/\1/p' "$BUILD/CMakeCache.txt")"
DEB="$BUILD/travenix_${VERSION}_amd64.deb"
TGZ="$BUILD/travenix-${VERSION}-linux-x86_64.tar.gz"
# The programs report the version stamped into them, always in four parts.
VERSAO_PROGRAMA="$VERSION"
while [ "$(tr -cd . <<<"$VERSAO_PROGRAMA" | wc -c)" -lt 3 ]; do VERSAO_PROGRAMA+=".0"; done
rm -f "$DEB" "$TGZ"
(cd "$BUILD" && cpack >/dev/null)

WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
status=0
falha() {
    echo "check-package: $*" >&2
    status=1
}

# --- The .deb ------------------------------------------------------------------------------
[ -f "$DEB" ] || { echo "check-package: $DEB was not made" >&2; exit 1; }
dpkg-deb -x "$DEB" "$WORK/root"
for arquivo in usr/bin/travenix usr/bin/travenix-cli usr/bin/tarvik-sim usr/bin/travenix-demo \
    usr/bin/travenix-demo-data usr/bin/travenix-file-server usr/bin/travenix-cloud-service usr/bin/travenix-autoupdate \
    usr/share/travenix/i18n/dic_travenix_msgs.ini usr/share/travenix/demo-catalogue/montadoras.json \
    usr/share/applications/travenix.desktop usr/share/icons/hicolor/scalable/apps/travenix.svg \
    usr/share/doc/travenix/copyright; do
    [ -e "$WORK/root/$arquivo" ] || falha "the .deb lacks /$arquivo"
done
depends="$(dpkg-deb -f "$DEB" Depends)"
case "$depends" in
*libqt6widgets6*) ;;
*) falha "Depends does not name Qt Widgets: '$depends'" ;;
esac
lintian --fail-on error,warning --tag-display-limit 0 "$DEB" >"$WORK/lintian" 2>&1 ||
    falha "lintian: $(cat "$WORK/lintian")"
desktop-file-validate "$WORK/root/usr/share/applications/travenix.desktop" ||
    falha "the desktop entry is not valid"

# The programs answer --version without a display (no X, no Wayland, no platform chosen).
confere_versao() {
    local nome="$1"
    shift
    local saida
    saida="$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" --version 2>&1)" ||
        falha "$nome --version failed: $saida"
    [ "$saida" = "Travenix $VERSAO_PROGRAMA" ] || falha "$nome --version printed '$saida'"
}
confere_versao "the .deb's travenix" "$WORK/root/usr/bin/travenix"

# --- The tarball ---------------------------------------------------------------------------
[ -f "$TGZ" ] || { echo "check-package: $TGZ was not made" >&2; exit 1; }
mkdir "$WORK/tgz"
tar -xzf "$TGZ" -C "$WORK/tgz"
PASTA="$WORK/tgz/travenix-${VERSION}-linux-x86_64"
[ "$(ls "$WORK/tgz")" = "travenix-${VERSION}-linux-x86_64" ] ||
    falha "the tarball's top is not one folder: $(ls "$WORK/tgz" | tr '\n' ' ')"
diff <(cd "$WORK/root/usr" && find . -type f | sort) \
    <(cd "$PASTA" && find . -type f ! -path ./travenix | sort) >"$WORK/diff" ||
    falha "the tarball and the .deb differ: $(cat "$WORK/diff")"
confere_versao "the tarball's launcher" "$PASTA/travenix"

[ $status -eq 0 ] && echo "check-package: $(basename "$DEB") ($(du -k "$DEB" | cut -f1) KiB," \
    "Depends: $depends) and $(basename "$TGZ") checked"
exit $status
