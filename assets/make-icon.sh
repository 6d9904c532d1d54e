#!/bin/sh
# Draws the program's icon, a violet ringed planet among stars on a night-blue tile, and writes
# velmora.ico beside this script with 16, 32, 48 and 256 pixel images. Needs ImageMagick's convert.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The tile and the planet's lit sphere, shared by every size.
convert -size 256x256 -define gradient:center=90,70 -define gradient:radii=260,260 \
    radial-gradient:'#2d2a7a-#04061a' \
    \( -size 256x256 xc:black -fill white -draw 'roundrectangle 6,6 249,249 44,44' \) \
    -alpha off -compose copy_opacity -composite "$work/tile.png"
convert -size 256x256 -define gradient:center=100,100 -define gradient:radii=110,110 \
    radial-gradient:'#c39bff-#1c0b57' \
    \( -size 256x256 xc:black -fill white -draw 'circle 128,134 128,62' \) \
    -alpha off -compose copy_opacity -composite "$work/planet.png"

# draw <file> <ring width> <stars>: the stars behind, the ring's far half, the planet, the near half.
# Small sizes get a bolder ring and fewer, bigger stars so that they stay readable.
draw() {
    convert "$work/tile.png" \
        -fill '#fff6d8' -stroke none -draw "$3" \
        -fill none -stroke '#8f6ee6' -strokewidth "$2" \
        -draw 'translate 128,134 rotate -20 ellipse 0,0 118,30 180,360' \
        "$work/planet.png" -compose over -composite \
        -fill none -stroke '#e2d2ff' -strokewidth "$2" \
        -draw 'translate 128,134 rotate -20 ellipse 0,0 118,30 0,180' \
        "$1"
}

draw "$work/large.png" 9 'circle 42,46 42,50 circle 206,38 206,41 circle 222,196 222,200
    circle 34,206 34,208 circle 176,22 176,24 circle 60,124 60,126 circle 214,112 214,114
    polygon 196,64 200,76 212,80 200,84 196,96 192,84 180,80 192,76'
draw "$work/small.png" 15 'circle 44,48 44,58 circle 212,204 212,212'

convert "$work/large.png" -resize 48x48 "$work/48.png"
convert "$work/small.png" -resize 32x32 "$work/32.png"
convert "$work/small.png" -resize 16x16 "$work/16.png"
convert "$work/16.png" "$work/32.png" "$work/48.png" "$work/large.png" "$here/velmora.ico"
