#!/usr/bin/env bash
# An installation into a game folder whose data\gta.dat is read-only, as files copied from a CD are. The
# message at the end must name the file with a German reason and not say that the installation was
# completed; the rest of the installation must go on; gta.dat must be as it was and its backup the
# game's own file; no start of the game is offered.
# Wine reports the read-only attribute but, run as root (as CI runs), replaces the file all the same:
# root passes the Unix permissions that stand for the attribute. The file is therefore also made
# immutable, which root cannot pass either; the program then gets what Windows gives for a read-only
# file, ERROR_ACCESS_DENIED.
# usage: install_read_only.sh <install_dialog_stage.exe> <screenshot folder> <Velmora.exe> <SparkCS.exe>
#                             <make_demo_archive.exe> <stand_in_game.exe>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/driver.sh" "$@"
prepare_installation "$@"

readOnly="$game/data/gta.dat"
"$root/tools/wine-run.sh" cmd /c attrib +r "$(windows_path "$readOnly")"
"$root/tools/wine-run.sh" cmd /c attrib "$(windows_path "$readOnly")" | tr -d '\r' | grep -q '^A *R ' ||
    fail "Wine does not show gta.dat as read-only"
if [ "$(id -u)" -eq 0 ]; then
    # Without that right or a file system that knows the flag, root cannot be refused a write at all.
    if ! chattr +i "$readOnly" 2>/dev/null; then
        echo "SKIP: run as root, and gta.dat cannot be made immutable here (no CAP_LINUX_IMMUTABLE or no support)"
        exit 77
    fi
    exit_steps+=('chattr -i "$readOnly"')
fi

start_stage "$work/out.txt"
run_installation "$work/out.txt" read-only
gameData=$(windows_path "$readOnly")
case "$shown" in
*"nach $gameData: Zugriff verweigert (schreibgeschützt oder keine Berechtigung)"*) ;;
*) fail "the message does not name the read-only gta.dat with its reason: ${shown#message=}" ;;
esac
[[ "$shown" == *"1 Schritt ist fehlgeschlagen"* ]] || fail "the message counts other failures: ${shown#message=}"
[[ "$shown" != *abgeschlossen* ]] || fail "the message says the installation was completed: ${shown#message=}"
close_failure_report "$work/out.txt"

check_installed_archive "$work/original" "$work"
check_copies "$work/original" data/gta.dat
grep -aqF "Zugriff verweigert" "$app/Installationsfehler.txt" ||
    fail "the list of failures does not name gta.dat: $(cat "$app/Installationsfehler.txt")"
echo "installation with a read-only gta.dat: all checks passed"
