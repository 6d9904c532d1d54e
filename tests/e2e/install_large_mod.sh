#!/usr/bin/env bash
# A mod of real size: four of the files the installation copies are 40 MB each (160 MB in files\). Its
# installation, and its undo in a later run, must never hold the dialog's thread for more than 100 ms: a
# probe sends the dialog a message every 10 ms from "Installieren!" (and from "Deinstallieren") to the
# message at the end and reports the longest wait for an answer. The program's peak memory meanwhile may
# rise at most 64 MB above what it held before. After the undo the game folder must be as
# before, file by file and archive entry by archive entry.
# usage: install_large_mod.sh <install_dialog_stage.exe> <screenshot folder> <Velmora.exe> <SparkCS.exe>
#                             <make_demo_archive.exe> <stand_in_game.exe> <window_probe.exe>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/driver.sh" "$@"
source "$(dirname "${BASH_SOURCE[0]}")/undo_steps.sh"
probe=$7
bound=100
prepare_installation "$@"
for file in data/gta.dat data/maps/moonmod.ipl data/maps/country/countN2.ipl stream.ini; do
    head -c 40M /dev/urandom >"$package/$file"
done
snapshot_game "$work/before.txt"

# stage_memory <field>: this run's stage process's VmRSS (now) or VmHWM (its peak so far) in kB. Wine runs
# the program in the process that start_stage started (tools/wine-run.sh execs it); the stages of other
# runs, in other slots at the same time, are not this one's.
stage_memory() {
    awk -v field="$1:" '$1 == field { print $2; found = 1 } END { exit !found }' "/proc/$program_pid/status" ||
        fail "the stage's process $program_pid has no $1"
}

# check_memory <kB at the start> <what>: the peak since then may be at most 64 MB above it.
check_memory() {
    local peak
    peak=$(stage_memory VmHWM)
    echo "$2: peak memory $((peak / 1024)) MB, $(((peak - $1) / 1024)) MB over the $(($1 / 1024)) MB before"
    [ $((peak - $1)) -le $((64 * 1024)) ] || fail "$2 took more than 64 MB beyond the program's memory before it"
}

# start_probe <name>: the probe on the installation dialog, until $work/<name>.stop exists.
start_probe() {
    "$root/tools/wine-run.sh" "$probe" "Installations-Dialog" "$(windows_path "$work/$1.stop")" >"$work/$1.probe" &
    probe_pid=$!
    exit_steps+=("kill $probe_pid")
    local deadline=$((SECONDS + 30))
    until grep -q '^found' "$work/$1.probe" 2>/dev/null; do
        kill -0 "$probe_pid" 2>/dev/null || fail "the probe of $1 ended before it found the dialog: $(cat "$work/$1.probe")"
        ((SECONDS < deadline)) || fail "the probe of $1 did not find the installation dialog within 30 s"
        sleep 0.1
    done
}

# stop_probe <name> <what>: ends the probe; the longest wait must be within the bound.
stop_probe() {
    touch "$work/$1.stop"
    wait "$probe_pid" || fail "the probe of $2 failed: $(cat "$work/$1.probe")"
    local longest
    longest=$(tr -d '\r' <"$work/$1.probe" | sed -n 's/^longest=//p')
    echo "$2: the dialog's thread held its messages at most $longest ms ($(tr -d '\r' <"$work/$1.probe" | sed -n 's/^messages=//p') messages)"
    tr -d '\r' <"$work/$1.probe" | grep '^held=' || true
    awk -v l="$longest" -v b="$bound" 'BEGIN { exit !(l != "" && l <= b) }' ||
        fail "$2 held the dialog's thread for $longest ms, more than $bound ms"
}

start_stage "$work/install.txt"
answer_resolution
confirm_game_folder "$game_folder" "$work/install.txt"
select_all
before=$(stage_memory VmRSS)
start_probe install
start_installation "$work/install.txt" large-mod
stop_probe install "the installation of 160 MB"
check_memory "$before" "the installation of 160 MB"
[ "$shown" = "message=Velmora - Automatische Installation abgeschlossen" ] ||
    fail "the installation did not succeed: ${shown#message=}"
close_completion "$work/install.txt"
press "$question" alt+n
wait_for_end || fail "the stage did not end after \"Nein\""
for file in data/gta.dat data/maps/moonmod.ipl data/maps/country/countN2.ipl stream.ini; do
    cmp -s "$package/$file" "$game/$file" || fail "$file in the game folder is not the package's"
done
check_backups "$work/original"

start_stage "$work/undo.txt"
answer_resolution
confirm_game_folder "$game_folder" "$work/undo.txt"
before=$(stage_memory VmRSS)
start_probe undo
start_undo "$work/undo.txt" large-mod-undo
stop_probe undo "the undo of 160 MB"
check_memory "$before" "the undo of 160 MB"
[[ "$shown" == "message=Velmora wurde entfernt:"* ]] || fail "the undo did not remove everything: ${shown#message=}"
end_undo "$work/undo.txt" "Deinstallation Abgeschlossen"
snapshot_game "$work/after.txt"
diff "$work/before.txt" "$work/after.txt" >"$work/snapshot.diff" ||
    fail "the game folder after the undo is not as before the installation: $(head -c 2000 "$work/snapshot.diff")"
echo "mod of 160 MB installed and undone: the folder is as before, $(grep -c '^Eintrag' "$work/after.txt") entries compared"
