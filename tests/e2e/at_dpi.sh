#!/usr/bin/env bash
# The program on a 1920 x 1080 screen set to a dpi (Wine's LogPixels; 144 is 150 %), in a Wine prefix of
# its own on a display of its own: the window set's dpi tests pass there (the resolution question and
# the compatibility row name 1920 x 1080, the clients are their designs scaled by dpi / 96), and the real
# program, clicked at its scaled places, grows its launcher to the whole screen, fills the scaled video
# area with the intro's frames and reveals its menu.
# Saves the screenshots of the terms window, the installation dialog, the gallery and the launcher's menu
# into <screenshot folder>/<dpi>-dpi.
# usage: at_dpi.sh <dpi> <Velmora.exe> <screenshot folder> <app_dpi_tests.exe> <wine prefix>
set -euo pipefail
if [ -z "${VELMORA_AT_DPI_DISPLAY:-}" ]; then
    export VELMORA_AT_DPI_DISPLAY=1
    exec xvfb-run -a -s "-screen 0 1920x1080x24 -ardelay 60000" bash "$0" "$@" # no key repeat: see tools/wine-tests.sh
fi
dpi=$1
export VELMORA_WINEPREFIX=$5
export WINEPREFIX=$5
source "$(dirname "${BASH_SOURCE[0]}")/driver.sh" "$2" "$3/$dpi-dpi"
dpi_tests=$(realpath "$4")

# scaled <design pixels>: the pixels at the run's dpi, rounded as the program rounds them.
scaled() {
    echo $((($1 * dpi + 48) / 96))
}

# The prefix: made on first use, its screen at the dpi, its windows framed by Wine (no window manager).
if [ ! -f "$WINEPREFIX/velmora-$dpi-dpi" ]; then
    "$root/tools/wine-run.sh" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null
    "$root/tools/wine-run.sh" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null
    wineserver -w
    touch "$WINEPREFIX/velmora-$dpi-dpi"
fi
# A server of the prefix still running from a run on another display would show the windows there.
wineserver -k 2>/dev/null || true
wineserver -w

tests_work=$(mktemp -d)
exit_steps+=("rm -rf '$tests_work'")
(cd "$tests_work" && VELMORA_EXPECTED_DPI=$dpi "$root/tools/wine-run.sh" "$dpi_tests" --gtest_brief=1 \
    --gtest_filter='AtTheScreensDpi.*:OnEveryScreen.*') || fail "the window set's dpi tests failed at $dpi dpi"
for shot in "$tests_work"/screenshots/*.bmp; do
    convert "$shot" "$shots/$(basename "$shot" .bmp).png"
done

eval "$(xdotool getdisplaygeometry --shell)"
screen_width=$WIDTH
screen_height=$HEIGHT
start_program "$program"
answer_resolution
terms=$(wait_for_window '^Anfang\.\.\.$') || fail "the terms window did not appear"
client_origin "$terms" "$(scaled 486)" "$(scaled 178)"
click "$terms" "$(scaled 309)" "$(scaled 23)"  # "Habe Es gelesen Und bin einverstanden"
click "$terms" "$(scaled 338)" "$(scaled 116)" # "OK"
# The close button keeps its distances to the right and bottom edges.
cx=$((screen_width - $(scaled 172)))
cy=$((screen_height - $(scaled 40)))
# The bottom-left corner, clear of every control and of the video: black around the small window, covered
# once the launcher has grown to the whole screen (white only for a moment: the darkening begins at
# once), then dark.
bx=$(scaled 20)
by=$((screen_height - $(scaled 20)))
wait_for_other_pixel "$bx" "$by" 000000 90 || fail "the launcher did not grow to the whole screen"
wait_for_pixel "$bx" "$by" 000000 20 || fail "the launcher did not darken for the video"
# The video fills its area, 640 x 480 design pixels at the design screen's height div 2, width div 2 - 400.
design_width=$(((screen_width * 96 + dpi / 2) / dpi))
design_height=$(((screen_height * 96 + dpi / 2) / dpi))
vx=$(scaled $((design_height / 2)))
vy=$(scaled $((design_width / 2 - 400)))
shoot_until_near "$shots/launcher-video.png" "$((vx + $(scaled 320))),$((vy + $(scaled 240)))" \
    "$intro_video_colour" 3 || fail "the video's frames did not appear in the video area (#$found in its middle)"
video_covers "$shots/launcher-video.png" "$vx" "$vy" "$(scaled 640)" "$(scaled 480)" ||
    fail "the video's frame does not cover the scaled video area"
wait_for_pixel "$cx" "$cy" fefefe 60 || fail "the launcher did not brighten after the video"
wait_for_other_pixel "$cx" "$cy" fefefe 90 || fail "the menu did not appear"
wait_for_greeting "$(scaled 8)" "$(scaled 130)" "$(scaled 370)" "$(scaled 350)"
launcher=$(xdotool search --onlyvisible --name '^Velmora™$' | head -n 1)
[ -n "$launcher" ] || fail "no launcher window"
eval "$(xdotool getwindowgeometry --shell "$launcher")"
[ "${WIDTH}x$HEIGHT" = "${screen_width}x$screen_height" ] ||
    fail "the launcher covers ${WIDTH}x$HEIGHT of the ${screen_width}x$screen_height screen"
import -window root "$shots/menu-$dpi.png"
