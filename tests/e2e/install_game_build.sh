#!/usr/bin/env bash
# The game's build at "Bestätigen". A folder of the 2014 release (gta-sa.exe instead of gta_sa.exe) gets
# the question whether to install although the mod's scripts will not run there; "Nein", the question's
# default, leaves the folder unconfirmed and unchanged. "Neu Suche" then chooses the demo's folder, whose
# gta_sa.exe is the stand-in of 1.0 (US) made by tools/make-game-stand-in.sh: it is confirmed without a
# question and installs. The log names the build and what was read at both confirmations.
# usage: install_game_build.sh <install_dialog_stage.exe> <screenshot folder> <Velmora.exe> <SparkCS.exe>
#                              <make_demo_archive.exe> <stand-in game.exe>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/driver.sh" "$@"
prepare_installation "$@"

"$root/tools/make-game-stand-in.sh" "$game/gta_sa.exe"
rm -rf "$work/original"
cp -a "$game" "$work/original"
release2014="$work/Ausgabe 2014"
cp -a "$game" "$release2014"
cp "$6" "$release2014/gta-sa.exe"
rm "$release2014/gta_sa.exe"
cp -a "$release2014" "$work/release2014-original"
release2014_folder="$(windows_path "$release2014")\\"

start_stage "$work/out.txt"
answer_resolution
open_installation_dialog
search_for "${release2014_folder}gta-sa.exe"
click "$dialog" 566 112 # "Bestätigen"
question=$(wait_for_window '^Bestätigen$') || fail "\"Bestätigen\" on the 2014 release asked nothing"
drawn "$question" "the question on the 2014 release"
import -window root "$shots/game-build-question.png"
shown=$(last_box "$work/out.txt")
[[ "$shown" == "confirm=In »${release2014_folder}« liegt gta-sa.exe und keine gta_sa.exe: Das ist die Ausgabe von San Andreas aus dem Jahr 2014"*"die Modelle, die Karte und die Texturen"*"die Cleo-Skripte aber nicht"*"Trotzdem in diesen Ordner installieren?" ]] ||
    fail "the question for the 2014 release is not the expected one: ${shown#confirm=}"
press "$question" Return # the default, "Nein"
wait_for_closed "$question" || fail "the question on the 2014 release did not close on \"Nein\""
sleep 1 # a box would follow at once: that none does within a second is the check
! xdotool search --onlyvisible --name '^(Velmora|Bestätigen)$' >/dev/null 2>&1 ||
    fail "another box followed \"Nein\": $(last_box "$work/out.txt")"
import -window "$dialog" "$shots/game-build-after-no.png"
diff -r "$work/release2014-original" "$release2014" >/dev/null ||
    fail "the question changed the 2014 release's folder: $(diff -rq "$work/release2014-original" "$release2014")"

# The search button is still there after "Nein": the folder was not fixed.
search_and_confirm "$game_folder" "$work/out.txt"
select_all
start_installation "$work/out.txt" game-build-us10
[ "$shown" = "message=Velmora - Automatische Installation abgeschlossen" ] ||
    fail "the installation into the 1.0 (US) stand-in's folder did not succeed: ${shown#message=}"
close_completion "$work/out.txt"
press "$question" alt+n
wait_for_end || fail "the stage did not end after \"Nein\""

out=$(tr -d '\r' <"$work/out.txt")
grep -qxF "gameFolder=$game_folder" <<<"$out" || fail "the dialog did not keep the 1.0 (US) folder"
mapfile -t boxes < <(grep -E '^(message|confirm)=' <<<"$out" | sed -n '/^message=Backups machen/,$p' | tail -n +2)
[[ ${#boxes[@]} -eq 3 && "${boxes[0]}" == "confirm=In »${release2014_folder}« liegt gta-sa.exe"* &&
   "${boxes[1]}" == "message=Velmora - Automatische Installation abgeschlossen" &&
   "${boxes[2]}" == "confirm=Möchtest du San Andreas sofort Starten?" ]] ||
    fail "other boxes were shown than the question on the 2014 release, the completion and the start question: ${boxes[*]}"
grep -qF "log=Spielversion in ${release2014_folder}: Ausgabe von 2014 (Steam, gta-sa.exe) (sicher erkannt; Cleo-Skripte laufen nicht). Gelesen: keine gta_sa.exe; gta-sa.exe" <<<"$out" ||
    fail "the log does not name the 2014 release: $(grep -F 'log=Spielversion' <<<"$out")"
grep -qF "log=Spielversion in ${game_folder}: Version 1.0 (US) (sicher erkannt; Cleo-Skripte laufen). Gelesen: gta_sa.exe 14.383.616 Bytes; Einsprungpunkt 0x424570; an 0x348ADD das Wort 0x53FF" <<<"$out" ||
    fail "the log does not name 1.0 (US) with what was read: $(grep -F 'log=Spielversion' <<<"$out")"
diff -r "$work/release2014-original" "$release2014" >/dev/null || fail "the 2014 release's folder changed"
check_installed_archive "$work/original" "$work"
check_copies "$work/original"
echo "game build at the confirmation: all checks passed"
