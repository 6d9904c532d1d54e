#!/usr/bin/env bash
# Takes a screenshot of the compatibility window with its table filled by the real probes, under a
# virtual display, for people to look at. Fails when the table was not filled.
# Usage: form9_screenshot.sh <windows build tree> <picture.png>
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
    set -euo pipefail
    coproc preview { "$1" "$2" 4 2>/dev/null; }
    pid=$preview_PID # bash forgets it once the program has ended
    read -r state <&"${preview[0]}"
    sleep 1 # one more round of painting
    import -window root "$3"
    wait "$pid"
    [[ $state == filled* ]] # a line from Windows ends in a carriage return
' _ "$root/tools/wine-run.sh" "$1/tests/compat/form9_preview.exe" "$2"
