# Shared steps of the end-to-end scripts: start the program under Wine, find its windows by title, click
# into a client area, wait for the program to end, make a demo folder and install into it. Sourced, not
# run, with the script's arguments: <Velmora.exe or a stage program> <screenshot folder>.

program=$1
shots=$2
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
source "$root/tools/wine-slot.sh"
mkdir -p "$shots"

# fail <reason>: ends the run with the reason and a screenshot of the screen as it was then.
fail() {
    echo "FAIL: $*" >&2
    import -window root "$shots/failed-$(basename "$0" .sh).png" 2>/dev/null || true
    # The end of the program's log (its boxes with the answers given) tells what it was doing then.
    local log
    log=$(find "${WINEPREFIX:-$root/build/wineprefix}/drive_c/users" -path '*/AppData/Local/Velmora/Velmora.log' \
        -newer "${work:-/nonexistent}" 2>/dev/null | head -n 1)
    [[ -z $log ]] || { echo "--- the end of $log:" && tail -n 25 "$log"; } >&2
    exit 1
}

# Commands the exit trap runs first, for what a script set up beside the program (a second program,
# a file flag that would stop the removal of $work).
exit_steps=()

# end_script: the exit trap once a program runs in the background: the script's exit_steps, then the
# program ended and $work removed.
end_script() {
    local step
    for step in "${exit_steps[@]}"; do
        eval "$step" || true
    done
    kill "${program_pid:-}" 2>/dev/null || true
    rm -rf "$work"
}

# The colour of every frame of the intro video that start_program makes (navy), as rrggbb.
intro_video_colour=000080

# start_program <exe> [seconds]: copies it into a fresh folder with an intro video (3 s unless given, of
# intro_video_colour, 640 x 480), as the player keeps it beside the mod's data, and starts it in the
# background from another folder, as a shortcut with its own working folder does; it is killed when the
# script exits.
start_program() {
    work=$(mktemp -d)
    ffmpeg -loglevel error -y -f lavfi -i "color=c=0x$intro_video_colour:size=640x480:rate=25" -t "${2:-3}" \
        -c:v wmv2 "$work/intro.wmv"
    cp "$1" "$work/"
    mkdir "$work/elsewhere"
    (cd "$work/elsewhere" && exec "$root/tools/wine-run.sh" "$work/$(basename "$1")") &
    program_pid=$!
    trap end_script EXIT
}

# intro_until_dark [seconds]: starts the program (its intro video that long), answers the resolution
# question, accepts the terms and waits until the launcher has grown to a white full screen, saved as
# launcher-grown.png, and darkened for the video. Sets what video_area sets.
intro_until_dark() {
    video_area
    start_program "$program" "${1:-3}"
    answer_resolution
    accept_terms
    # The screen around the small window is black as well: first the launcher must cover the corner.
    wait_for_pixel "$bx" "$by" ffffff 60 || fail "the launcher did not grow to a white full screen"
    import -window root "$shots/launcher-grown.png"
    wait_for_pixel "$bx" "$by" 000000 20 || fail "the launcher did not darken"
}

# video_area: sets screen_width and screen_height, bx and by (a point of the background clear of every
# control and of the video, which the growing window covers long before it fills the screen) and vx and
# vy (the video area's corner: 640 x 480 at the screen height div 2, the screen width div 2 - 400).
video_area() {
    eval "$(xdotool getdisplaygeometry --shell)"
    screen_width=$WIDTH
    screen_height=$HEIGHT
    bx=$((screen_width / 2 + 100))
    by=$((screen_height * 3 / 4 - 40))
    vx=$((screen_height / 2))
    vy=$((screen_width / 2 - 400))
}

# skip_video: the player's click that skips the intro video, once its frames show in the area of
# video_area: the pointer comes from outside the area and clicks at once, so that the click is the first
# event that the video's window gets.
skip_video() {
    local deadline=$((SECONDS + 90))
    xdotool mousemove --sync "$bx" "$by" # outside the video
    until near "$(pixel "$((vx + 320))" "$((vy + 240))")" "$intro_video_colour"; do
        ((SECONDS < deadline)) || fail "the video's frames did not appear"
        sleep 0.25
    done
    xdotool mousemove "$((vx + 320))" "$((vy + 240))" click 1
}

