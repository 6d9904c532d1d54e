#!/usr/bin/env bash
# An installation while the game still runs: the stand-in game holds models\gta3.img open as the game
# does, readable by others, not writable. The message at the end must name the archive as in use and not
# say that the installation was completed, the list of failures must say the same, the archive must be
# byte for byte as it was and the backups must hold the game's own files. Once the game has ended, a
# second installation must succeed like a first one, its backups still the game's own files.
# usage: install_game_running.sh <install_dialog_stage.exe> <screenshot folder> <Velmora.exe>
#                                <SparkCS.exe> <make_demo_archive.exe> <stand_in_game.exe>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/driver.sh" "$@"
launcher=$3
windowsTool=$4
archiveMaker=$5
standInGame=$6

work=$(mktemp -d)
trap end_script EXIT
make_demo "$work" "$launcher" "$windowsTool" "$archiveMaker" "$standInGame"
check_demo_archive
cp -a "$game" "$work/original"

(cd "$game" && exec "$root/tools/wine-run.sh" "$game/gta_sa.exe" 300 archiv) &
gamePid=$!
exit_steps+=('kill $gamePid 2>/dev/null')
gameWindow=$(wait_for_window '^San Andreas \(Platzhalter\)$') || fail "the stand-in game did not start"
kill -0 "$gamePid" 2>/dev/null || fail "the stand-in game could not open gta3.img"

start_stage "$work/first.txt"
run_installation "$work/first.txt" game-running
case "$shown" in
*"läuft das Spiel noch?"*) ;;
*) fail "the message does not say that gta3.img is in use: ${shown#message=}" ;;
esac
[[ "$shown" != *abgeschlossen* ]] || fail "the message says the installation was completed: ${shown#message=}"
close_completion "$work/first.txt"
press "$question" alt+n
wait_for_end || fail "the stage did not end after \"Nein\""
grep -aqxF "Label5=Installation mit Fehlern" <(tr -d '\r' <"$work/first.txt") ||
    fail "the progress caption does not tell of the failure"

cmp "$work/original/models/gta3.img" "$game/models/gta3.img" ||
    fail "gta3.img was changed although the game held it"
"$nativeTool" -check "$game/models/gta3.img" >/dev/null || fail "SparkCS -check finds gta3.img broken"
check_backups "$work/original"
failures="$app/Installationsfehler.txt"
[ -f "$failures" ] || fail "no list of failures in $failures"
grep -aq "Zeile 1: Datei wird gerade von einem anderen Programm benutzt (läuft das Spiel noch?)" "$failures" ||
    fail "the list of failures does not name gta3.img as in use: $(cat "$failures")"

# The player ends the game and installs again, in a new start of the program.
press "$gameWindow" alt+F4
for _ in $(seq 1 20); do
    kill -0 "$gamePid" 2>/dev/null || break
    sleep 0.5
done
! kill -0 "$gamePid" 2>/dev/null || fail "the stand-in game did not end on Alt+F4"
wait "$gamePid" || fail "the stand-in game ended with an error"

start_stage "$work/second.txt"
install_everything "$work/second.txt" game-ended
press "$question" alt+n
wait_for_end || fail "the stage did not end after \"Nein\" in the second installation"
check_installed_archive "$work/original" "$work"
check_copies "$work/original"
echo "installation while the game runs: all checks passed"
