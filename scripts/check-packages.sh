#!/usr/bin/env bash
# Checks that every file the build took from this machine (CMake package configs, programs,
# headers, linked and loaded libraries) belongs to a package that scripts/setup.sh names or to
# a hard dependency of one, or to the base system. setup.sh installs without Recommends, so a
# package that is here only by chance would break the build on a fresh machine.
# Usage: scripts/check-packages.sh BUILD_DIR [PROGRAM...]
#   PROGRAM: further executables to start (offscreen) to see which libraries they load.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="$(cd "${1:?usage: check-packages.sh BUILD_DIR [PROGRAM...]}" && pwd)"
shift

WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT

# The programs the scripts run besides what CMake finds.
PROGRAMS=(bash cmake ctest ninja ccache pkg-config g++ xvfb-run Xvfb xauth clang-format
          clang clang++ dpkg-query apt-cache pdftotext pdfinfo pdftoppm
          cpack dpkg-deb dpkg-shlibdeps file gzip tar lintian desktop-file-validate)

# --- What the build used -------------------------------------------------------------------
{
    # The package configs CMake loaded (their folders; the config files are picked below).
    sed -nE 's/^[A-Za-z0-9_]+_DIR:PATH=(\/.*)$/\1/p' "$BUILD/CMakeCache.txt"
    # Every program, library and file the build commands name (compiler, moc, link inputs).
    ninja -C "$BUILD" -t commands | grep -oE '(^|[ =])/[^ ;:"]+' | sed -E 's/^[ =]//'
    # Every header a compiled file included.
    ninja -C "$BUILD" -t deps | sed -nE 's/^ +(\/.*)$/\1/p'
    for program in "${PROGRAMS[@]}"; do command -v "$program" || echo "missing-program:$program"; done
} | sort -u >"$WORK/used"

# Libraries (Qt plugins included) that programs load when they run on the offscreen platform.
for program in "$@"; do
    LD_DEBUG=files QT_QPA_PLATFORM=offscreen timeout 20 "$program" --gtest_list_tests \
        >/dev/null 2>"$WORK/ld" || true
    sed -nE 's/.*file=(\/[^ ]+) +\[.*/\1/p' "$WORK/ld" >>"$WORK/used"
done

missing_programs="$(grep '^missing-program:' "$WORK/used" | cut -d: -f2 | tr '\n' ' ' || true)"

# Keep what lies outside this repository and its build, resolve links, keep what exists.
grep -v '^missing-program:' "$WORK/used" | grep -vE "^($ROOT|$BUILD)/" | while read -r path; do
    [ -e "$path" ] || continue
    echo "$path"
    # A folder found as <pkg>_DIR: its config files tell the package, the folder may be shared.
    if [ -d "$path" ]; then
        find "$(readlink -f "$path")" -maxdepth 1 -name '*onfig.cmake'
    fi
done | sort -u | while read -r f; do [ -d "$f" ] || echo "$f"; done >"$WORK/checked"

# --- Which packages hold them ----------------------------------------------------------------
# A path no package names may still be a package's file under another name: a link made by
# the alternatives system (its target), or /usr/bin/x on a merged /usr that dpkg knows as /bin/x.
owners_of() {
    xargs -a "$1" -d '\n' -n 500 dpkg-query -S 2>"$WORK/dpkg-errors" | grep -v '^diversion by' || true
    sed -nE 's/^dpkg-query: no path found matching pattern (.*)$/\1/p' "$WORK/dpkg-errors" >"$2"
}
owners_of "$WORK/checked" "$WORK/unowned" >"$WORK/owners"
: >"$WORK/still-unowned"
while read -r path; do
    for other in "$(readlink -f "$path")" "${path#/usr}"; do
        [ "$other" != "$path" ] && [ -e "$other" ] && dpkg-query -S "$other" 2>/dev/null &&
            continue 2
    done
    echo "$path" >>"$WORK/still-unowned"
done <"$WORK/unowned" >>"$WORK/owners"
mv "$WORK/still-unowned" "$WORK/unowned"
sed -E 's/: \/.*$//; s/, /\n/g' "$WORK/owners" | sed -E 's/:[a-z0-9]+$//' | sort -u \
    >"$WORK/used-packages"

# --- What a fresh machine gets ----------------------------------------------------------------
# The base system (essential and required packages), git, the listed packages and everything
# they depend on (Depends and Pre-Depends only).
dpkg-query -W -f='${Package} ${Essential} ${Priority}\n' |
    awk '$2 == "yes" || $3 == "required" {print $1}' >"$WORK/base"
mapfile -t listed < <(bash "$ROOT/scripts/setup.sh" --list)
apt-cache depends --recurse --no-recommends --no-suggests --no-conflicts --no-breaks \
    --no-replaces --no-enhances "${listed[@]}" git $(cat "$WORK/base") 2>/dev/null |
    sed -nE 's/^ *(\|)?(Pre)?Depends: //p; s/^([a-z0-9][^ ]*)$/\1/p; s/^ +([a-z0-9][^ ]*)$/\1/p' |
    tr -d '<>' | sed -E 's/:[a-z0-9]+$//' | sort -u >"$WORK/allowed"
printf '%s\n' "${listed[@]}" git | cat - "$WORK/base" "$WORK/allowed" | sort -u >"$WORK/allowed-all"

comm -23 "$WORK/used-packages" "$WORK/allowed-all" >"$WORK/extra"

status=0
if [ -s "$WORK/extra" ]; then
    echo "check-packages: these packages are used but neither listed in scripts/setup.sh nor a" \
        "hard dependency of a listed one (a fresh machine will not have them):" >&2
    while read -r pkg; do
        echo "  $pkg  (e.g. $(grep -E "(^|, )$pkg(:[a-z0-9]+)?[,:]" "$WORK/owners" | head -1 | sed -E 's/^.*: //'))" >&2
    done <"$WORK/extra"
    status=1
fi
if [ -s "$WORK/unowned" ]; then
    echo "check-packages: these files were used but belong to no package:" >&2
    sed 's/^/  /' "$WORK/unowned" >&2
    status=1
fi
if [ -n "$missing_programs" ]; then
    echo "check-packages: programs the scripts run are missing: $missing_programs" >&2
    status=1
fi
[ $status -eq 0 ] && echo "check-packages: $(wc -l <"$WORK/checked") files from" \
    "$(wc -l <"$WORK/used-packages") packages, all listed or hard dependencies of listed ones"
exit $status
