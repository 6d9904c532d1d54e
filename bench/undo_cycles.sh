#!/usr/bin/env bash
# How gta3.img grows over install/undo cycles: the demo game's archive, then five times the installation's
# archive script (every import of "Alles Wählen", each entry's original exported before) and the undo's
# (the originals imported back, the added entries deleted), as the launcher writes them, run by the native
# SparkCS. Prints the archive's size before and after each cycle, and after a -rebuild at the end.
# usage: bench/undo_cycles.sh [native build folder, default build/native]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$root/build/native}
tool="$build/imgarchive/SparkCS"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$root/tools/make-demo-data.sh" "$work/demo" "$tool" "$tool" "$build/tools/make_demo_archive" >/dev/null
img="$work/demo/GTA San Andreas/models/gta3.img"
package="$work/demo/Velmora/files/models/gta3.img"
kept="$work/kept"
imports=(shuttle/androm.dff shuttle/androm.txd sca/at400.dff sca/at400.txd LRV/bandito.dff LRV/bandito.txd
         strassentexturen/des_n.txd strassentexturen/des_ne.txd radar/radar05.txd radar/radar06.txd
         radar/radar17.txd radar/radar18.txd radar/radar29.txd)
while IFS= read -r file; do imports+=("${file#"$package/"}"); done < <(cd "$package" && find maps -type f | sort | sed "s|^|$package/|")

run() {
    printf '%s\r\n' "$@" >"$work/script.txt"
    "$tool" -script "$work/script.txt" >/dev/null || { cat "$work/script.log"; exit 1; }
}

size() { stat -c %s "$img"; }
imported=0
for file in "${imports[@]}"; do imported=$((imported + ($(stat -c %s "$package/$file") + 2047) / 2048 * 2048)); done
echo "archive at the start: $(size) bytes; one installation imports $imported bytes (${#imports[@]} entries)"
for cycle in 1 2 3 4 5; do
    mkdir -p "$kept"
    lines=("-open \"$img\"")
    for file in "${imports[@]}"; do lines+=("-export \"$(basename "$file")\" \"$kept/$(basename "$file")\""); done
    for file in "${imports[@]}"; do lines+=("-import \"$package/$file\""); done
    run "${lines[@]}" -save -close
    installed=$(size)
    lines=("-open \"$img\"")
    for file in "$kept"/*; do
        if [ -s "$file" ]; then lines+=("-import \"$file\""); else lines+=("-delete \"$(basename "$file")\""); fi
    done
    run "${lines[@]}" -save -close
    rm -rf "$kept"
    echo "cycle $cycle: after the installation $installed bytes, after the undo $(size) bytes"
done
"$tool" -check "$img" >/dev/null
"$tool" -rebuild "$img" >/dev/null
echo "after -rebuild: $(size) bytes"
