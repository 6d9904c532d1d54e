#!/usr/bin/env bash
# Makes a folder with one 4000 x 3000 JPEG photo in bilder\ and times the slideshow step on it under Wine.
# usage: slideshow_bench.sh [windows build tree] [rounds]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
tree=${1:-$root/build/windows}
rounds=${2:-20}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/bilder"
convert -size 4000x3000 plasma:"#0b1030-#6a3cc8" -quality 92 "$work/bilder/gross.jpg"
"$root/tools/wine-run.sh" "$tree/bench/slideshow_bench.exe" "Z:${work//\//\\}" "$rounds"
