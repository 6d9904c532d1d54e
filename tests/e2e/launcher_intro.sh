#!/usr/bin/env bash
# The launcher as a player meets it after the terms: the intro grows the window to the full screen,
# darkens, plays a real short video to its end with its frames filling the video area, brightens, unfolds
# the title and reveals the menu; one menu window opens and closes with the fades; "Schließen" shrinks the
# launcher to the about box, whose "OK", clicked at its place, ends the program. Saves a screenshot of
# each stage.
# usage: launcher_intro.sh <Velmora.exe> <screenshot folder>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/driver.sh" "$@"

# near <rrggbb> <rrggbb>: whether the two colours differ by at most 12 in each channel (a decoded video
# frame is a little off the colour it was encoded from).
near() {
    local i a b
    [[ $1 =~ ^[0-9a-f]{6}$ && $2 =~ ^[0-9a-f]{6}$ ]] || return 1
    for i in 0 2 4; do
        a=$((16#${1:i:2}))
        b=$((16#${2:i:2}))
        (((a > b ? a - b : b - a) <= 12)) || return 1
    done
}

# colours_in <picture> <x,y>...: the picture's colours at those points as rrggbb, one a line.
colours_in() {
    local picture=$1 format="" point
    shift
    for point in "$@"; do
        format+="%[hex:u.p{$point}]\n"
    done
    convert "$picture" -format "$format" info: | tr 'A-F' 'a-f'
}

# shoot_until_near <picture> <x,y> <rrggbb> <seconds>: takes screenshots into the picture until one shows
# about that colour at the point; if none does, the picture is the first screenshot and `found` the
# colour that it showed there.
shoot_until_near() {
    local attempt shot
    for attempt in $(seq 1 $(($4 * 4))); do
        shot=$1
        ((attempt == 1)) || shot="$1.next.png"
        import -window root "$shot"
        local seen
        seen=$(colours_in "$shot" "$2")
        ((attempt > 1)) || found=$seen
        if near "$seen" "$3"; then
            [ "$shot" = "$1" ] || mv "$shot" "$1"
            return 0
        fi
        sleep 0.25
    done
    rm -f "$1.next.png"
    return 1
}

intro_until_dark
dark=$(date +%s)
shoot_until_near "$shots/launcher-video.png" "$((vx + 320)),$((vy + 240))" "$intro_video_colour" 3 || {
    mv "$shots/launcher-video.png" "$shots/launcher-video-not-shown.png"
    fail "the video's frames did not appear in the video area (#$found in its middle as it began)"
}
# The frames fill the whole area: its middle and a point just inside each corner.
points=("$((vx + 320)),$((vy + 240))" "$((vx + 4)),$((vy + 4))" "$((vx + 635)),$((vy + 4))"
        "$((vx + 4)),$((vy + 475))" "$((vx + 635)),$((vy + 475))")
mapfile -t colours < <(colours_in "$shots/launcher-video.png" "${points[@]}")
for i in "${!points[@]}"; do
    near "${colours[i]:-none}" "$intro_video_colour" ||
        fail "the video's frame does not cover the video area at ${points[i]} (#${colours[i]:-none} there)"
done
# ... and no more than it: the background just left of and below the area is still black.
mapfile -t colours < <(colours_in "$shots/launcher-video.png" "$((vx - 4)),$((vy + 240))" \
    "$((vx + 320)),$((vy + 484))")
[ "${colours[*]}" = "000000 000000" ] ||
    fail "the video is drawn outside its area (#${colours[0]:-none} left of it, #${colours[1]:-none} below it)"
wait_for_other_pixel "$bx" "$by" 000000 20 || fail "the launcher stayed dark after the video"
# The 3 s video's end, not the watchdog (its length and 5 s more), starts the brightening.
(($(date +%s) - dark < 8)) || fail "the intro went on only after the watchdog, not at the video's end"
wait_for_pixel "$bx" "$by" fefefe 20 || fail "the launcher did not brighten after the video"
sleep 3
import -window root "$shots/launcher-title.png"
# The close button, the last but one to appear, in the bottom-right corner.
wait_for_other_pixel $((screen_width - 172)) $((screen_height - 40)) fefefe 90 || {
    import -window root "$shots/launcher-no-menu.png"
    fail "the menu did not appear"
}
sleep 10 # the greeting's lines
import -window root "$shots/launcher-menu.png"

xdotool mousemove 484 245 click 1 # "Die Bilder Ansehen"
gallery=$(wait_for_window '^Die Bilder\.\.\.$') || fail "the gallery did not open"
sleep 4
import -window root "$shots/launcher-faded.png"
# Its close box, in the caption that Wine draws at the top right of the window.
eval "$(xdotool getwindowgeometry --shell "$gallery" | sed 's/^/gallery_/')"
xdotool mousemove $((gallery_X + gallery_WIDTH - 12)) $((gallery_Y + 10)) click 1
sleep 1
if xdotool search --onlyvisible --name '^Die Bilder\.\.\.$' >/dev/null 2>&1; then
    fail "the gallery did not close"
fi

sleep 4 # the launcher fades back in
import -window root "$shots/launcher-back.png"

xdotool mousemove $((screen_width - 86)) $((screen_height - 40)) click 1 # "Schließen"
about=$(wait_for_window '^Info über Velmora™$') || {
    import -window root "$shots/launcher-no-about-box.png"
    fail "the launcher did not close to the about box"
}
sleep 2
import -window "$about" "$shots/about-box.png"
client_origin "$about" 344 366
click "$about" 260 345 # "OK", at its place above the panel
wait_for_end || fail "the program did not end when \"OK\" of the about box was clicked"
