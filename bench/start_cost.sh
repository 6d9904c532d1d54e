#!/usr/bin/env bash
# What the start costs until the player sees the terms window, against Wine's notepad as the floor of any
# Win32 program's start under this Wine: the CPU time of the program's window thread (its first thread)
# and the process's peak resident memory once the terms window shows, against the CPU time of notepad's
# whole process and its peak once its window shows. The boxes of the resolution question are answered as
# soon as they appear; while a box waits for its answer the window thread is idle and costs nothing.
# Each program is run on a display of its own with a demo folder, `runs` times (default 5).
# usage: start_cost.sh <Velmora.exe> [runs]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
if [ -z "${VELMORA_START_COST_DISPLAY:-}" ]; then
    export VELMORA_START_COST_DISPLAY=1
    exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$@"
fi
program=$(realpath "$1")
runs=${2:-5}
export VELMORA_WINEPREFIX=${VELMORA_WINEPREFIX:-$root/build/wineprefix}
export WINEPREFIX=$VELMORA_WINEPREFIX
work=$(mktemp -d)
trap 'wineserver -k 2>/dev/null || true; rm -rf "$work"' EXIT
windows="$root/build/windows"
"$root/tools/make-demo-data.sh" "$work/demo" "$program" \
    "$(find "$windows/imgarchive" -name SparkCS.exe -print -quit)" "$root/build/native/tools/make_demo_archive" \
    "$windows/tools/stand_in_game/stand_in_game.exe" >/dev/null
"$root/tools/wine-run.sh" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null
# The server and the system's processes are up, as they are for a player's start.
"$root/tools/wine-run.sh" cmd /c exit 0

wait_for_window() {
    for _ in $(seq 1 200); do
        xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 && return 0
        sleep 0.05
    done
    return 1
}

# cpu_ms <stat file>: user + system time in milliseconds.
cpu_ms() {
    local ticks
    ticks=$(sed 's/^.*) //' "$1" | awk '{ print $12 + $13 }')
    echo $((ticks * 1000 / $(getconf CLK_TCK)))
}

peak_mb() {
    awk '/^VmHWM/ { printf "%d", $2 / 1024 }' "/proc/$1/status"
}

answer() {
    local box
    box=$(wait_for_window "$1")
    xdotool windowfocus --sync "$box" 2>/dev/null || true
    xdotool key Return
}

end_process() {
    kill "$1"
    while kill -0 "$1" 2>/dev/null; do sleep 0.05; done
}

echo "run  Velmora: window thread CPU, peak  |  notepad: process CPU, peak"
for run in $(seq 1 "$runs"); do
    (cd "$work/demo/Velmora" && exec "$root/tools/wine-run.sh" ./Velmora.exe) >/dev/null 2>&1 &
    answer '^Bestätigen$'
    answer '^Velmora$'
    pid=$(xdotool getwindowpid "$(wait_for_window '^Anfang\.\.\.$')")
    sleep 1 # shown: the window thread waits for input from here on
    velmora_cpu=$(cpu_ms "/proc/$pid/task/$pid/stat")
    velmora_peak=$(peak_mb "$pid")
    end_process "$pid"

    "$root/tools/wine-run.sh" notepad >/dev/null 2>&1 &
    pid=$(xdotool getwindowpid "$(wait_for_window 'Notepad|Editor')")
    sleep 1
    notepad_cpu=$(cpu_ms "/proc/$pid/stat")
    notepad_peak=$(peak_mb "$pid")
    end_process "$pid"
    echo "$run    ${velmora_cpu} ms, ${velmora_peak} MB  |  ${notepad_cpu} ms, ${notepad_peak} MB"
done
