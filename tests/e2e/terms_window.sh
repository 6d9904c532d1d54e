#!/usr/bin/env bash
# The program as a player meets it: it starts, the terms window appears with its consent box, a click on
# "Verlassen" ends it. Saves screenshots for people to look at.
# usage: terms_window.sh <Velmora.exe> <screenshot folder>
set -euo pipefail
program=$1
shots=$2
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
mkdir -p "$shots"

"$root/tools/wine-run.sh" "$program" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

window=""
for _ in $(seq 1 60); do
    window=$(xdotool search --onlyvisible --name '^Anfang\.\.\.$' 2>/dev/null | head -n 1 || true)
    [ -n "$window" ] && break
    sleep 0.5
done
[ -n "$window" ] || fail "the terms window did not appear"

# Wine draws the frame itself into the X window: equal borders left, right and below, the caption above
# the designed client area of 486 x 178.
eval "$(xdotool getwindowgeometry --shell "$window")"
border=$(((WIDTH - 486) / 2))
caption=$((HEIGHT - 178 - border))
((border >= 0 && caption > border)) || fail "window of ${WIDTH}x${HEIGHT} has no room for a 486x178 client area"
# click <x> <y>: a click at a point of the client area.
click() { xdotool mousemove --window "$window" $((border + $1)) $((caption + $2)) click 1; }
sleep 1
import -window "$window" "$shots/terms-window.png"

# Tick the first consent box, then leave.
click 309 23
sleep 1
import -window "$window" "$shots/terms-window-consent.png"
click 338 147

for _ in $(seq 1 40); do
    if ! kill -0 $pid 2>/dev/null; then
        wait $pid && exit 0
        fail "the program ended with an error code"
    fi
    sleep 0.5
done
fail "the program did not end after \"Verlassen\""
