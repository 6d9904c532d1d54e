#!/usr/bin/env bash
# The launcher's menu hands over to the description, the script explanations and, through the mode
# choice's "Manuell", to the manual guide; each dims the launcher while it is open and lets it brighten
# again when it is closed by its close box or by Alt+F4. In the guide a click on a topic changes the instructions.
# Saves a screenshot of each window.
# usage: menu_windows.sh <Velmora.exe> <screenshot folder>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/driver.sh" "$@"

# The screen's size and the video's area; client_origin below sets WIDTH and HEIGHT to a window's.
video_area

# close_and_return <window> <title regex> <box|keys>: a click on the close box, the rightmost in the
# caption Wine draws, or Alt+F4; the window must go and the launcher brighten to full opacity again.
close_and_return() {
    local X Y WIDTH HEIGHT SCREEN
    if [ "$3" = box ]; then
        eval "$(xdotool getwindowgeometry --shell "$1")"
        xdotool mousemove $((X + WIDTH - 12)) $((Y + 10)) click 1
    else
        xdotool key alt+F4
    fi
    wait_for_closed "$1" || fail "the window $2 did not close by $3"
    if xdotool search --onlyvisible --name "$2" >/dev/null 2>&1; then
        fail "a window $2 is still open after the close by $3"
    fi
    wait_for_opacity "" 10 || fail "the launcher did not brighten again after $2 closed (opacity $(opacity))"
}

# open_from_menu <x> <y> <title regex>: a menu button's click; prints the window it opened once the
# launcher is dimmed.
open_from_menu() {
    xdotool mousemove "$1" "$2" click 1
    local window
    window=$(wait_for_window "$3") || fail "the menu button at $1, $2 did not open $3"
    wait_for_opacity "$dimmed" 10 || fail "the launcher did not dim for $3 (opacity $(opacity))"
    echo "$window"
}

# The video, which these windows do not need, skipped by the player's click; long enough that the click
# surely finds it playing.
start_program "$program" 30
answer_resolution
accept_terms
# The close button, the last but one control to appear, in the bottom-right corner of the launcher once
# it has darkened for the video and brightened again (the darkening passes that grey as well); the
# greeting's lines follow over some nine seconds.
cx=$((screen_width - 172))
cy=$((screen_height - 40))
wait_for_pixel "$cx" "$cy" 000000 90 || fail "the launcher did not darken for the video"
skip_video
wait_for_pixel "$cx" "$cy" fefefe 60 || fail "the launcher did not brighten after the video"
wait_for_other_pixel "$cx" "$cy" fefefe 90 || fail "the menu did not appear"
wait_for_greeting 8 130 370 350
launcher=$(xdotool search --onlyvisible --name '^Velmora™$' | head -n 1)
[ -n "$launcher" ] || fail "no launcher window"
[ -z "$(opacity)" ] || fail "the launcher is not opaque after the intro (opacity $(opacity))"

# The description: a black strip grows over the window, then its background brightens to white.
description=$(open_from_menu 484 413 '^Beschreibung des Mods$') # "Infos über den Mod/beschreibung"
client_origin "$description" 619 518
# A point near the right edge, clear of the text: black once the strip has grown over it, a quarter of
# the way down, then above the screen's lower edge once the strip has covered the window; white at the end.
wait_for_pixel $((X + border + 612)) $((Y + caption + 130)) 000000 30 ||
    fail "the description's black strip did not begin to grow"
import -window root "$shots/description-growing.png"
wait_for_pixel $((X + border + 612)) $((Y + caption + 480)) 000000 60 ||
    fail "the description's black strip did not grow over the window"
import -window root "$shots/description-covered.png"
wait_for_pixel $((X + border + 612)) $((Y + caption + 480)) ffffff 60 ||
    fail "the description did not brighten to white"
drawn "$description" "the description"
import -window root "$shots/description.png"
close_and_return "$description" '^Beschreibung des Mods$' box

# The script explanations: the last tab's page first; a click on another tab shows its text.
scripts=$(open_from_menu 484 502 '^Dateien\?\?\? Wofür\?$') # "Infos Zu den Einzelnen Modteilen"
client_origin "$scripts" 285 272
drawn "$scripts" "the script explanations"
import -window root "$shots/scripts-vending.png"
before=$(region 3 20 271 81)
click "$scripts" 92 11 # the tab "save.cs", left of "vending.cs"
region_changes "$before" "another tab did not show another explanation" 3 20 271 81
import -window root "$shots/scripts-save.png"
close_and_return "$scripts" '^Dateien\?\?\? Wofür\?$' box

# The manual guide, through the backup reminder and the mode choice.
xdotool mousemove 484 360 click 1 # "Den Mod Installieren"
reminder=$(wait_for_window '^Velmora$') || fail "the backup reminder did not appear"
press "$reminder" Return
choice=$(wait_for_window '^FRAGE\?$') || fail "the mode choice did not appear"
client_origin "$choice" 304 202
click "$choice" 91 156 # "Manuell"
guide=$(wait_for_window '^Manuelle installation$') || fail "\"Manuell\" did not open the guide"
wait_for_opacity "$dimmed" 10 || fail "the launcher did not stay dimmed behind the guide"
client_origin "$guide" 594 537
drawn "$guide" "the manual guide"
import -window root "$shots/guide.png"
before=$(region 320 104 225 153)
click "$guide" 60 145 # the topic "Maps Einbauen", the tree's second line
region_changes "$before" "a click on a topic did not change the instructions" 320 104 225 153
import -window root "$shots/guide-maps.png"
close_and_return "$guide" '^Manuelle installation$' keys # the focus is in the tree
import -window root "$shots/menu-after-guides.png"

xdotool mousemove $((screen_width - 86)) $((screen_height - 40)) click 1 # "Schließen"
about=$(wait_for_window '^Info über Velmora™$') || fail "the launcher did not close to the about box"
xdotool windowfocus --sync "$about" 2>/dev/null || true
xdotool key Return
wait_for_end || fail "the program did not end when the about box was closed"
