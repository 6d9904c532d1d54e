#!/usr/bin/env bash
# An installation into a game folder whose data\gta.dat is read-only, as files copied from a CD are.
# "Installieren!" must refuse before anything changes, with a message that names gta.dat and says how to
# take the protection away, and the game folder must be exactly as it was. (Wine run as root would
# replace the file all the same, so the check must come from the attribute, not from a failed write.)
# Once the protection is gone, "Installieren!" in the same dialog must install like a first installation.
# usage: install_read_only.sh <install_dialog_stage.exe> <screenshot folder> <Velmora.exe> <SparkCS.exe>
#                             <make_demo_archive.exe> <stand_in_game.exe>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/driver.sh" "$@"
prepare_installation "$@"

readOnly="$game/data/gta.dat"
"$root/tools/wine-run.sh" cmd /c attrib +r "$(windows_path "$readOnly")"
"$root/tools/wine-run.sh" cmd /c attrib "$(windows_path "$readOnly")" | tr -d '\r' | grep -q '^A *R ' ||
    fail "Wine does not show gta.dat as read-only"

start_stage "$work/out.txt"
run_installation "$work/out.txt" read-only
gameData=$(windows_path "$readOnly")
expect_refusal "*${gameData//\\/\\\\} ist schreibgeschützt und würde von der Installation ersetzt.*Schreibschutz*Es wurde nichts verändert." \
    "the installation over a read-only gta.dat" "$work/original" "$game"

"$root/tools/wine-run.sh" cmd /c attrib -r "$(windows_path "$readOnly")"
start_installation "$work/out.txt" read-only-removed
[ "$shown" = "message=Velmora - Automatische Installation abgeschlossen" ] ||
    fail "the installation after the protection was taken away did not succeed: ${shown#message=}"
close_completion "$work/out.txt"
press "$question" alt+n
wait_for_end || fail "the stage did not end after \"Nein\""
check_backups "$work/original"
check_installed_archive "$work/original" "$work"
check_copies "$work/original"
echo "installation over a read-only gta.dat: all checks passed"
