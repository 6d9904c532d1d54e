#!/usr/bin/env bash
# Installs what is missing, builds both trees and runs every test: natively, then under Wine in a
# private prefix on a virtual X display.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/tools/setup.sh"
"$root/tools/build.sh"
jobs=$(nproc)
ctest --test-dir "$root/build/native" --output-on-failure -j "$jobs"
# One wineserver for the whole run saves starting it for every test program.
export VELMORA_WINEPREFIX="$root/build/wineprefix"
"$root/tools/wine-run.sh" cmd /c exit 0 >/dev/null 2>&1 || true
WINEPREFIX=$VELMORA_WINEPREFIX wineserver -p
# Xvfb has no window manager: Wine then frames the windows itself instead of waiting for one.
"$root/tools/wine-run.sh" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null
trap 'WINEPREFIX=$VELMORA_WINEPREFIX wineserver -k || true' EXIT
xvfb-run -a -s "-screen 0 1280x1024x24" \
    ctest --test-dir "$root/build/windows" --output-on-failure -j "$jobs"
