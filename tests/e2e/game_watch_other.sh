#!/usr/bin/env bash
# The game watch's other ways, each after a whole installation and "Ja" to the game's start: a game that
# is still running at the one look nine seconds after the start is left alone, also when it ends later;
# a game that ends at once is noticed, and "Nein" to the help leads back to the main menu and closes the
# installation dialog. Saves screenshots for people to look at.
# usage: game_watch_other.sh <install_dialog_stage.exe> <screenshot folder> <Velmora.exe> <SparkCS.exe>
#                            <make_demo_archive.exe> <stand_in_game.exe> <stand_in_game_quits.exe>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/driver.sh" "$@"
launcher=$3
windowsTool=$4
archiveMaker=$5

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# start_game <stand-in game> <run's name>: a fresh demo with that game, installed into, and "Ja" to the
# start; sets `out` to the stage's printout and `started` to the time of the start.
start_game() {
    mkdir -p "$work/$2"
    make_demo "$work/$2" "$launcher" "$windowsTool" "$archiveMaker" "$1"
    out="$work/$2/out.txt"
    start_stage "$out"
    install_everything "$out"
    start_the_game "$out"
}
# no_box <when>: fails if a message or question is on screen.
no_box() {
    if xdotool search --onlyvisible --name '^(Velmora|Bestätigen)$' >/dev/null 2>&1; then
        import -window root "$shots/watch-unexpected-box.png"
        fail "$1 the stage showed: $(last_box "$out")"
    fi
}

# A game that runs past the look.
start_game "$6" running
game=$(wait_for_window '^San Andreas \(Platzhalter\)$') || fail "the game did not start"
# The watch looks once, some nine seconds after the start: no box until four seconds past it is the check.
while ((SECONDS - started < 13)); do
    no_box "while the game ran"
    sleep 1
done
import -window root "$shots/watch-game-still-running.png"
press "$game" alt+F4
wait_for_closed "$game" || fail "the stand-in game did not close by Alt+F4"
sleep 3 # the watch has looked already: that no box follows the game's end within 3 s is the check
no_box "after the game had ended past the look"
[ "$(last_box "$out")" = "message=Ok, Programm wird minimiert..." ] || fail "the watch spoke: $(last_box "$out")"
kill "$program_pid"
wait "$program_pid" 2>/dev/null || true

# A game that ends at once, and "Nein" to the help.
start_game "$7" quits
question=$(wait_for_window '^Bestätigen$') || fail "the watch did not ask after the game had ended"
echo "the watch asked $((SECONDS - started)) s after the game's start"
press "$question" alt+n
box=$(wait_for_window '^Velmora$') || fail "no message after \"Nein\" to the help"
drawn "$box" "the message after \"Nein\" to the help"
import -window root "$shots/watch-back-to-menu.png"
press "$box" Return
wait_for_end || fail "the installation dialog did not close after \"Nein\" to the help"
boxes=$(tr -d '\r' <"$out" | grep -aE '^(message|confirm)=' | sed -n '/^message=Velmora - Automatische/,$p')
expected="message=Velmora - Automatische Installation abgeschlossen
confirm=Möchtest du San Andreas sofort Starten?
message=Ok, Programm wird minimiert...
confirm=ISt ein Fehler aufgetreten oder hast du eine Allgemeine Frage zum Mod/Funktionen eines Modteils?
message=Ok, du gelangst nun zum Hauptmenü"
[ "$boxes" = "$expected" ] || fail "after the installation the boxes were"$'\n'"$boxes"
echo "game watch, the other ways: all checks passed"
