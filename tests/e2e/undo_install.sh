#!/usr/bin/env bash
# "Deinstallieren" after a whole installation, in a later run as the player would: the game folder must
# then be as before the installation, file by file and archive entry by archive entry, with no
# Velmora-Sicherung left. Then a second installation, a file and an archive entry the player changes, and
# another undo: both must survive and be named, and everything else must be as before.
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

# Installed again; the player then changes a file the installation replaced and, with another archive
# tool (here our own, run natively on the archive), an entry it replaced. The undo, in a new run, leaves both
# and names them with their originals, and puts back everything else: the folder and the archive are as
# before but for the player's two, and Velmora-Sicherung keeps only their originals.
install_again undo-second-install
echo "vom Spieler" >"$game/stream.ini"
head -c 5000 /dev/urandom >"$work/at400.dff"
printf -- '-open "%s"\r\n-import "%s"\r\n-save\r\n-close\r\n' "$game/models/gta3.img" "$work/at400.dff" \
    >"$work/player.txt"
"$nativeTool" -script "$work/player.txt" >/dev/null || fail "the player's at400.dff did not go into gta3.img"
start_stage "$work/undo2.txt"
answer_resolution
confirm_game_folder "$game_folder" "$work/undo2.txt"
start_undo "$work/undo2.txt" undo-changed-file-and-entry
backups="$game/Velmora-Sicherung"
[[ "$shown" == "message=Velmora wurde entfernt: 3 Dateien des Spiels wiederhergestellt, 10 Dateien des Mods entfernt, 60 Einträge in gta3.img zurückgesetzt."* ]] ||
    fail "the undo did not say it removed the rest: ${shown#message=}"
[[ "$shown" == *"Was du seit der Installation verändert hast, bleibt, wie es ist:"*"- ${game_folder//\\/\\}stream.ini (das Original liegt in ${game_folder//\\/\\}Velmora-Sicherung\\stream.ini)"*"- at400.dff in gta3.img (das Original liegt in ${game_folder//\\/\\}Velmora-Sicherung\\models\\gta3.img\\at400.dff)"*"Alles andere ist wieder so wie vor der Installation."* ]] ||
    fail "the undo did not name the changed file and entry with their originals: ${shown#message=}"
[[ "$shown" != *"Behebe"* && "$shown" != *"Der Spielordner ist wieder so"* ]] ||
    fail "the undo asks to fix what the player changed, or says the folder is as before: ${shown#message=}"
end_undo "$work/undo2.txt" "Deinstallation Abgeschlossen"
[ "$(cat "$game/stream.ini")" = "vom Spieler" ] || fail "the undo overwrote the file the player changed"
"$nativeTool" -check "$game/models/gta3.img" || fail "SparkCS -check finds gta3.img broken after the undo"
"$nativeTool" -list "$game/models/gta3.img" >"$work/list2.txt"
holds "$game/models/gta3.img" "$work/list2.txt" at400.dff "$work/at400.dff" ||
    fail "the undo changed the entry the player replaced"
kept=$(cd "$backups" && find . -type f | sort | tr '\n' ' ')
[ "$kept" = "./models/gta3.img/at400.dff ./stream.ini " ] ||
    fail "Velmora-Sicherung holds other files than the two originals of what the player changed: $kept"
cmp -s "$work/original/stream.ini" "$backups/stream.ini" || fail "the kept original of stream.ini is not the game's"
read -r sector sectors <<<"$(entry "$work/original-list.txt" at400.dff)"
dd if="$work/original/models/gta3.img" of="$work/at400.original" bs=2048 skip="$sector" count="$sectors" status=none
cmp -s "$work/at400.original" "$backups/models/gta3.img/at400.dff" ||
    fail "the kept original of at400.dff is not the entry as it was"
snapshot_game "$work/after2.txt"
theirs='^(Ordner \./Velmora-Sicherung|[0-9a-f]+  \./Velmora-Sicherung/|[0-9a-f]+  \./stream\.ini$|Eintrag at400\.dff )'
diff <(grep -Ev "$theirs" "$work/before.txt") <(grep -Ev "$theirs" "$work/after2.txt") >"$work/snapshot2.diff" ||
    fail "apart from the player's file and entry the folder is not as before: $(head -c 2000 "$work/snapshot2.diff")"
echo "undo with a file and an entry the player changed: both kept and named, $(grep -c '^Eintrag' "$work/after2.txt") entries compared, all checks passed"
