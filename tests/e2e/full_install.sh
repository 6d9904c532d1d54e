#!/usr/bin/env bash
# A whole automatic installation into a demo game folder, as a player does it: the mode choice, the
# search for gta_sa.exe, "Alles Wählen", "Installieren!", the completion message and "Nein" to the game's
# start. Then the game folder is checked: the archive must pass the game's reading rules and hold every
# imported file as it is in the package, the copied files must equal the package's, and the files they
# replaced must be in the backup folder as they were.
# usage: full_install.sh <install_dialog_stage.exe> <screenshot folder> <Velmora.exe> <SparkCS.exe>
#                        <make_demo_archive.exe> <stand_in_game.exe>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/driver.sh" "$@"
prepare_installation "$@"

start_stage "$work/out.txt"
install_everything "$work/out.txt"
press "$question" alt+n
wait_for_end || fail "the stage did not end after \"Nein\""

out=$(tr -d '\r' <"$work/out.txt")
echo "$out"
grep -qxF "Label5=Installation Abgeschlossen" <<<"$out" || fail "the progress caption does not say it is done"
boxes=$(grep -E '^(message|confirm)=' <<<"$out" | sed -n '/^message=Backups machen/,$p' | tail -n +2)
expected=$'message=Velmora - Automatische Installation abgeschlossen\nconfirm=Möchtest du San Andreas sofort Starten?'
[ "$boxes" = "$expected" ] ||
    fail "after the backup reminder other boxes were shown than the completion and the start question: $boxes"

check_installed_archive "$work/original" "$work"
check_copies "$work/original"
echo "full installation: all checks passed"
