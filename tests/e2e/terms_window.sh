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
sleep 1
import -window "$terms" "$shots/terms-window.png"

click "$terms" 309 23 # "Habe Es gelesen Und bin einverstanden"
sleep 1
import -window "$terms" "$shots/terms-window-consent.png"
click "$terms" 338 147 # "Verlassen"
wait_for_end || fail "the program did not end after \"Verlassen\""
