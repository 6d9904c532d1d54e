#!/usr/bin/env bash
# Runs the Windows tree's tests under Wine. Called on the X display the tests use: Wine's desktop
# process starts with the first program and keeps the display it found.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/tools/jobs.sh"
export VELMORA_WINEPREFIX="$root/build/wineprefix"
export WINEPREFIX=$VELMORA_WINEPREFIX
"$root/tools/wine-run.sh" cmd /c exit 0 >/dev/null 2>&1 || true
# The server that made the prefix lingers a few seconds; once it has gone, start one that stays for the
# whole run, which saves starting it for every test program.
wineserver -w
wineserver -p
trap 'wineserver -k || true' EXIT
# Xvfb has no window manager: Wine then frames the windows itself instead of waiting for one.
"$root/tools/wine-run.sh" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null
ctest --test-dir "$root/build/windows" --output-on-failure -j "$jobs"
