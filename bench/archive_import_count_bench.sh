#!/usr/bin/env bash
# What many small imports cost under Wine, where every file the tool touches costs round trips to Wine's
# server: a script importing COUNT files of 100 bytes into an empty archive, run by SparkCS.exe under Wine,
# beside the floor there (import_floor.exe: each file opened, read and closed, the bytes written to one new
# file and flushed) and beside the native SparkCS on the same files. Rounds take turns; medians count.
# Times under Wine swing by a factor of three and more on a shared machine, so it also counts what does
# not swing: the requests each program sends Wine's server per imported file (the difference between
# runs of 1,000 and 2,000 imports, from a server started with its trace on).
#
# usage: archive_import_count_bench.sh [count] [rounds]
#   NATIVE_TREE, WINDOWS_TREE: build trees (default build/bench, build/windows);
#   COMPARE_EXE: another SparkCS.exe (an older build, say) to time in the same rounds;
#   VELMORA_WINEPREFIX: the Wine prefix (default build/wineprefix); no other Wine program may run in it,
#   since the benchmark waits for its server to end and then starts and stops servers of its own.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
count=${1:-100000}
rounds=${2:-3}
native=${NATIVE_TREE:-$root/build/bench}/imgarchive/SparkCS
windows=${WINDOWS_TREE:-$root/build/windows}
exe=$windows/imgarchive/SparkCS.exe
compare=${COMPARE_EXE:-}
floor=$windows/bench/import_floor.exe
for program in "$native" "$exe" "$floor" ${compare:+"$compare"}; do
    [ -x "$program" ] || { echo "missing $program (build it first)" >&2; exit 2; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export VELMORA_WINEPREFIX=${VELMORA_WINEPREFIX:-$root/build/wineprefix}

mkdir -p "$work/files"
winpath() { printf 'Z:%s' "${1//\//\\}"; }
wineFiles=$(winpath "$work/files")
{
    printf -- '-open "%s"\r\n' "$(winpath "$work/gta3.img")" >&3
    printf -- '-open "%s"\r\n' "$work/gta3.img" >&4
    for ((i = 0; i < count; ++i)); do
        extension=dff
        ((i % 2 == 0)) || extension=txd
        printf -v name 'n%06d.%s' "$i" "$extension"
        printf '%0100d' "$i" >"$work/files/$name"
        printf -- '-import "%s\\%s"\r\n' "$wineFiles" "$name" >&3
        printf -- '-import "%s/%s"\r\n' "$work/files" "$name" >&4
    done
    printf -- '-save\r\n-close\r\n' >&3
    printf -- '-save\r\n-close\r\n' >&4
} 3>"$work/wine.txt" 4>"$work/native.txt"
# An empty version 2 archive: the header and one sector of directory.
{ printf 'VER2'; head -c 2044 /dev/zero; } >"$work/empty.img"

seconds() { # command...: prints the wall-clock seconds it took; fails when it fails
    local start end
    start=$(date +%s.%N)
    "$@" >"$work/output.txt" 2>&1 || { cat "$work/output.txt" >&2; return 1; }
    end=$(date +%s.%N)
    awk -v start="$start" -v end="$end" 'BEGIN { printf "%.3f\n", end - start }'
}
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# One server for the whole run, so that no round pays for starting it.
"$root/tools/wine-run.sh" cmd /c exit 0 >/dev/null 2>&1 || true
export WINEPREFIX=$VELMORA_WINEPREFIX
wineserver -w
wineserver -p
trap 'wineserver -k || true; rm -rf "$work"' EXIT
echo "load before: $(uptime)"
: >"$work/tool.txt"; : >"$work/floor.txt"; : >"$work/native-times.txt"; : >"$work/compare.txt"
for ((round = 0; round < rounds; ++round)); do
    cp "$work/empty.img" "$work/gta3.img"
    seconds "$root/tools/wine-run.sh" "$exe" -script "$(winpath "$work/wine.txt")" >>"$work/tool.txt"
    rm -f "$work/floor.bin"
    seconds "$root/tools/wine-run.sh" "$floor" "$(winpath "$work/wine.txt")" "$(winpath "$work/floor.bin")" \
        >>"$work/floor.txt"
    cp "$work/empty.img" "$work/gta3.img"
    seconds "$native" -script "$work/native.txt" >>"$work/native-times.txt"
    if [ -n "$compare" ]; then
        cp "$work/empty.img" "$work/gta3.img"
        seconds "$root/tools/wine-run.sh" "$compare" -script "$(winpath "$work/wine.txt")" >>"$work/compare.txt"
    fi
done
echo "load after:  $(uptime)"

# Requests to Wine's server for the first `imports` files of the script; the server's trace has one line
# per request, "<thread>: <request>( …".
requests() { # program imports [output argument]
    local program=$1 imports=$2
    { head -n $((imports + 1)) "$work/wine.txt"; printf -- '-save\r\n-close\r\n'; } >"$work/part.txt"
    wineserver -k || true
    wineserver -w
    wineserver -f -d1 2>"$work/trace.txt" &
    local server=$!
    sleep 1
    cp "$work/empty.img" "$work/gta3.img"
    rm -f "$work/floor.bin"
    if [ "$program" = "$floor" ]; then
        "$root/tools/wine-run.sh" "$program" "$(winpath "$work/part.txt")" "$(winpath "$work/floor.bin")" >/dev/null 2>&1
    else
        "$root/tools/wine-run.sh" "$program" -script "$(winpath "$work/part.txt")" >/dev/null 2>&1
    fi
    wineserver -k || true
    wait "$server" || true
    grep -cE '^[0-9a-f]+: [a-z_]+\( ' "$work/trace.txt"
}
perImport() { # program
    local small large
    small=$(requests "$1" 1000)
    large=$(requests "$1" 2000)
    awk -v small="$small" -v large="$large" 'BEGIN { printf "%.1f", (large - small) / 1000 }'
}
requestCounts="SparkCS.exe $(perImport "$exe"), floor $(perImport "$floor")"
[ -z "$compare" ] || requestCounts="$requestCounts, $compare $(perImport "$compare")"

tool=$(median <"$work/tool.txt")
floorMedian=$(median <"$work/floor.txt")
printf '%d imports, medians of %d rounds (all rounds: %s)\n' "$count" "$rounds" "$(tr '\n' ' ' <"$work/tool.txt")"
printf 'SparkCS.exe under Wine:      %8.2f s\n' "$tool"
printf 'floor under Wine:            %8.2f s  (%s)\n' "$floorMedian" "$(tr '\n' ' ' <"$work/floor.txt")"
printf 'SparkCS natively:            %8.2f s\n' "$(median <"$work/native-times.txt")"
if [ -n "$compare" ]; then
    printf '%s under Wine: %8.2f s  (%s)\n' "$compare" "$(median <"$work/compare.txt")" "$(tr '\n' ' ' <"$work/compare.txt")"
fi
awk -v tool="$tool" -v floor="$floorMedian" 'BEGIN { printf "SparkCS.exe beyond the floor: %7.2f s\n", tool - floor }'
echo "requests to Wine's server per imported file: $requestCounts"
