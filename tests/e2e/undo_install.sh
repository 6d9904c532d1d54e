#!/usr/bin/env bash
# "Deinstallieren" after a whole installation, in a later run as the player would: the game folder must
# then be as before the installation, file by file and archive entry by archive entry, with no
# Velmora-Sicherung left. Then a second installation, a file the player changes, and another undo: the
# changed file must survive and be named, and the record must stay for another try.
# usage: undo_install.sh <install_dialog_stage.exe> <screenshot folder> <Velmora.exe> <SparkCS.exe>
#                        <make_demo_archive.exe> <stand_in_game.exe>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/driver.sh" "$@"
source "$(dirname "${BASH_SOURCE[0]}")/undo_steps.sh"
prepare_installation "$@"
install_for_undo undo-first-install
check_backups "$work/original"

start_stage "$work/undo.txt"
answer_resolution
confirm_game_folder "$game_folder" "$work/undo.txt"
import -window "$dialog" "$shots/undo-dialog-with-button.png"
start_undo "$work/undo.txt" undo
[[ "$shown" == "message=Velmora wurde entfernt: 4 Dateien des Spiels wiederhergestellt, 10 Dateien des Mods entfernt, 61 Einträge in gta3.img zurückgesetzt."* ]] ||
    fail "the undo did not say it removed everything: ${shown#message=}"
# The installation and the undo appended more than one installation's worth: the undo rewrote gta3.img.
[[ "$shown" == *"gta3.img wurde danach ohne die Lücken der früheren Installationen neu geschrieben"* ]] ||
    fail "the undo did not compact the grown gta3.img: ${shown#message=}"
end_undo "$work/undo.txt" "Deinstallation Abgeschlossen"
[ ! -e "$game/Velmora-Sicherung" ] || fail "Velmora-Sicherung is left after the undo"
"$nativeTool" -check "$game/models/gta3.img" || fail "SparkCS -check finds gta3.img broken after the undo"
[ "$(stat -c %s "$game/models/gta3.img")" -le "$(stat -c %s "$work/original/models/gta3.img")" ] ||
    fail "gta3.img is larger after the undo than before the installation"
snapshot_game "$work/after.txt"
diff "$work/before.txt" "$work/after.txt" >"$work/snapshot.diff" ||
    fail "the game folder after the undo is not as before the installation: $(head -c 2000 "$work/snapshot.diff")"
echo "undo after a whole installation: the folder is as before, $(grep -c '^Eintrag' "$work/after.txt") entries compared"

# Installed again; the player edits a CLEO script; the undo leaves it, names it and keeps the record.
install_again undo-second-install
echo "vom Spieler" >"$game/cleo/teleport.cs"
start_stage "$work/undo2.txt"
answer_resolution
confirm_game_folder "$game_folder" "$work/undo2.txt"
start_undo "$work/undo2.txt" undo-changed-file
[[ "$shown" == "message=Velmora wurde nicht vollständig entfernt."*"cleo\\teleport.cs: Diese Datei wurde seit der Installation verändert und bleibt, wie sie ist."*"noch einmal auf \"Deinstallieren\""* ]] ||
    fail "the undo did not name the changed file: ${shown#message=}"
end_undo "$work/undo2.txt" "Deinstallation mit Fehlern"
[ "$(cat "$game/cleo/teleport.cs")" = "vom Spieler" ] || fail "the undo overwrote the file the player changed"
[ -f "$game/Velmora-Sicherung/Installation.txt" ] || fail "the record went although a file was left"
cmp -s "$work/original/stream.ini" "$game/stream.ini" || fail "the other files were not restored"
echo "undo with a file the player changed: all checks passed"
