#!/usr/bin/env bash
# The game watch and the help after a game, as a player meets them: after a whole installation "Ja"
# starts the stand-in game, the player closes it, and some nine seconds after the start the watch finds
# it gone and asks whether something went wrong. "Ja" opens the help dialog; "Absturz" and "Bei der Hälfte
# Des Ladebalkens" lead to the first answer, a double-click on its address line opens the mini browser,
# which has no page engine under this Wine and shows the address instead; a second answer of the same
# question replaces the list. The flow is never reset, so the other question ("Andere Frage") is driven in
# a second, short run of the stage that opens at the help dialog. Saves screenshots for people to look at.
# usage: game_watch_help.sh <install_dialog_stage.exe> <screenshot folder> <Velmora.exe> <SparkCS.exe>
#                           <make_demo_archive.exe> <stand_in_game.exe>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/driver.sh" "$@"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
make_demo "$work" "$3" "$4" "$5" "$6"
out="$work/out.txt"
start_stage "$out"
install_everything "$out"
start_the_game "$out"

game=$(wait_for_window '^San Andreas \(Platzhalter\)$') || fail "the game did not start"
sleep 1
import -window root "$shots/watch-game-running.png"
! xdotool search --onlyvisible --name '^Installations-Dialog$' >/dev/null 2>&1 ||
    fail "the installation dialog stays on screen while the game runs"
press "$game" alt+F4
question=$(wait_for_window '^Bestätigen$') || fail "the watch did not ask after the game had ended"
waited=$((SECONDS - started))
echo "the watch asked $waited s after the game's start"
((waited >= 7 && waited <= 20)) || fail "the watch asked $waited s after the game's start, not about nine"
[ "$(last_box "$out")" = "confirm=ISt ein Fehler aufgetreten oder hast du eine Allgemeine Frage zum Mod/Funktionen eines Modteils?" ] ||
    fail "the watch asked: $(last_box "$out")"
sleep 1
import -window root "$shots/watch-help-question.png"
press "$question" alt+j

# outer_size <window> <width> <height>: the window's frame, which Wine draws into the X window, has that size.
outer_size() {
    eval "$(xdotool getwindowgeometry --shell "$1")"
    [ "${WIDTH}x$HEIGHT" = "$2x$3" ] || fail "the help dialog measures ${WIDTH}x$HEIGHT, not $2x$3"
}
# open_help: the help dialog as it appears, at its small size; sets `help` and its client origin.
open_help() {
    help=$(wait_for_window '^Hilfedialog$') || fail "the help dialog did not appear"
    sleep 1
    outer_size "$help" 570 328
    # Wine's sizeable frame leaves 562 × 302 of the outer 570 × 328 for the client area.
    client_origin "$help" 562 302
}
# double_click_line <line>: a double-click on a line of the answer list (its top at 398, 13 pixels a line,
# inside a two-pixel edge).
double_click_line() {
    xdotool mousemove --window "$help" $((border + 200)) $((caption + 398 + 2 + ($1 - 1) * 13 + 6)) \
        click --repeat 2 --delay 80 1
    sleep 1
}
# no_mini_browser <what>: fails if the mini browser is on screen.
no_mini_browser() {
    ! xdotool search --onlyvisible --name '^Mini-Browser$' >/dev/null 2>&1 || fail "$1 opened the mini browser"
}
# printed <output file> <lines>: the stage printed exactly these lines (in order) among its others.
printed() {
    local got
    got=$(tr -d '\r' <"$1" | grep -aE '^(Hilfedialog|Label2|ListBox1\.[0-9]+|Form6\.[A-Za-z]+)=')
    [ "$got" = "$2" ] || fail "the stage printed"$'\n'"$got"$'\n'"instead of"$'\n'"$2"
}

open_help
import -window "$help" "$shots/help-opened.png"
click "$help" 134 212 # "Absturz"
sleep 1
import -window "$help" "$shots/help-crash-question.png"
click "$help" 174 220 # "Bei der Hälfte Des Ladebalkens"
sleep 1
outer_size "$help" 570 541
import -window "$help" "$shots/help-answer-half.png"
double_click_line 5
no_mini_browser "a double-click on the fifth line"
double_click_line 6
browser=$(wait_for_window '^Mini-Browser$') || fail "a double-click on the address did not open the mini browser"
sleep 1
import -window root "$shots/help-mini-browser.png"
eval "$(xdotool getwindowgeometry --shell "$browser")"
((WIDTH >= 1280)) || fail "the mini browser is not maximised: ${WIDTH}x$HEIGHT"
press "$browser" alt+F4
sleep 1
no_mini_browser "closing the mini browser"
xdotool search --onlyvisible --name '^Hilfedialog$' >/dev/null 2>&1 ||
    fail "the help dialog went away with the mini browser"
click "$help" 366 220 # "Nach Dem Laden"
sleep 1
outer_size "$help" 570 541
import -window "$help" "$shots/help-answer-after-loading.png"
press "$help" alt+F4
wait_for_end || fail "the stage did not end when the help dialog was closed"
printed "$out" "Form6.NoteLabel=Hier kann keine Webseite angezeigt werden. Die Seite wurde in deinem Standard-Browser geöffnet:
Form6.AddressLabel=https://duckduckgo.com/?q=GTA+San+Andreas+Downgrader
Hilfedialog=570x541
Label2=Wo ist es Abgestürzt?
ListBox1.1=Das kann 2 Gründe Haben
ListBox1.2=Entweder ein Defekt-Installiertes Objekt in Spawning-Nähe
ListBox1.3=Oder eine Komplikation mit einem Der Cleo Scripte
ListBox1.4=Lösche mal die Cleo Scripte und guck obs geht,
ListBox1.5=falls nein, Installier den Mod nochmal
ListBox1.6=Falls das immernoch nicht Geht, empfehle ich Andere Mods zu entfernen..."

# The other question, in a stage that opens at the help dialog.
out="$work/other.txt"
start_stage "$out" help
answer_resolution
open_help
click "$help" 366 212 # "Andere Frage"
sleep 1
import -window "$help" "$shots/help-other-question.png"
click "$help" 276 181 # "Wie Komm ich ins Shuttle?"
sleep 1
outer_size "$help" 570 541
import -window "$help" "$shots/help-answer-shuttle.png"
click "$help" 392 181 # "Wo ist das LRV": six empty lines
sleep 1
double_click_line 6
no_mini_browser "a double-click on the empty sixth line"
import -window "$help" "$shots/help-answer-lrv.png"
press "$help" alt+F4
wait_for_end || fail "the stage did not end when the help dialog was closed"
printed "$out" "Hilfedialog=570x541
Label2=
ListBox1.1=
ListBox1.2=
ListBox1.3=
ListBox1.4=
ListBox1.5=
ListBox1.6="
echo "game watch and help dialog: all checks passed"
