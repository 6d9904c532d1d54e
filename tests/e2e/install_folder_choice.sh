#!/usr/bin/env bash
# A game folder without models\gta3.img: "Installieren!" must say that the archive is missing (not that
# it is in use), change nothing there, and give the folder choice back, so that the player chooses the
# real game folder with "Neu Suche" and installs in the same run.
# usage: install_folder_choice.sh <install_dialog_stage.exe> <screenshot folder> <Velmora.exe> <SparkCS.exe>
#                                 <make_demo_archive.exe> <stand_in_game.exe>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/driver.sh" "$@"
prepare_installation "$@"

incomplete="$work/Unvollständig"
cp -a "$game" "$incomplete"
rm "$incomplete/models/gta3.img"
cp -a "$incomplete" "$work/incomplete-original"

start_stage "$work/out.txt"
run_installation "$work/out.txt" folder-refused "$(windows_path "$incomplete")\\"
[[ "$shown" != *"Läuft San Andreas noch?"* ]] || fail "the refusal asks whether the game runs: ${shown#message=}"
expect_refusal '*fehlt die Datei models\\gta3.img*Neu Suche*Es wurde nichts verändert.' \
    "the folder without gta3.img" "$work/incomplete-original" "$incomplete"
import -window "$dialog" "$shots/install-folder-choice-back.png"

search_and_confirm "$game_folder" "$work/out.txt"
start_installation "$work/out.txt" folder-chosen-again
[ "$shown" = "message=Velmora - Automatische Installation abgeschlossen" ] ||
    fail "the installation into the folder chosen after the refusal did not succeed: ${shown#message=}"
close_completion "$work/out.txt"
press "$question" alt+n
wait_for_end || fail "the stage did not end after \"Nein\""
grep -aqxF "gameFolder=$game_folder" <(tr -d '\r' <"$work/out.txt") || fail "the dialog did not keep the folder chosen again"
check_installed_archive "$work/original" "$work"
check_copies "$work/original"
echo "folder choice after a refusal: all checks passed"
