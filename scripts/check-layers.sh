#!/usr/bin/env bash
# Checks the library graph of src/: every library declares each library whose headers it
# includes, no library below the screens (src/ui, src/app) reaches up into them or links
# widgets, and nothing outside src/ui and src/app includes their headers.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$ROOT/src"

# "folder library declared-libraries..." for every travenix_library of src/, plus the
# header-only ground floor.
libraries() {
    echo "common travenix_common ,"
    find . -name CMakeLists.txt | sort | while read -r lists; do
        folder="$(dirname "${lists#./}")"
        tr '\n' ' ' <"$lists" | { grep -oE 'travenix_library\([^)]*\)' || true; } | while read -r call; do
            name="$(sed -E 's/travenix_library\( *([A-Za-z0-9_]+).*/\1/' <<<"$call")"
            declared="$(sed -nE 's/.*PUBLIC_LIBS(.*)\)/\1/p' <<<"$call")"
            sources="$(sed -nE 's/.*SOURCES(.*)PUBLIC_LIBS.*/\1/p' <<<"$call" | tr -s ' ' ',')"
            echo "$folder $name $sources $declared"
        done
    done
}
libraries >"${TMPDIR:-/tmp}/travenix-layers.$$"
trap 'rm -f "${TMPDIR:-/tmp}/travenix-layers.$$"' EXIT
table="${TMPDIR:-/tmp}/travenix-layers.$$"

# The library owning an include path: the longest folder that prefixes it.
owner() {
    awk -v inc="$1" 'index(inc, $1 "/") == 1 && length($1) > best { best = length($1); name = $2 }
                     END { print name }' "$table"
}
# The screens are floor 1 (src/ui) and 2 (src/app, the start sequence's logic included);
# everything else is the core, floor 0.
floor() {
    case "$1" in ui/*) echo 1 ;; app | app/*) echo 2 ;; *) echo 0 ;; esac
}
# Only the screens themselves may use widgets.
uses_widgets() {
    case "$1" in ui/* | app) return 0 ;; *) return 1 ;; esac
}
# Drawing needs Qt Gui: the screens, and the report's pages, which the headless tools draw too.
draws() {
    uses_widgets "$1" || [ "$1" = report/pdf ]
}

status=0
while read -r folder name sources declared; do
    for lib in $declared; do
        dep_folder="$(awk -v n="$lib" '$2 == n { print $1 }' "$table")"
        if [ -n "$dep_folder" ] && [ "$(floor "$dep_folder")" -gt "$(floor "$folder")" ]; then
            echo "check-layers: $name ($folder) declares $lib ($dep_folder), a floor above it" >&2
            status=1
        fi
        if ! uses_widgets "$folder" && [[ "$lib" =~ ^Qt6::(Widgets|Svg|Charts)$ ]] ||
            ! draws "$folder" && [ "$lib" = Qt6::Gui ]; then
            echo "check-layers: $name ($folder) has no screen but links $lib" >&2
            status=1
        fi
    done
    # Files of this folder that belong to this library (not to a library in a sub-folder).
    # (A source file outside SOURCES is a program's, which declares its own libraries.)
    for file in $(find "$folder" -name '*.cpp' -o -name '*.h'); do
        [ "$(owner "$file")" = "$name" ] || continue
        [[ "$file" == *.cpp && "$sources" != *",$(basename "$file"),"* ]] && continue
        for inc in $(sed -nE 's/^#include "([^"]+)".*/\1/p' "$file"); do
            dep="$(owner "$inc")"
            [ -z "$dep" ] || [ "$dep" = "$name" ] && continue
            if ! grep -qw -- "$dep" <<<"$declared"; then
                echo "check-layers: $file includes $inc of $dep, which $name does not declare" >&2
                status=1
            fi
        done
    done
done <"$table"

# Nothing below the screens includes them; the tools are headless. (Tests and benchmarks
# measure the screens too, so they may.)
cd "$ROOT"
if grep -rnE '^#include "(ui|app)/' src tools fuzz --include='*.cpp' --include='*.h' |
    grep -vE '^src/(ui|app)/'; then
    echo "check-layers: the files above include screen code from outside src/ui and src/app" >&2
    status=1
fi
[ $status -eq 0 ] && echo "check-layers: $(wc -l <"$table") libraries, no undeclared or upward edge"
exit $status
