# Steps of the undo's end-to-end runs, sourced after driver.sh.

# add_large_androm: a stock androm.dff of 120 MB in the demo archive, through the native tool, so that the
# undo's tool has an original to import back (or to rewrite) that keeps it busy long enough for a kill.
add_large_androm() {
    head -c 120M /dev/urandom >"$work/androm.dff"
    printf -- '-open "%s"\r\n-import "%s"\r\n-save\r\n-close\r\n' "$game/models/gta3.img" "$work/androm.dff" \
        >"$work/big.txt"
    "$nativeTool" -script "$work/big.txt" >/dev/null ||
        fail "the large androm.dff did not go into the demo archive"
    rm -f "$work/androm.dff" "$work/big.txt" "$work/big.log"
}

# kill_undo_with_its_tool: kills the program and the archive tool this run started (the only one whose
# command line holds this run's own work folder), as a crash or a power loss would, and waits until
# the tool is gone.
kill_undo_with_its_tool() {
    local ours="$(basename "$work").*SparkCS\.exe" toolPids
    toolPids=$(pgrep -f "$ours" || true)
    [ -n "$toolPids" ] || fail "the undo's tool was not found to be killed"
    kill -KILL "$program_pid" $toolPids 2>/dev/null || true
    wait "$program_pid" 2>/dev/null || true
    for _ in $(seq 1 100); do
        pgrep -f "$ours" >/dev/null || return 0
        sleep 0.1
    done
    fail "the undo's tool outlived the kill"
}

# install_again <screenshot name>: a whole installation in a run of its own, ended with "Nein" to the
# game's start.
install_again() {
    start_stage "$work/$1.txt"
    install_everything "$work/$1.txt" "$1"
    press "$question" alt+n
    wait_for_end || fail "the stage did not end after \"Nein\""
}

# install_for_undo <screenshot name>: the game folder's snapshot in $work/before.txt, then install_again.
install_for_undo() {
    snapshot_game "$work/before.txt"
    install_again "$1"
}

# start_undo <stage output file> <screenshot name>: "Deinstallieren" in the confirmed installation dialog,
# the question with its screenshot, "Ja", and the message at the end, left open in `box` with its text in
# `shown`.
start_undo() {
    click "$dialog" 744 89 # "Deinstallieren"
    local ask
    ask=$(wait_for_window '^Bestätigen$') || fail "\"Deinstallieren\" asked nothing: $(last_box "$1")"
    drawn "$ask" "the question before the undo"
    import -window root "$shots/$2-question.png"
    [[ "$(last_box "$1")" == "confirm=Möchtest du Velmora aus ${game_folder//\\/\\} entfernen?"* ]] ||
        fail "the question before the undo is another: $(last_box "$1")"
    press "$ask" alt+j
    # How the caption looks while the undo works; a short undo may already be done.
    sleep 0.5
    import -window "$dialog" "$shots/$2-working.png" 2>/dev/null || true
    box=
    for _ in $(seq 1 120); do
        box=$(xdotool search --onlyvisible --name '^Velmora$' 2>/dev/null | head -n 1 || true)
        [ -n "$box" ] && break
        sleep 0.5
    done
    [ -n "$box" ] || fail "no message within 60 seconds of the undo; the stage printed: $(tr -d '\r' <"$1")"
    drawn "$box" "the message at the end of the undo"
    import -window root "$shots/$2-message.png"
    shown=$(last_box "$1")
    echo "undo: $shown"
}

# end_undo <stage output file> <caption>: "OK" on the undo's message; the dialog must close, ending the
# stage, with the progress caption given.
end_undo() {
    press "$box" Return
    wait_for_end || fail "the stage did not end after the undo's message"
    grep -qxF "Label5=$2" <(tr -d '\r' <"$1") || fail "the dialog's caption after the undo is not \"$2\""
}
