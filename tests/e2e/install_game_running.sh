#!/usr/bin/env bash
# An installation while the game still runs: the stand-in game holds models\gta3.img open as the game
# does, readable by others, not writable. "Installieren!" must refuse at once with a message that asks to
# end the game, and the game folder must be exactly as it was: no file copied, no folder made, no backup.
# Once the game has ended, "Installieren!" in the same dialog must install like a first installation.
# usage: install_game_running.sh <install_dialog_stage.exe> <screenshot folder> <Velmora.exe>
#                                <SparkCS.exe> <make_demo_archive.exe> <stand_in_game.exe>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/driver.sh" "$@"
prepare_installation "$@"

start_stand_in_game

start_stage "$work/out.txt"
run_installation "$work/out.txt" game-running
expect_refusal '*gta3.img wird gerade von einem anderen Programm benutzt. Läuft San Andreas noch?*Es wurde nichts verändert.' \
    "the installation while the game holds gta3.img" "$work/original" "$game"
xdotool search --onlyvisible --name '^Installations-Dialog$' >/dev/null 2>&1 ||
    fail "the installation dialog did not stay open after the refusal"

# The player ends the game and presses "Installieren!" again.
close_stand_in_game

start_installation "$work/out.txt" game-ended
[ "$shown" = "message=Velmora - Automatische Installation abgeschlossen" ] ||
    fail "the installation after the game's end did not succeed: ${shown#message=}"
close_completion "$work/out.txt"
press "$question" alt+n
wait_for_end || fail "the stage did not end after \"Nein\""
check_backups "$work/original"
check_installed_archive "$work/original" "$work"
check_copies "$work/original"
echo "installation while the game runs: all checks passed"
