#!/usr/bin/env bash
# Makes one application folder for each kind of picture (three pictures in bilder\ each) and runs the
# slideshow benchmark on each under Wine: the longest wait of the window thread, the intervals between the
# steps and the peak memory.
# usage: slideshow_bench.sh [windows build tree] [steps]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
tree=${1:-$root/build/windows}
steps=${2:-6}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# make <kind> <size> [convert options]: three different photo-like pictures of that kind, enlarged from a
# small plasma; ffmpeg enlarges to 12000 x 9000 in seconds, where ImageMagick's pixel cache gives up.
make() {
    local kind=$1 size=$2 colours
    shift 2
    mkdir -p "$work/$kind/bilder"
    for colours in 0b1030-6a3cc8 301008-c86a3c 083010-3cc86a; do
        local small="$work/${colours}.png" picture="$work/$kind/bilder/${colours%-*}.jpg"
        [ -f "$small" ] || convert -size 500x375 plasma:"#${colours%-*}-#${colours#*-}" "$small"
        if [ "$size" = 12000x9000 ]; then
            ffmpeg -v error -y -i "$small" -vf scale=12000:9000:flags=bicubic -frames:v 1 -q:v 3 "$picture"
        else
            convert "$small" -resize "${size}!" "$@" "$picture"
        fi
    done
}
make klein 800x600 -quality 90
make 4000x3000 4000x3000 -quality 92
make 12000x9000 12000x9000
make progressiv 4000x3000 -quality 92 -interlace JPEG
make cmyk 4000x3000 -quality 92 -colorspace CMYK
# A photo cut off after 2 MB, as an interrupted copy leaves it.
make abgeschnitten 4000x3000 -quality 100
for picture in "$work/abgeschnitten/bilder/"*.jpg; do
    head -c 2000000 "$picture" >"$picture.cut" && mv "$picture.cut" "$picture"
done

for kind in klein 4000x3000 12000x9000 abgeschnitten progressiv cmyk; do
    printf '%-14s ' "$kind"
    "$root/tools/wine-run.sh" "$tree/bench/slideshow_bench.exe" "Z:${work//\//\\}\\$kind" "$steps"
done
