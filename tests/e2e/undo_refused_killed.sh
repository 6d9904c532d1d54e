#!/usr/bin/env bash
# "Deinstallieren" while the stand-in game holds gta3.img must refuse and change nothing; once the game has
# ended, an undo killed while its archive tool works must leave a folder from which a second undo, in a
# later run, brings back the game folder as it was before the installation, with no Velmora-Sicherung left.
# usage: undo_refused_killed.sh <install_dialog_stage.exe> <screenshot folder> <Velmora.exe> <SparkCS.exe>
#                               <make_demo_archive.exe> <stand_in_game.exe>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/driver.sh" "$@"
source "$(dirname "${BASH_SOURCE[0]}")/undo_steps.sh"
prepare_installation "$@"
# A stock androm.dff of 120 MB: its original, imported back, keeps the undo's save busy long enough for
# the kill to fall into it.
add_large_androm
install_for_undo undo-killed-install
cp -a "$game" "$work/installed"

start_stand_in_game

start_stage "$work/undo.txt"
answer_resolution
confirm_game_folder "$game_folder" "$work/undo.txt"
start_undo "$work/undo.txt" undo-game-running
expect_refusal '*gta3.img wird gerade von einem anderen Programm benutzt. Läuft San Andreas noch?*noch einmal auf "Deinstallieren"*Es wurde nichts verändert.' \
    "the undo while the game holds gta3.img" "$work/installed" "$game"
xdotool search --onlyvisible --name '^Installations-Dialog$' >/dev/null 2>&1 ||
    fail "the installation dialog did not stay open after the refusal"

close_stand_in_game

# The same dialog, "Deinstallieren" again; killed, with its tool, once the tool saves. The
# installation's log goes first, so that only the undo's tool can write the line waited for.
log="$app/script.log"
rm -f "$log"
client_origin "$dialog" 791 559
click "$dialog" 744 89
ask=$(wait_for_window '^Bestätigen$') || fail "the second \"Deinstallieren\" asked nothing"
press "$ask" alt+j
for _ in $(seq 1 3000); do
    grep -aq 'Speichere' "$log" 2>/dev/null && break
    sleep 0.01
done
grep -aq 'Speichere' "$log" 2>/dev/null || fail "the undo's tool did not begin to save"
kill_undo_with_its_tool
echo "killed the undo after: $(tr -d '\r' <"$log" | tail -n 1)"
[ -f "$game/Velmora-Sicherung/Installation.txt" ] || fail "the killed undo left no record to finish from"
"$nativeTool" -check "$game/models/gta3.img" || fail "the killed undo left gta3.img broken for the game"

start_stage "$work/undo2.txt"
answer_resolution
confirm_game_folder "$game_folder" "$work/undo2.txt"
start_undo "$work/undo2.txt" undo-after-kill
[[ "$shown" == "message=Velmora wurde entfernt"* ]] || fail "the second undo did not finish: ${shown#message=}"
end_undo "$work/undo2.txt" "Deinstallation Abgeschlossen"
[ ! -e "$game/Velmora-Sicherung" ] || fail "Velmora-Sicherung is left after the second undo"
snapshot_game "$work/after.txt"
diff "$work/before.txt" "$work/after.txt" >"$work/snapshot.diff" ||
    fail "the game folder after the second undo is not as before: $(head -c 2000 "$work/snapshot.diff")"
echo "undo refused while the game runs, killed, and finished by a second one: all checks passed"
