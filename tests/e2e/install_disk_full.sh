#!/usr/bin/env bash
# An installation onto a drive that is nearly full, a small file system of its own. With too little room,
# "Installieren!" must refuse before anything is written and say how much it needs. When the drive fills
# after that check (another program takes the room), the report must put the Windows error into words
# ("Der Datenträger ist voll"), say that the save failed and the archive is unchanged (not that a -save
# is missing), tell the player to install again after a new start, and offer no start of the game; the
# archive must be as it was.
# usage: install_disk_full.sh <install_dialog_stage.exe> <screenshot folder> <Velmora.exe> <SparkCS.exe>
#                             <make_demo_archive.exe> <stand_in_game.exe>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/driver.sh" "$@"
prepare_installation "$@"

# The game folder moves onto a file system of 64 MB more than it holds.
drive="$work/klein"
mkdir -p "$drive"
size=$(($(du -sm "$game" | cut -f1) + 64))
if ! mount -t tmpfs -o "size=${size}m" tmpfs "$drive" 2>/dev/null; then
    echo "SKIP: no small file system can be mounted here (needs root and the right to mount)"
    exit 77
fi
exit_steps+=('umount -l "$drive"')
mv "$game" "$drive/"
game="$drive/$(basename "$game")"
game_folder="$(windows_path "$game")\\"
filler="$drive/Füller"
free_bytes() { df --output=avail -B1 "$drive" | tail -n 1 | tr -d ' '; }
# leave_free <bytes>: the filler takes all but that much of the drive.
leave_free() {
    rm -f "$filler"
    fallocate -l $(($(free_bytes) - $1)) "$filler"
}

leave_free $((1024 * 1024))
start_stage "$work/out.txt"
run_installation "$work/out.txt" disk-full-refused
expect_refusal 'Auf dem Laufwerk des Spielordners * ist nicht genug Platz frei*Es wurde nichts verändert.' \
    "the installation onto the full drive" "$work/original" "$game"

# Room enough for the check; right after it, and before the copies, the drive fills up to 300 KB.
rm -f "$filler"
(
    for _ in $(seq 1 1000); do
        [ -d "$game/cleo/text" ] && break
        sleep 0.01
    done
    leave_free $((300 * 1024))
) &
filling=$!
start_installation "$work/out.txt" disk-full-report
wait "$filling" || fail "the drive could not be filled"
case "$shown" in
*"Der Datenträger ist voll"*) ;;
*) fail "the report does not say in words that the drive is full: ${shown#message=}" ;;
esac
list="$app/Installationsfehler.txt"
[ -f "$list" ] || fail "no list of failures beside the script"
grep -aq "Windows-Fehler 112" "$list" && ! grep -aq "Der Datenträger ist voll, Windows-Fehler 112" "$list" &&
    fail "a Windows error code stands in the list without its words: $(cat "$list")"
grep -aqF "weil das Speichern fehlgeschlagen ist; das Archiv ist unverändert" "$list" ||
    fail "the list does not say that the save failed and the archive is unchanged: $(cat "$list")"
! grep -aq "fehlt -save" "$list" || fail "the list says that a -save is missing: $(cat "$list")"
close_failure_report "$work/out.txt"
cmp -s "$work/original/models/gta3.img" "$game/models/gta3.img" || fail "the failed save changed gta3.img"
"$nativeTool" -check "$game/models/gta3.img" >/dev/null || fail "the archive is broken after the failed save"
echo "installation onto a full drive: all checks passed"
