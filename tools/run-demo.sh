#!/usr/bin/env bash
# Installs what is missing, builds, makes a fresh demo folder with sample data and starts the launcher
# under Wine from it. Without an X display it runs on a virtual one and saves a screenshot instead.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/tools/setup.sh"
"$root/tools/build.sh"
windows="$root/build/windows"
demo="$root/demo"
"$root/tools/make-demo-data.sh" "$demo" "$windows/app/Velmora.exe" \
    "$(find "$windows/imgarchive" -name SparkCS.exe -print -quit 2>/dev/null)" \
    "$root/build/native/tools/make_demo_archive" "$windows/tools/stand_in_game/stand_in_game.exe"
program="$demo/Velmora/Velmora.exe"
echo "Demo folder: $demo (game folder: $demo/GTA San Andreas)"
# As a double click in Explorer starts it: in its own folder.
cd "$demo/Velmora"

if [ -n "${DISPLAY:-}" ]; then
    # A window manager frames the windows and carries out their maximising: Wine leaves both to it. On a
    # display without one (a bare X server) nobody would, and the launcher would stay at the size it had
    # grown to before it maximised itself; there Wine frames and places the windows itself, as in the
    # tests.
    if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
        "$root/tools/wine-run.sh" reg delete 'HKCU\Software\Wine\X11 Driver' /v Managed /f >/dev/null 2>&1 || true
    else
        "$root/tools/wine-run.sh" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null
    fi
    exec "$root/tools/wine-run.sh" "$program"
fi

# No display: show the program on a virtual one with a desktop window, so that frames are drawn. The
# screenshot is taken once the program's log has its first box, the resolution question, and the screen
# shows the same picture twice in a row.
shot="$demo/screenshot.png"
log_folder="${VELMORA_WINEPREFIX:-$root/build/wineprefix}/drive_c/users"
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
    set -euo pipefail
    logs=$4
    started=$(mktemp)
    trap "rm -f \"\$started\"; kill \$! 2>/dev/null || true" EXIT
    "$1" explorer /desktop=Velmora,1280x1024 "$2" &
    asked() {
        find "$logs" -path "*/AppData/Local/Velmora/Velmora.log" -newer "$started" -print0 2>/dev/null |
            xargs -0 -r grep -laF "Frage „Bestätigen“" | grep -q .
    }
    deadline=$((SECONDS + 60)) last="" now=""
    until asked && now=$(import -window root miff:- | identify -format "%#" -) && [ "$now" = "$last" ]; do
        ((SECONDS < deadline)) || { echo "the launcher showed no resolution question within 60 s" >&2; exit 1; }
        last=$now
        sleep 0.5
    done
    import -window root "$3"
' run-demo "$root/tools/wine-run.sh" "$program" "$shot" "$log_folder"
echo "No X display here: the launcher ran on a virtual one; its screenshot is $shot"
