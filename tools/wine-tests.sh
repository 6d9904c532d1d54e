#!/usr/bin/env bash
# Runs the Windows tree's tests under Wine. Called on the X display that the tests without a window use.
# The tests with windows run in Wine slots, several at once: each slot is an X display of its own (Xvfb)
# with a copy of the prepared prefix and a Wine server of its own; CTest hands the slots out (the
# resource "wineslot") and tools/wine-slot.sh puts a test onto its slot. VELMORA_WINE_SLOTS sets their
# number (default: half the jobs, at most 6). Arguments go to CTest (-R <regex> for some tests only).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/tools/jobs.sh"
slots=${VELMORA_WINE_SLOTS:-$((jobs / 2 > 6 ? 6 : (jobs / 2 < 1 ? 1 : jobs / 2)))}
if ! [[ $slots =~ ^[1-9][0-9]*$ ]]; then
    echo "VELMORA_WINE_SLOTS must be a positive whole number, not \"$slots\"" >&2
    exit 2
fi
export VELMORA_WINEPREFIX="$root/build/wineprefix"
export WINEPREFIX=$VELMORA_WINEPREFIX
export VELMORA_WINE_SLOTS_DIR="$root/build/wineslots"

xvfbs=()
stop() {
    local slot
    wineserver -k 2>/dev/null || true
    for ((slot = 0; slot < slots; slot++)); do
        WINEPREFIX="$VELMORA_WINE_SLOTS_DIR/$slot/prefix" wineserver -k 2>/dev/null || true
    done
    ((${#xvfbs[@]} == 0)) || kill "${xvfbs[@]}" 2>/dev/null || true
}
trap stop EXIT

# start_wine <prefix> <display>: a server for the whole run, which saves starting one for every test
# program, and the prefix's desktop and services on the display. Started here and not by a test's
# program, they keep no test's output open to the end of the run.
start_wine() {
    WINEPREFIX=$1 wineserver -p
    DISPLAY=$2 VELMORA_WINEPREFIX=$1 "$root/tools/wine-run.sh" cmd /c exit 0 >/dev/null 2>&1 || true
}

"$root/tools/wine-run.sh" cmd /c exit 0 >/dev/null 2>&1 || true
# Xvfb has no window manager: Wine then frames the windows itself instead of waiting for one.
"$root/tools/wine-run.sh" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null
# The server writes the registry out when it ends; only then is the prefix whole to be copied.
wineserver -w

resource_file="$VELMORA_WINE_SLOTS_DIR/resources.json"
mkdir -p "$VELMORA_WINE_SLOTS_DIR"
entries=()
for ((slot = 0; slot < slots; slot++)); do
    dir="$VELMORA_WINE_SLOTS_DIR/$slot"
    # A copy is made once and kept from run to run, as the prepared prefix itself is.
    if [ ! -f "$dir/prefix/velmora-slot" ]; then
        rm -rf "$dir/prefix"
        mkdir -p "$dir"
        cp -a "$VELMORA_WINEPREFIX" "$dir/prefix"
        touch "$dir/prefix/velmora-slot"
    fi
    rm -f "$dir/display"
    # No key repeat (its delay past any run): a key's press and release that a busy machine holds apart
    # would otherwise repeat it into the box that follows, answering that one unseen.
    Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 -ardelay 60000 \
        3>"$dir/display.number" 2>"$dir/xvfb.log" &
    xvfbs+=($!)
    entries+=("{\"id\": \"$slot\", \"slots\": 1}")
done
for ((slot = 0; slot < slots; slot++)); do
    dir="$VELMORA_WINE_SLOTS_DIR/$slot"
    for _ in $(seq 1 100); do
        [ -s "$dir/display.number" ] && break
        sleep 0.1
    done
    [ -s "$dir/display.number" ] || {
        echo "the X display of Wine slot $slot did not start: $(cat "$dir/xvfb.log")" >&2
        exit 1
    }
    echo ":$(tr -d '\n' <"$dir/display.number")" >"$dir/display"
    start_wine "$dir/prefix" "$(cat "$dir/display")"
done
start_wine "$VELMORA_WINEPREFIX" "$DISPLAY"
(IFS=,; echo "{\"version\": {\"major\": 1, \"minor\": 0}, \"local\": [{\"wineslot\": [${entries[*]}]}]}") >"$resource_file"

echo "Wine tests: $jobs jobs, $slots slots"
ctest --test-dir "$root/build/windows" --output-on-failure -j "$jobs" --resource-spec-file "$resource_file" "$@"
