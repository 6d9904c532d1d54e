#!/usr/bin/env bash
# Runs a Windows program under Wine in the project's private, quiet, offline prefix. CTest uses it as the
# cross-compiling emulator; scripts use it to start the launcher.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/tools/wine-slot.sh"
export WINEPREFIX=${VELMORA_WINEPREFIX:-$root/build/wineprefix}
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
# Wine's video renderer (behind MCI's DirectShow device) presents each frame through Direct3D 9 into its
# own child window inside the given panel. Through its OpenGL renderer, this Wine (8.0) on Xvfb puts
# nothing that Direct3D or OpenGL draws into a child window on the screen (into a top-level window it
# does), so the intro video stayed black; its GDI renderer blits the frames into the window and they show.
export WINE_D3D_CONFIG=${WINE_D3D_CONFIG:-renderer=no3d}
export WINEARCH=win64
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    mkdir -p "$WINEPREFIX"
    wineboot -i >/dev/null 2>&1 || true
    wineserver -w
fi
# This Wine does not find the fonts it ships (Tahoma, Marlett for the caption buttons) unless they are in
# the prefix's own font folder.
fonts="$WINEPREFIX/drive_c/windows/Fonts"
if [ ! -f "$fonts/tahoma.ttf" ] && [ -d /usr/share/wine/fonts ]; then
    mkdir -p "$fonts"
    cp -n /usr/share/wine/fonts/*.ttf "$fonts/"
fi
exec wine "$@"
