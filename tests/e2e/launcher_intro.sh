#!/usr/bin/env bash
# The launcher as a player meets it after the terms: the intro grows the window to the full screen,
# darkens, plays a real short video to its end with its frames filling the video area, brightens, unfolds
# the title and reveals the menu; one menu window opens and closes with the fades; "Schließen" shrinks the
# launcher to the about box, whose "OK", clicked at its place, ends the program. Saves a screenshot of
# each stage.
# usage: launcher_intro.sh <Velmora.exe> <screenshot folder>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/driver.sh" "$@"

intro_until_dark
dark=$(date +%s)
shoot_until_near "$shots/launcher-video.png" "$((vx + 320)),$((vy + 240))" "$intro_video_colour" 3 || {
    mv "$shots/launcher-video.png" "$shots/launcher-video-not-shown.png"
    fail "the video's frames did not appear in the video area (#$found in its middle as it began)"
}
video_covers "$shots/launcher-video.png" "$vx" "$vy" 640 480 || fail "the video's frame does not cover the video area"
# ... and no more than it: the background just left of and below the area is still black.
mapfile -t colours < <(colours_in "$shots/launcher-video.png" "$((vx - 4)),$((vy + 240))" \
    "$((vx + 320)),$((vy + 484))")
[ "${colours[*]}" = "000000 000000" ] ||
    fail "the video is drawn outside its area (#${colours[0]:-none} left of it, #${colours[1]:-none} below it)"
wait_for_other_pixel "$bx" "$by" 000000 20 || fail "the launcher stayed dark after the video"
# The 3 s video's end, not the watchdog (its length and 5 s more), starts the brightening.
(($(date +%s) - dark < 8)) || fail "the intro went on only after the watchdog, not at the video's end"
wait_for_pixel "$bx" "$by" fefefe 20 || fail "the launcher did not brighten after the video"
# The title has unfolded when the loading caption left of the bar appears.
wait_for_text_rows 1 30 8 91 48 16 || fail "the title did not unfold: no loading caption after it"
import -window root "$shots/launcher-title.png"
# The close button, the last but one to appear, in the bottom-right corner.
wait_for_other_pixel $((screen_width - 172)) $((screen_height - 40)) fefefe 90 || {
    import -window root "$shots/launcher-no-menu.png"
    fail "the menu did not appear"
}
wait_for_greeting 8 130 370 350
import -window root "$shots/launcher-menu.png"
launcher=$(xdotool search --onlyvisible --name '^Velmora™$' | head -n 1)
[ -n "$launcher" ] || fail "no launcher window"

xdotool mousemove 484 245 click 1 # "Die Bilder Ansehen"
gallery=$(wait_for_window '^Die Bilder\.\.\.$') || fail "the gallery did not open"
wait_for_opacity "$dimmed" 10 || fail "the launcher did not fade out for the gallery (opacity $(opacity))"
import -window root "$shots/launcher-faded.png"
# Its close box, in the caption that Wine draws at the top right of the window.
eval "$(xdotool getwindowgeometry --shell "$gallery" | sed 's/^/gallery_/')"
xdotool mousemove $((gallery_X + gallery_WIDTH - 12)) $((gallery_Y + 10)) click 1
wait_for_closed "$gallery" || fail "the gallery did not close"

wait_for_opacity "" 10 || fail "the launcher did not fade back in after the gallery (opacity $(opacity))"
import -window root "$shots/launcher-back.png"

xdotool mousemove $((screen_width - 86)) $((screen_height - 40)) click 1 # "Schließen"
about=$(wait_for_window '^Info über Velmora™$') || {
    import -window root "$shots/launcher-no-about-box.png"
    fail "the launcher did not close to the about box"
}
drawn "$about" "the about box"
import -window "$about" "$shots/about-box.png"
client_origin "$about" 344 366
click "$about" 260 345 # "OK", at its place above the panel
wait_for_end || fail "the program did not end when \"OK\" of the about box was clicked"
