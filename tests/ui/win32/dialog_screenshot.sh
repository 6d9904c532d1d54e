#!/usr/bin/env bash
# Takes a screenshot of the refusal question under a virtual display, for people to look at.
# Usage: dialog_screenshot.sh <windows build tree> <picture.png>
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../.." && pwd)
tree=$1
picture=$2
preview="$tree/tests/ui/win32/dialog_preview.exe"
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
    "$1" "$2" 8 &
    preview=$!
    sleep 6
    import -window root "$3"
    wait "$preview"
' _ "$root/tools/wine-run.sh" "$preview" "$picture"
