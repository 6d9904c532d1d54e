#!/usr/bin/env bash
# The program as a player meets it: it starts, the terms window appears with its designed client area, a
# consent box takes a click, "Verlassen" ends the program. Saves screenshots for people to look at.
# usage: terms_window.sh <Velmora.exe> <screenshot folder>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/driver.sh" "$@"

start_program "$program"
answer_resolution
terms=$(wait_for_window '^Anfang\.\.\.$') || fail "the terms window did not appear"
client_origin "$terms" 486 178
drawn "$terms" "the terms window"
import -window "$terms" "$shots/terms-window.png"

before=$(region 0 0 486 178)
click "$terms" 309 23 # "Habe Es gelesen Und bin einverstanden"
region_changes "$before" "the consent box did not take the click" 0 0 486 178
import -window "$terms" "$shots/terms-window-consent.png"
click "$terms" 338 147 # "Verlassen"
wait_for_end || fail "the program did not end after \"Verlassen\""

# The run is in the diagnostic log in the player's local application data: its start, the screen, the
# window shown and the end, one line each.
prefix=${VELMORA_WINEPREFIX:-$root/build/wineprefix}
log=$(find "$prefix/drive_c/users" -path '*/AppData/Local/Velmora/Velmora.log' -newer "$program" | head -n 1)
[[ -n $log ]] || fail "no Velmora.log in the local application data"
[[ $(head -c 3 "$log" | od -An -tx1 | tr -d ' \n') == efbbbf ]] || fail "Velmora.log is not marked as UTF-8"
for line in ' Start: Velmora 1\.0\.0\.0 unter Windows [0-9]' ' Bildschirm: [0-9]+ × [0-9]+, 96 dpi \(100 %\)' \
    ' Fenster gezeigt: OKHelpRightDlg "Anfang\.\.\."'; do
    grep -qaE "$line" "$log" || fail "Velmora.log lacks a line like '$line'"
done
tail -n 1 "$log" | grep -qa ' Ende' || fail "Velmora.log does not end with the program's end"