# program_state: whether the program started last still runs, for a failure's message.
program_state() {
    if kill -0 "${program_pid:-}" 2>/dev/null; then echo "still runs"; else echo "has ended"; fi
}

# press <window> <key>: a real key press into the window, once it has the focus.
press() {
    xdotool windowfocus --sync "$1" 2>/dev/null || true
    xdotool key "$2"
}

# answer_resolution: the launcher asks whether it guessed the screen's resolution; "Ja" (Enter), then
# the box that answers it.
answer_resolution() {
    local box
    box=$(wait_for_window '^Bestätigen$') || fail "the resolution question did not appear"
    press "$box" Return
    box=$(wait_for_window '^Velmora$') ||
        fail "the answer to the resolution question did not appear (the program $(program_state))"
    press "$box" Return
    # The next box may have the same title.
    wait_for_closed "$box" || fail "the answer to the resolution question did not close"
}

# windows_path <host path>: the path as Wine's Z: drive shows it.
windows_path() {
    local path=${1//\//\\}
    echo "Z:$path"
}

# make_demo <folder> <Velmora.exe> <SparkCS.exe> <make_demo_archive.exe> <stand-in game.exe>: the demo of
# tools/make-demo-data.sh in <folder>/demo, its archive made by the Windows maker under Wine; sets app,
# game and package to the host paths, app_folder and game_folder to the Windows paths ending in "\".
make_demo() {
    # make-demo-data.sh runs its archive maker with host paths; the Windows one gets them as Z: paths.
    cat >"$1/make_demo_archive" <<EOF
#!/usr/bin/env bash
set -euo pipefail
args=()
for a in "\$@"; do args+=("Z:\${a//\\//\\\\}"); done
exec "$root/tools/wine-run.sh" "$4" "\${args[@]}"
EOF
    chmod +x "$1/make_demo_archive"
    "$root/tools/make-demo-data.sh" "$1/demo" "$2" "$3" "$1/make_demo_archive" "$5"
    app="$1/demo/Velmora"
    game="$1/demo/GTA San Andreas"
    package="$app/files"
    app_folder="$(windows_path "$app")\\"
    game_folder="$(windows_path "$game")\\"
}

# prepare_installation <stage> <screenshots> <Velmora.exe> <SparkCS.exe> <make_demo_archive.exe>
# <stand-in game.exe>: a fresh work folder with the demo, whose archive must be sound; the game folder as it
# was is kept in $work/original, to compare the backups and the untouched entries with.
prepare_installation() {
    work=$(mktemp -d)
    trap end_script EXIT
    make_demo "$work" "$3" "$4" "$5" "$6"
    check_demo_archive
    cp -a "$game" "$work/original"
}

# start_stage <output file> [argument]: the stage program on the demo's application folder, in the
# background, its printout into the file; it is killed and $work removed when the script exits.
start_stage() {
    (cd "$app" && exec "$root/tools/wine-run.sh" "$program" "$app_folder" "${@:2}") >"$1" &
    program_pid=$!
    trap end_script EXIT
}

# last_box <output file>: the last message or question the stage printed.
last_box() {
    tr -d '\r' <"$1" | grep -aE '^(message|confirm)=' | tail -n 1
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

# wait_for_closed <window> [seconds]: returns once that X window is no longer visible (another with its
# title may follow at once), or fails after the seconds (default 10).
wait_for_closed() {
    local deadline=$((SECONDS + ${2:-10}))
    while xdotool search --onlyvisible --name . 2>/dev/null | grep -qx "$1"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.25
    done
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

# accept_terms: ticks the consent in the terms window and presses "OK", which starts the launcher.
accept_terms() {
    local terms
    terms=$(wait_for_window '^Anfang\.\.\.$') || fail "the terms window did not appear"
    client_origin "$terms" 486 178
    click "$terms" 309 23  # "Habe Es gelesen Und bin einverstanden"
    click "$terms" 338 116 # "OK"
}

# pixel <x> <y>: the screen's colour there as rrggbb.
pixel() {
    import -window root -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null | grep -o '#[0-9A-Fa-f]\{6\}' | head -n 1 |
        tr -d '#' | tr 'A-F' 'a-f'
}

# near <rrggbb> <rrggbb>: whether the two colours differ by at most 12 in each channel (a decoded video
# frame is a little off the colour it was encoded from).
near() {
    local i a b
    [[ $1 =~ ^[0-9a-f]{6}$ && $2 =~ ^[0-9a-f]{6}$ ]] || return 1
    for i in 0 2 4; do
        a=$((16#${1:i:2}))
        b=$((16#${2:i:2}))
        (((a > b ? a - b : b - a) <= 12)) || return 1
    done
}

# colours_in <picture> <x,y>...: the picture's colours at those points as rrggbb, one a line.
colours_in() {
    local picture=$1 format="" point
    shift
    for point in "$@"; do
        format+="%[hex:u.p{$point}]\n"
    done
    convert "$picture" -format "$format" info: | tr 'A-F' 'a-f'
}

# shoot_until_near <picture> <x,y> <rrggbb> <seconds>: takes screenshots into the picture until one shows
# about that colour at the point; if none does, the picture is the first screenshot and `found` the
# colour that it showed there.
shoot_until_near() {
    local attempt shot
    for attempt in $(seq 1 $(($4 * 4))); do
        shot=$1
        ((attempt == 1)) || shot="$1.next.png"
        import -window root "$shot"
        local seen
        seen=$(colours_in "$shot" "$2")
        ((attempt > 1)) || found=$seen
        if near "$seen" "$3"; then
            [ "$shot" = "$1" ] || mv "$shot" "$1"
            return 0
        fi
        sleep 0.25
    done
    rm -f "$1.next.png"
    return 1
}

# video_covers <picture> <x> <y> <width> <height>: whether the video's frame covers that area of the
# picture: its middle and a point just inside each corner; names the first point that it does not.
video_covers() {
    local x=$2 y=$3 right=$(($2 + $4 - 5)) bottom=$(($3 + $5 - 5)) i colours
    local points=("$((x + $4 / 2)),$((y + $5 / 2))" "$((x + 4)),$((y + 4))" "$right,$((y + 4))"
        "$((x + 4)),$bottom" "$right,$bottom")
    mapfile -t colours < <(colours_in "$1" "${points[@]}")
    for i in "${!points[@]}"; do
        if ! near "${colours[i]:-none}" "$intro_video_colour"; then
            echo "not at ${points[i]} (#${colours[i]:-none} there)" >&2
            return 1
        fi
    done
}

# wait_for_pixel <x> <y> <rrggbb> <seconds>: until the screen shows that colour there.
wait_for_pixel() {
    for _ in $(seq 1 $(($4 * 4))); do
        [ "$(pixel "$1" "$2")" = "$3" ] && return 0
        sleep 0.25
    done
    return 1
}

# text_rows <x> <y> <width> <height>: how many rows of text that area of the screen shows: runs of pixel
# lines with anything in them other than the background of the area's first line.
text_rows() {
    import -window root -crop "$3x$4+$1+$2" miff:- 2>/dev/null | convert - +repage -scale '1x!' -depth 8 txt:- |
        tail -n +2 | grep -o '#[0-9A-Fa-f]\{6\}' |
        awk 'NR == 1 { blank = $1 } { text = $1 != blank; rows += text && !before; before = text }
             END { print rows + 0 }'
}

# wait_for_text_rows <rows> <seconds> <x> <y> <width> <height>: until that area of the screen shows at
# least that many rows of text; sets `rows` to the number it showed last.
wait_for_text_rows() {
    local deadline=$((SECONDS + $2))
    until rows=$(text_rows "${@:3}") && ((rows >= $1)); do
        ((SECONDS < deadline)) || return 1
        sleep 0.25
    done
}

# wait_for_greeting <x> <y> <width> <height>: the launcher adds the greeting's five lines to the box left
# of its menu over some nine seconds, in eight rows (three lines wrap, at 96 as at 144 dpi); waits until
# the box (this area of the screen, inside its edge) shows all eight.
wait_for_greeting() {
    wait_for_text_rows 8 20 "$@" || fail "the greeting showed $rows of its 8 rows after 20 s"
}

# wait_for_other_pixel <x> <y> <rrggbb> <seconds>: until the screen shows any other colour there.
wait_for_other_pixel() {
    for _ in $(seq 1 $(($4 * 4))); do
        [ "$(pixel "$1" "$2")" != "$3" ] && return 0
        sleep 0.25
    done
    return 1
}

# look <window>: the window's picture as "<number of colours> <digest of its pixels>"; empty once the
# window is gone.
look() {
    import -window "$1" miff:- 2>/dev/null | identify -format '%k %#' - 2>/dev/null || true
}

# drawn <window> <what> [seconds]: waits until the window shows more than one colour and the same picture
# in two looks a third of a second apart, as it does once it has painted itself (default 10 s); else the
# run fails, naming <what>.
drawn() {
    local deadline=$((SECONDS + ${3:-10})) last="" now
    while ((SECONDS < deadline)); do
        now=$(look "$1")
        [[ -n $now && ${now%% *} -gt 1 && $now == "$last" ]] && return 0
        last=$now
        sleep 0.3
    done
    fail "$2 did not settle into a drawn picture within ${3:-10} s"
}

# region <x> <y> <width> <height>: a digest of the screen's pixels in that part of the client area
# measured last by client_origin.
region() {
    import -window root -crop "$3x$4+$((X + border + $1))+$((Y + caption + $2))" -depth 8 rgb:- | md5sum
}

# region_colours <x> <y> <width> <height>: how many colours that part of the client area shows.
region_colours() {
    import -window root -crop "$3x$4+$((X + border + $1))+$((Y + caption + $2))" miff:- | identify -format '%k' -
}

# region_changes <digest> <what> <x> <y> <width> <height>: waits up to 10 s until that part of the client
# area shows another picture than the digest (region's) and the same one in two looks in a row; else the
# run fails, saying that <what> did not happen.
region_changes() {
    local deadline=$((SECONDS + 10)) last="" now
    while ((SECONDS < deadline)); do
        now=$(region "${@:3}")
        [[ $now != "$1" && $now == "$last" ]] && return 0
        last=$now
        sleep 0.3
    done
    fail "$2 within 10 s"
}

# wait_for_size <window> <width> <height> <what>: waits up to 10 s until the X window, frame included,
# has that size; else the run fails with the size it has.
wait_for_size() {
    local deadline=$((SECONDS + 10)) WIDTH HEIGHT X Y SCREEN
    while ((SECONDS < deadline)); do
        eval "$(xdotool getwindowgeometry --shell "$1")"
        [ "${WIDTH}x$HEIGHT" = "$2x$3" ] && return 0
        sleep 0.25
    done
    fail "$4 measures ${WIDTH}x$HEIGHT, not $2x$3"
}

# opacity: the launcher's (window $launcher) whole-window opacity as Wine hands it to X (each byte the
# level; none when the window is opaque).
opacity() {
    xprop -id "$launcher" _NET_WM_WINDOW_OPACITY 2>/dev/null | sed -n 's/.* = //p'
}
dimmed=$((99 * 0x01010101)) # a fade-out from 255 ends at 99

# wait_for_opacity <value, empty for opaque> <seconds>
wait_for_opacity() {
    for _ in $(seq 1 $(($2 * 4))); do
        [ "$(opacity)" = "$1" ] && return 0
        sleep 0.25
    done
    return 1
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
    open_installation_dialog
    search_and_confirm "$@"
}

# open_installation_dialog: the backup reminder, the mode choice and the installation dialog with its four
# lists, as confirm_game_folder goes; leaves `dialog` and the client origin set to the dialog.
open_installation_dialog() {
    local reminder choice
    reminder=$(wait_for_window '^Velmora$') || fail "the backup reminder did not appear"
    drawn "$reminder" "the backup reminder"
    import -window root "$shots/install-backup-reminder.png"
    press "$reminder" Return

    choice=$(wait_for_window '^FRAGE\?$') || fail "the mode choice did not appear"
    client_origin "$choice" 304 202
    drawn "$choice" "the mode choice"
    import -window "$choice" "$shots/install-mode-choice.png"
    click "$choice" 213 156 # "Automatisch"

    dialog=$(wait_for_window '^Installations-Dialog$') || fail "the installation dialog did not appear"
    client_origin "$dialog" 791 559
    # The four lists appear one a second, the texture list last (a point of its white, right of its
    # items). Its second ends the reveal; clicks meanwhile wait in the queue until it has.
    wait_for_pixel $((X + border + 200)) $((Y + caption + 228)) ffffff 20 ||
        fail "the installation dialog's lists did not appear"
    drawn "$dialog" "the installation dialog with its lists"
    import -window "$dialog" "$shots/install-dialog-lists.png"
}

# search_for <Windows path of a file>: "Suchen..." (or "Neu Suche") in the open installation dialog, and the
# file typed into the real file-open dialog.
search_for() {
    local files
    click "$dialog" 485 112 # "Suchen..."
    files=$(wait_for_window '^San Andreas Suchen\.\.\.$') || fail "the file-open dialog did not appear"
    drawn "$files" "the file-open dialog"
    import -window root "$shots/install-file-dialog.png"
    xdotool windowfocus --sync "$files" 2>/dev/null || true
    xdotool type --delay 20 "$1"
    xdotool key Return
    wait_for_closed "$files" || fail "the file-open dialog did not close on $1"
    drawn "$dialog" "the installation dialog with the chosen folder"
    import -window "$dialog" "$shots/install-dialog-folder.png"
}

# search_and_confirm <game folder with "\"> <stage output file>: in the open installation dialog, "Suchen..."
# (or "Neu Suche", in the same place), the game's gta_sa.exe typed into the real file-open dialog, and
# "Bestätigen"; fails on any box that raises.
search_and_confirm() {
    search_for "${1}gta_sa.exe"

    click "$dialog" 566 112 # "Bestätigen"
    # A confirmed folder hides "Suchen...", whose place then shows the dialog's plain face; a box raised
    # instead (before the dialog changes) fails the run.
    local deadline=$((SECONDS + 10))
    until [ "$(region_colours 448 100 75 25)" = 1 ]; do
        if xdotool search --onlyvisible --name '^(Velmora|Bestätigen)$' >/dev/null 2>&1; then
            import -window root "$shots/install-dialog-unexpected-box.png"
            fail "\"Bestätigen\" on the game's folder asked or complained:" \
                 "$(grep -aE '^(message|confirm)=' "$2" | tail -n 1)"
        fi
        ((SECONDS < deadline)) || fail "\"Bestätigen\" did not confirm the game's folder within 10 s"
        sleep 0.25
    done
    drawn "$dialog" "the installation dialog with the confirmed folder"
    import -window "$dialog" "$shots/install-dialog-confirmed.png"
}

# run_installation <stage output file> [screenshot name] [game folder with "\"]: from the resolution
# question through the game folder (default the demo's), "Alles Wählen" and "Installieren!" to the message at the end of the installation; leaves that
# message open, its window in `box` and the text the stage printed for it in `shown`. Screenshots are
# named after the second argument (default full-install).
run_installation() {
    local name=${2:-full-install}
    answer_resolution

    confirm_game_folder "${3:-$game_folder}" "$1"
    select_all "$name"
    start_installation "$1" "$name"
}

# select_all [screenshot name]: "Alles Wählen" in the confirmed installation dialog, until the four lists
# show its marks; the dialog's screenshot then, if named, as <name>-selection.png.
select_all() {
    local before
    before=$(region 8 49 241 294)
    click "$dialog" 101 372 # "Alles Wählen"
    region_changes "$before" "\"Alles Wählen\" did not mark the lists" 8 49 241 294
    [ -z "${1:-}" ] || import -window "$dialog" "$shots/$1-selection.png"
}

# start_installation <stage output file> [screenshot name]: "Installieren!" in the installation dialog
# and the first message after it, as run_installation leaves it.
start_installation() {
    local name=${2:-full-install}
    local started=$SECONDS
    box=
    click "$dialog" 744 27 # "Installieren!"

    # The slide-out, the bar and the archive tool take well over ten seconds; the first box after that is
    # the message at the end (or a complaint, which the stage has printed).
    for _ in $(seq 1 180); do
        box=$(xdotool search --onlyvisible --name '^Velmora$' 2>/dev/null | head -n 1 || true)
        [ -n "$box" ] && break
        kill -0 "$program_pid" 2>/dev/null || break
        sleep 0.5
    done
    [ -n "$box" ] ||
        fail "no message within 90 seconds of \"Installieren!\"; the stage printed: $(tr -d '\r' <"$1")"
    drawn "$box" "the message after \"Installieren!\""
    import -window root "$shots/$name-completion.png"
    shown=$(last_box "$1")
    echo "after $((SECONDS - started)) s: $shown"
}

# close_completion <stage output file>: "OK" on the message at the end of the installation; leaves the
# question whether to start the game open, its window in `question`.
close_completion() {
    press "$box" Return
    question=$(wait_for_window '^Bestätigen$') || fail "the question about starting the game did not appear"
    [ "$(last_box "$1")" = "confirm=Möchtest du San Andreas sofort Starten?" ] ||
        fail "the last question was not about starting the game"
}

# expect_refusal <pattern> <what> <folder as it was> <folder>: the message in `shown` must match the
# glob pattern, written without quotes and with "\\" for a backslash (else the run fails, saying <what>
# was not refused); "OK" on it, and the folder must be as it was.
expect_refusal() {
    # shellcheck disable=SC2053 # the pattern is a glob on purpose
    [[ "${shown#message=}" == $1 ]] || fail "$2 was not refused as expected: ${shown#message=}"
    press "$box" Return
    wait_for_closed "$box" || fail "the refusal of $2 did not close"
    diff -r "$3" "$4" >/dev/null || fail "the refusal of $2 changed $4: $(diff -rq "$3" "$4")"
}

# close_failure_report <stage output file>: the message at the end of a failed installation, open in
# `box` with its text in `shown`, must say to install again before playing and that the program must be
# started again for that; "OK" on it must end the installation without offering to start the game.
close_failure_report() {
    [[ "$shown" == *"installiere noch einmal, bevor du spielst"*"starte das Programm neu"* ]] ||
        fail "the failure report does not say to install again after a new start: ${shown#message=}"
    press "$box" Return
    wait_for_end || fail "the installation did not end after its failure report: $(last_box "$1")"
    [[ "$(last_box "$1")" != "confirm=Möchtest du San Andreas sofort Starten?" ]] ||
        fail "the game's start was offered after a failed installation"
}

# install_everything <stage output file> [screenshot name]: run_installation, whose message must tell of
# success, and on to the question whether to start the game, which it leaves open in `question`.
install_everything() {
    run_installation "$@"
    [ "$shown" = "message=Velmora - Automatische Installation abgeschlossen" ] ||
        fail "the installation did not succeed: ${shown#message=}"
    close_completion "$1"
}

# start_the_game <stage output file>: "Ja" to the open question whether to start the game, and the
# message that the program steps aside; sets `started` to the time the game was started.
start_the_game() {
    press "$question" alt+j
    local box
    box=$(wait_for_window '^Velmora$') || fail "no message after \"Ja\" to the game's start"
    [ "$(last_box "$1")" = "message=Ok, Programm wird minimiert..." ] ||
        fail "after \"Ja\" the stage said: $(last_box "$1")"
    press "$box" Return
    started=$SECONDS
}

# find_native_tool: sets nativeTool to the host's build of SparkCS. Archives are checked with it, not with
# the build that wrote them under Wine.
find_native_tool() {
    nativeTool=$(find "$root/build/native/imgarchive" -name SparkCS -type f -perm -u+x -print -quit 2>/dev/null ||
                 true)
    [ -n "$nativeTool" ] || fail "no native SparkCS in $root/build/native (tools/build.sh builds it)"
}

# check_demo_archive: the demo's gta3.img is there and passes the game's reading rules; sets nativeTool.
check_demo_archive() {
    find_native_tool
    [ -f "$game/models/gta3.img" ] || fail "the demo has no gta3.img"
    "$nativeTool" -check "$game/models/gta3.img" >/dev/null ||
        fail "the demo's gta3.img is broken before the installation"
}

# A record's line of SparkCS -list: number, sector, sectors, name.
records='$1 ~ /^[0-9]+$/ && $2 ~ /^[0-9]+$/ && $3 ~ /^[0-9]+$/ && NF >= 4'

# entry <list> <name>: "<sector> <sectors>" of the entry, names compared as the game does, without case.
entry() {
    awk -v name="$2" "$records"' && tolower($4) == tolower(name) { print $2, $3; n++ }
                                  END { exit n == 1 ? 0 : 1 }' "$1"
}

# holds <archive> <list> <name> <file>: the entry is the file, padded to whole sectors.
holds() {
    local place bytes
    place=$(entry "$2" "$3") || return 1
    set -- "$1" "$2" "$3" "$4" $place
    bytes=$(stat -c %s "$4")
    [ "$6" -eq $(((bytes + 2047) / 2048)) ] || return 1
    cmp -s -n "$bytes" -i "0:$(($5 * 2048))" "$4" "$1"
}

# check_installed_archive <original game folder> <scratch folder>: after "Alles Wählen", the game
# folder's gta3.img passes the game's reading rules, holds every imported file byte for byte as the
# package has it, and the stock entries the selection leaves alone unchanged.
check_installed_archive() {
    local img="$game/models/gta3.img" list="$2/list.txt" originalList="$2/original-list.txt" file name
    "$nativeTool" -check "$img" || fail "SparkCS -check finds the installed gta3.img broken"
    "$nativeTool" -list "$img" >"$list" || fail "SparkCS -list cannot read the installed gta3.img"
    "$nativeTool" -list "$1/models/gta3.img" >"$originalList"
    local imported=(shuttle/androm.dff shuttle/androm.txd sca/at400.dff sca/at400.txd LRV/bandito.dff
                    LRV/bandito.txd strassentexturen/des_n.txd strassentexturen/des_ne.txd radar/radar05.txd
                    radar/radar06.txd radar/radar17.txd radar/radar18.txd radar/radar29.txd)
    while IFS= read -r file; do
        imported+=("${file#"$package/models/gta3.img/"}")
    done < <(find "$package/models/gta3.img/maps" -type f | sort)
    [ "${#imported[@]}" -eq 61 ] || fail "the demo package has ${#imported[@]} files to import, not 61"
    for file in "${imported[@]}"; do
        holds "$img" "$list" "$(basename "$file")" "$package/models/gta3.img/$file" ||
            fail "gta3.img does not hold $file as the package has it"
    done
    # "Raumsonde" is not chosen by "Alles Wählen", nor the second shuttle skin.
    local place sector sectors
    for name in cargobob.dff cargobob.txd stock001.dff stock150.txd; do
        place=$(entry "$originalList" "$name") || fail "the demo archive has no $name"
        read -r sector sectors <<<"$place"
        dd if="$1/models/gta3.img" of="$2/entry" bs=2048 skip="$sector" count="$sectors" status=none
        holds "$img" "$list" "$name" "$2/entry" || fail "the installation changed $name"
    done
    ! holds "$img" "$list" androm.txd "$package/models/gta3.img/shuttle/skin2/androm.txd" ||
        fail "the second shuttle skin went in although the first one was chosen"
    # Replaced entries leave records of free space behind (until a rebuild); the named ones are counted.
    local count
    count=$(awk "$records"' && !/\(freier Platz\)$/ { n++ } END { print n + 0 }' "$list")
    if [ "$count" -ne 363 ]; then
        cp "$list" "$shots/$(basename "$0" .sh)-gta3-list.txt"
        fail "gta3.img has $count named entries, not the 315 stock ones and the 48 map files (list in $shots)"
    fi
}

# The files "Alles Wählen" copies into the game folder, and those of them the demo game has already.
copied=(data/gta.dat data/maps/moonmod.ipl data/maps/country/countN2.ipl data/maps/country/countryN.ipl
        stream.ini cleo/gxthook.cleo cleo/teleport.cs cleo/wetter.cs cleo/Navi.cs cleo/rauch.cs
        cleo/navi_shuttle.cs cleo/save.cs cleo/vending.cs cleo/break.cs)
replaced=(data/gta.dat data/maps/country/countN2.ipl data/maps/country/countryN.ipl stream.ini)

# start_stand_in_game: the stand-in game in the game folder, holding models\gta3.img open as the game does
# (readable by others, not writable); sets gamePid and gameWindow, and ends it when the script exits.
start_stand_in_game() {
    (cd "$game" && exec "$root/tools/wine-run.sh" "$game/gta_sa.exe" 300 archiv) &
    gamePid=$!
    exit_steps+=('kill $gamePid 2>/dev/null')
    gameWindow=$(wait_for_window '^San Andreas \(Platzhalter\)$') || fail "the stand-in game did not start"
    kill -0 "$gamePid" 2>/dev/null || fail "the stand-in game could not open gta3.img"
}

# close_stand_in_game: the player ends the stand-in game by its close box (the installation dialog of
# another program has the focus, which a click takes away), and it must end without an error.
close_stand_in_game() {
    eval "$(xdotool getwindowgeometry --shell "$gameWindow" | sed 's/^/game_/')"
    xdotool mousemove $((game_X + game_WIDTH - 12)) $((game_Y + 10)) click 1
    for _ in $(seq 1 20); do
        kill -0 "$gamePid" 2>/dev/null || break
        sleep 0.5
    done
    ! kill -0 "$gamePid" 2>/dev/null || fail "the stand-in game did not end by its close box"
    wait "$gamePid" || fail "the stand-in game ended with an error"
}

# check_backups <original game folder>: the backup folder holds exactly the game's own files that the
# installation replaces, as they were, the installation record, and the archive's entries as they were
# before their import: with their bytes where the archive had them, empty where it had none.
check_backups() {
    local backups="$game/Velmora-Sicherung" file saved expected name place sector sectors
    for file in "${replaced[@]}"; do
        cmp -s "$1/$file" "$backups/$file" || fail "the backup of $file is missing or not the original"
    done
    saved=$(cd "$backups" && find . -type f -not -path './models/gta3.img/*' | sort | tr '\n' ' ')
    expected=$(printf './%s\n' "${replaced[@]}" Installation.txt | sort | tr '\n' ' ')
    [ "$saved" = "$expected" ] ||
        fail "the backup folder holds other files than the four replaced ones and the record: $saved"
    head -n 1 "$backups/Installation.txt" | grep -q '^Velmora-Installationsprotokoll 2' ||
        fail "the installation record does not begin with its header"
    "$nativeTool" -list "$1/models/gta3.img" >"$work/original-list.txt"
    [ "$(find "$backups/models/gta3.img" -type f | wc -l)" -eq 61 ] ||
        fail "the backup folder does not keep the 61 imported entries' originals"
    for file in "$backups/models/gta3.img"/*; do
        name=$(basename "$file")
        if place=$(entry "$work/original-list.txt" "$name"); then
            read -r sector sectors <<<"$place"
            dd if="$1/models/gta3.img" of="$work/entry" bs=2048 skip="$sector" count="$sectors" status=none
            cmp -s "$work/entry" "$file" || fail "the kept original of $name is not the entry as it was"
        else
            [ ! -s "$file" ] || fail "the kept file of $name, which the archive did not have, is not empty"
        fi
    done
}

# snapshot_game <file>: every file of the game folder but gta3.img with its SHA-256, every folder, and
# every entry of gta3.img the game reads, by its name without letter case, with the SHA-256 of its sectors.
snapshot_game() {
    local img="$game/models/gta3.img" sector sectors name
    {
        (cd "$game" && find . -type d | sort | sed 's/^/Ordner /')
        (cd "$game" && find . -type f -not -path ./models/gta3.img -print0 | sort -z | xargs -0 sha256sum)
        "$nativeTool" -list "$img" | awk "$records"' && !/\(freier Platz\)$/ { print $2, $3, tolower($4) }' |
            sort -k3 | while read -r sector sectors name; do
                echo "Eintrag $name $(dd if="$img" bs=2048 skip="$sector" count="$sectors" status=none | sha256sum)"
            done
    } >"$1"
}

# check_copies <original game folder> [kept file]...: after "Alles Wählen", the copied files are the
# package's (the kept files, whose copy had to fail, as they were), the files they replaced are in the
# backup folder as they were, and the load screens, not chosen, are the game's own.
check_copies() {
    local file kept=" ${*:2} "
    for file in "${copied[@]}"; do
        if [[ "$kept" == *" $file "* ]]; then
            cmp -s "$1/$file" "$game/$file" || fail "$file was changed although its copy failed"
        else
            cmp -s "$package/$file" "$game/$file" || fail "$file in the game folder is not the package's"
        fi
    done
    check_backups "$1"
    cmp -s "$1/models/txd/LOADSCS.txd" "$game/models/txd/LOADSCS.txd" ||
        fail "the load screens were replaced although they were not chosen"
}
