# Shared steps of the end-to-end scripts: start the program under Wine, find its windows by title, click
# into a client area, wait for the program to end. Sourced, not run, with the script's arguments:
# <Velmora.exe> <screenshot folder>.

program=$1
shots=$2
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
mkdir -p "$shots"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# The colour of every frame of the intro video that start_program makes (navy), as rrggbb.
intro_video_colour=000080

# start_program <exe>: starts it in the background, in a fresh folder with a short intro video (3 s of
# intro_video_colour, 640 x 480), as the player starts it beside the mod's data; it is killed when the
# script exits.
start_program() {
    work=$(mktemp -d)
    ffmpeg -loglevel error -y -f lavfi -i "color=c=0x$intro_video_colour:size=640x480:rate=25" -t 3 -c:v wmv2 \
        "$work/intro.wmv"
    (cd "$work" && exec "$root/tools/wine-run.sh" "$1") &
    program_pid=$!
    trap 'kill $program_pid 2>/dev/null || true; rm -rf "$work"' EXIT
}

# answer_resolution: the launcher asks whether it guessed the screen's resolution; "Ja" (Enter), then
# the box that answers it.
answer_resolution() {
    local box
    box=$(wait_for_window '^Bestätigen$') || fail "the resolution question did not appear"
    xdotool windowfocus --sync "$box" 2>/dev/null || true
    xdotool key Return
    box=$(wait_for_window '^Velmora$') || fail "the answer to the resolution question did not appear"
    xdotool windowfocus --sync "$box" 2>/dev/null || true
    xdotool key Return
}

# wait_for_window <title regex>: prints the X window id once such a window is visible.
wait_for_window() {
    local id
    for _ in $(seq 1 60); do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 || true)
        if [ -n "$id" ]; then
            echo "$id"
            return 0
        fi
        sleep 0.5
    done
    return 1
}

# client_origin <window> <client width> <client height>: Wine draws the frame into the X window, with
# equal borders left, right and below and the caption above; sets border and caption.
client_origin() {
    eval "$(xdotool getwindowgeometry --shell "$1")"
    border=$(((WIDTH - $2) / 2))
    caption=$((HEIGHT - $3 - border))
    ((border >= 0 && caption > border)) || fail "a window of ${WIDTH}x${HEIGHT} has no room for a $2x$3 client area"
}

# click <window> <x> <y>: a click at a point of the client area measured by client_origin.
click() {
    xdotool mousemove --window "$1" $((border + $2)) $((caption + $3)) click 1
}

# wait_for_end: succeeds when the program ends with exit code 0 within 20 seconds.
wait_for_end() {
    for _ in $(seq 1 40); do
        if ! kill -0 "$program_pid" 2>/dev/null; then
            wait "$program_pid"
            return
        fi
        sleep 0.5
    done
    return 1
}

# confirm_game_folder <game folder with "\"> <stage output file>: from the backup reminder through the mode
# choice, the four lists and the real file-open dialog, in which the game's gta_sa.exe is typed, to
# "Bestätigen". Leaves `dialog` and the client origin set to the installation dialog; saves a screenshot
# of each step; fails on any box that "Bestätigen" raises, with the text the stage printed for it.
confirm_game_folder() {
    wait_for_window '^Velmora$' >/dev/null || fail "the backup reminder did not appear"
    sleep 1
    import -window root "$shots/install-backup-reminder.png"
    xdotool key Return # the box has the focus

    local choice
    choice=$(wait_for_window '^FRAGE\?$') || fail "the mode choice did not appear"
    client_origin "$choice" 304 202
    sleep 1
    import -window "$choice" "$shots/install-mode-choice.png"
    click "$choice" 213 156 # "Automatisch"

    dialog=$(wait_for_window '^Installations-Dialog$') || fail "the installation dialog did not appear"
    client_origin "$dialog" 791 559
    sleep 6 # the four lists appear one a second
    import -window "$dialog" "$shots/install-dialog-lists.png"

    click "$dialog" 485 112 # "Suchen..."
    wait_for_window '^San Andreas Suchen\.\.\.$' >/dev/null || fail "the file-open dialog did not appear"
    sleep 2
    import -window root "$shots/install-file-dialog.png"
    xdotool type --delay 20 "${1}gta_sa.exe"
    xdotool key Return
    sleep 2
    import -window "$dialog" "$shots/install-dialog-folder.png"

    click "$dialog" 566 112 # "Bestätigen"
    sleep 1
    if xdotool search --onlyvisible --name '^(Velmora|Bestätigen)$' >/dev/null 2>&1; then
        import -window root "$shots/install-dialog-unexpected-box.png"
        fail "\"Bestätigen\" on the game's folder asked or complained:" \
             "$(grep -aE '^(message|confirm)=' "$2" | tail -n 1)"
    fi
    import -window "$dialog" "$shots/install-dialog-confirmed.png"
}
