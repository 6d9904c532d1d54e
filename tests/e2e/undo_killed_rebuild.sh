#!/usr/bin/env bash
# An undo killed while its archive tool rewrites gta3.img compactly has put every entry back already. The
# next undo, in a later run, must import none of them again (each import would leave another freed record),
# rewrite the archive once more and leave the game folder as before the installation, with no freed record
# and no Velmora-Sicherung left.
# usage: undo_killed_rebuild.sh <install_dialog_stage.exe> <screenshot folder> <Velmora.exe> <SparkCS.exe>
#                               <make_demo_archive.exe> <stand_in_game.exe>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/driver.sh" "$@"
source "$(dirname "${BASH_SOURCE[0]}")/undo_steps.sh"
prepare_installation "$@"
# A stock androm.dff of 120 MB keeps the rewriting busy long enough for the kill to fall into it.
add_large_androm
"$nativeTool" -rebuild "$game/models/gta3.img" >/dev/null || fail "the demo archive could not be compacted"
install_for_undo undo-rebuild-install

start_stage "$work/undo.txt"
answer_resolution
confirm_game_folder "$game_folder" "$work/undo.txt"
click "$dialog" 744 89 # "Deinstallieren"
ask=$(wait_for_window '^Bestätigen$') || fail "\"Deinstallieren\" asked nothing"
press "$ask" alt+j
# The rewriting writes gta3.img.neu beside the archive; the kill falls while it grows.
for _ in $(seq 1 6000); do
    [ -s "$game/models/gta3.img.neu" ] && break
    sleep 0.01
done
[ -s "$game/models/gta3.img.neu" ] || fail "the undo did not begin to rewrite gta3.img"
kill_undo_with_its_tool
[ -f "$game/Velmora-Sicherung/Installation.txt" ] || fail "the killed undo left no record to finish from"
echo "killed the rewriting at $(stat -c %s "$game/models/gta3.img.neu" 2>/dev/null || echo 0) bytes of gta3.img.neu"

rm -f "$app/script.log"
start_stage "$work/undo2.txt"
answer_resolution
confirm_game_folder "$game_folder" "$work/undo2.txt"
start_undo "$work/undo2.txt" undo-after-killed-rebuild
[[ "$shown" == "message=Velmora wurde entfernt: 0 Dateien des Spiels wiederhergestellt, 0 Dateien des Mods entfernt, 0 Einträge in gta3.img zurückgesetzt. Der Spielordner ist wieder so wie vor der Installation. gta3.img wurde danach ohne die Lücken"* ]] ||
    fail "the undo after the kill did not finish by rewriting alone: ${shown#message=}"
end_undo "$work/undo2.txt" "Deinstallation Abgeschlossen"
! grep -aq 'Importiere' "$app/script.log" || fail "the undo after the kill imported entries again"
[ ! -e "$game/Velmora-Sicherung" ] || fail "Velmora-Sicherung is left after the undo"
[ ! -e "$game/models/gta3.img.neu" ] && [ ! -e "$game/models/gta3.img.journal" ] ||
    fail "the rewriting's files are left beside gta3.img"
"$nativeTool" -check "$game/models/gta3.img" || fail "SparkCS -check finds gta3.img broken after the undo"
freed=$("$nativeTool" -list "$game/models/gta3.img" | grep -c '(freier Platz)$' || true)
[ "$freed" -eq 0 ] || fail "gta3.img keeps $freed freed records after the undo"
snapshot_game "$work/after.txt"
diff "$work/before.txt" "$work/after.txt" >"$work/snapshot.diff" ||
    fail "the game folder after the undo is not as before: $(head -c 2000 "$work/snapshot.diff")"
echo "undo killed in its rewriting, finished by a later one without imports: all checks passed"
