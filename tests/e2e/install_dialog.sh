#!/usr/bin/env bash
# The installation windows as a player meets them, with the system's own dialogs: the backup reminder, the
# mode choice, the dialog revealing its four lists, the real file-open dialog into which a path is typed,
# and "Bestätigen" on the game's folder. Until the launcher can be clicked through, the windows run in a
# stage program that starts at the mode choice. Saves screenshots for people to look at.
# usage: install_dialog.sh <install_dialog_stage.exe> <screenshot folder>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/driver.sh" "$@"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/app/files/models/gta3.img/maps/mond" "$work/game"
touch "$work/app/files/models/gta3.img/maps/krater.dff" "$work/app/files/models/gta3.img/maps/mond/basis.dff"
touch "$work/game/gta_sa.exe"
app_folder="$(windows_path "$work/app")\\"
game_folder="$(windows_path "$work/game")\\"

# The launcher, created with the other windows, opens its intro video from the current folder.
ffmpeg -loglevel error -y -f lavfi -i "color=black:size=64x48:duration=1" -c:v wmv2 "$work/app/intro.wmv"
(cd "$work/app" && exec "$root/tools/wine-run.sh" "$program" "$app_folder") >"$work/out.txt" &
program_pid=$!
trap 'kill $program_pid 2>/dev/null || true; rm -rf "$work"' EXIT
answer_resolution

confirm_game_folder "$game_folder" "$work/out.txt"
click "$dialog" 744 58 # "Abbrechen!" closes it before the installation
wait_for_end || fail "the stage did not end when the dialog closed"

out=$(tr -d '\r' <"$work/out.txt")
echo "$out"
grep -qxF "Edit1=$game_folder" <<<"$out" || fail "Edit1 does not hold the chosen folder"
grep -qxF "gameFolder=$game_folder" <<<"$out" || fail "the confirmed folder is not the chosen one"
grep -qxF "Button7=Neu Suche" <<<"$out" || fail "the search button was not relabelled"
grep -qxF "maps=2" <<<"$out" || fail "the map files were not listed"
