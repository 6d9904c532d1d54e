#!/usr/bin/env bash
# A click on the intro video skips it: the pointer comes from outside the video's area and clicks at
# once, the first event that the video's window gets. The video runs 30 s; the launcher must brighten
# within a few seconds of the click, not at the video's end.
# usage: launcher_video_click.sh <Velmora.exe> <screenshot folder>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/driver.sh" "$@"

intro_until_dark 30
skip_video
wait_for_other_pixel "$bx" "$by" 000000 4 || {
    import -window root "$shots/launcher-video-click-lost.png"
    fail "the click on the video did not skip it"
}
wait_for_pixel "$bx" "$by" fefefe 20 || fail "the launcher did not brighten after the skipped video"
shot="$shots/launcher-video-skipped.png"
import -window root "$shot"
# The video's window is gone with the video: its area brightens with the rest.
in_video=$(convert "$shot" -format "%[hex:u.p{$((vx + 320)),$((vy + 240))}]" info:)
outside=$(convert "$shot" -format "%[hex:u.p{$bx,$by}]" info:)
[ "$in_video" = "$outside" ] ||
    fail "the video's last frame stayed on the screen after the skip (#$in_video there, #$outside around it)"
