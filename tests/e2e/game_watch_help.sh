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
drawn "$game" "the stand-in game"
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
drawn "$question" "the watch's question"
import -window root "$shots/watch-help-question.png"
press "$question" alt+j

# The help dialog's frame, which Wine draws into the X window, measures 570 × 328 at its small size and
# 570 × 541 with an answer; its sizeable frame leaves 8 × 26 of it for the border and the caption.
# open_help: the help dialog as it appears, at its small size; sets `help` and its client origin.
open_help() {
    help=$(wait_for_window '^Hilfedialog$') || fail "the help dialog did not appear"
    wait_for_size "$help" 570 328 "the help dialog"
    client_origin "$help" 562 302
    drawn "$help" "the help dialog"
}
# choose <x> <y> <what>: a click at that point of the help dialog, which must change what its client area
# shows at the size it has.
choose() {
    local before height
    height=$(($(xdotool getwindowgeometry --shell "$help" | sed -n 's/^HEIGHT=//p') - 26))
    client_origin "$help" 562 "$height"
    before=$(region 0 0 562 "$height")
    click "$help" "$1" "$2"
    region_changes "$before" "$3 changed nothing in the help dialog" 0 0 562 "$height"
}
# answer_shown: the dialog has grown to its size with an answer and drawn it.
answer_shown() {
    wait_for_size "$help" 570 541 "the help dialog with an answer"
    drawn "$help" "the help dialog with an answer"
}
# double_click_line <line>: a double-click on a line of the answer list (its top at 398, 13 pixels a line,
# inside a two-pixel edge).
double_click_line() {
    xdotool mousemove --window "$help" $((border + 200)) $((caption + 398 + 2 + ($1 - 1) * 13 + 6)) \
        click --repeat 2 --delay 80 1
}
# no_mini_browser_after <what>: the mini browser opens within a second of a double-click that opens it;
# this one must leave it closed. The second's pause is the check.
no_mini_browser_after() {
    sleep 1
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
choose 134 212 "\"Absturz\""
import -window "$help" "$shots/help-crash-question.png"
click "$help" 174 220 # "Bei der Hälfte Des Ladebalkens"
answer_shown
import -window "$help" "$shots/help-answer-half.png"
double_click_line 5
no_mini_browser_after "a double-click on the fifth line"
double_click_line 6
browser=$(wait_for_window '^Mini-Browser$') || fail "a double-click on the address did not open the mini browser"
drawn "$browser" "the mini browser"
import -window root "$shots/help-mini-browser.png"
eval "$(xdotool getwindowgeometry --shell "$browser")"
((WIDTH >= 1280)) || fail "the mini browser is not maximised: ${WIDTH}x$HEIGHT"
press "$browser" alt+F4
wait_for_closed "$browser" || fail "the mini browser did not close"
xdotool search --onlyvisible --name '^Hilfedialog$' >/dev/null 2>&1 ||
    fail "the help dialog went away with the mini browser"
choose 366 220 "\"Nach Dem Laden\""
answer_shown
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
choose 366 212 "\"Andere Frage\""
import -window "$help" "$shots/help-other-question.png"
click "$help" 276 181 # "Wie Komm ich ins Shuttle?"
answer_shown
import -window "$help" "$shots/help-answer-shuttle.png"
choose 392 181 "\"Wo ist das LRV\"" # six empty lines
double_click_line 6
no_mini_browser_after "a double-click on the empty sixth line"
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
