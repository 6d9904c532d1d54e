#!/usr/bin/env bash
# Refusing the terms: the question appears with the German buttons, Enter answers "Ja" and the program
# ends. Saves a screenshot of the question.
# usage: refusal.sh <Velmora.exe> <screenshot folder>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/driver.sh" "$@"

start_program "$program"
answer_resolution
terms=$(wait_for_window '^Anfang\.\.\.$') || fail "the terms window did not appear"
client_origin "$terms" 486 178
click "$terms" 310 79 # "Ich Bin Nicht Einverstanden!"

question=$(wait_for_window '^Bestätigen$') || fail "the refusal question did not appear"
drawn "$question" "the refusal question"
import -window "$question" "$shots/refusal-question.png"
xdotool windowfocus --sync "$question" 2>/dev/null || true
xdotool key Return
wait_for_end || fail "the program did not end after Enter in the refusal question"
