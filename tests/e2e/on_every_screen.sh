#!/usr/bin/env bash
# The window set's on-screen test on the common screens at 100 %, each on a display of its own in a prefix
# of its own: every window and dialog lies inside the work area, the description window moved just far
# enough. 1920 x 1080 at 150 % is at_dpi.sh's. Saves the description window's screenshot per screen into
# <screenshot folder>/on-screen.
# usage: on_every_screen.sh <app_dpi_tests.exe> <screenshot folder> <wine prefix>
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
dpi_tests=$(realpath "$1")
shots=$2/on-screen
export VELMORA_WINEPREFIX=$3
export WINEPREFIX=$3
mkdir -p "$shots"
# The prefix: made on first use, its windows framed by Wine (no window manager), as at_dpi.sh's.
if [ ! -f "$WINEPREFIX/velmora-on-every-screen" ]; then
    "$root/tools/wine-run.sh" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null
    wineserver -w
    touch "$WINEPREFIX/velmora-on-every-screen"
fi

for screen in 1024x768 1366x768 1280x1024; do
    work=$(mktemp -d)
    # A server of the prefix still running from the display before would show the windows there.
    wineserver -k 2>/dev/null || true
    wineserver -w
    if ! (cd "$work" && xvfb-run -a -s "-screen 0 ${screen}x24" "$root/tools/wine-run.sh" "$dpi_tests" \
        --gtest_brief=1 --gtest_filter='OnEveryScreen.*'); then
        rm -rf "$work"
        echo "FAIL: a window lies off the ${screen} screen" >&2
        exit 1
    fi
    for shot in "$work"/screenshots/*.bmp; do
        convert "$shot" "$shots/$screen-$(basename "$shot" .bmp).png"
    done
    rm -rf "$work"
done
wineserver -k 2>/dev/null || true
