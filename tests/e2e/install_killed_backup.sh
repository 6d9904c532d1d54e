#!/usr/bin/env bash
# An installation killed while it saves a large game file into Velmora-Sicherung, then a second one. A
# backup cut short must never lie under the backup's final name (the next run would keep it as the
# original and overwrite the game's only whole copy); the second installation must remove what the first
# left, make the backup from the game's own file and complete.
# usage: install_killed_backup.sh <install_dialog_stage.exe> <screenshot folder> <Velmora.exe> <SparkCS.exe>
#                                 <make_demo_archive.exe> <stand_in_game.exe>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/driver.sh" "$@"
prepare_installation "$@"

# A gta.dat the copy needs a good part of a second for, so the kill falls into it.
head -c 400M /dev/urandom >"$work/original/data/gta.dat"
cp "$work/original/data/gta.dat" "$game/data/gta.dat"
backup="$game/Velmora-Sicherung/data/gta.dat"
temporary="$backup.velmora-neu"

start_stage "$work/out.txt"
answer_resolution
confirm_game_folder "$game_folder" "$work/out.txt"
select_all
click "$dialog" 744 27 # "Installieren!"
# Killed as soon as the copy has begun: a loaded machine may otherwise finish it before the kill.
for _ in $(seq 1 6000); do
    [ -s "$temporary" ] || [ -s "$backup" ] && break
    sleep 0.005
done
kill -KILL "$program_pid"
[ -s "$temporary" ] || [ -s "$backup" ] || fail "the backup of gta.dat did not begin; the stage printed: $(tr -d '\r' <"$work/out.txt")"
# The stage's process is the one killed (tools/wine-run.sh execs it): once it is reaped, nothing writes.
wait "$program_pid" 2>/dev/null || true
if [ -e "$backup" ]; then
    cmp -s "$work/original/data/gta.dat" "$backup" ||
        fail "a backup cut short lies under the final name: $(stat -c %s "$backup") of $(stat -c %s "$game/data/gta.dat") bytes"
    fail "the kill came after the backup was whole; it proves nothing (make gta.dat larger)"
fi
[ -e "$temporary" ] || fail "the kill left neither the backup nor its temporary file"
echo "killed with $(stat -c %s "$temporary") bytes of the backup under its temporary name"
cmp -s "$work/original/data/gta.dat" "$game/data/gta.dat" || fail "the kill during its backup changed gta.dat"

start_stage "$work/out2.txt"
install_everything "$work/out2.txt" killed-backup
press "$question" alt+n
wait_for_end || fail "the stage did not end after \"Nein\""
leftovers=$(find "$game" -name '*.velmora-neu')
[ -z "$leftovers" ] || fail "temporary files of the killed run are left: $leftovers"
check_backups "$work/original"
check_installed_archive "$work/original" "$work"
check_copies "$work/original"
echo "installation killed during a backup, then installed again: all checks passed"
