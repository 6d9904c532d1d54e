#!/bin/sh
# Draws the compatibility window's small picture, a desktop computer with monitor, keyboard and mouse on
# a grey ground, and writes computer.bmp (49 x 45, 24 bits) beside this script. The window shows only its
# upper 41 rows, so nothing that matters lies in the lowest four. Needs ImageMagick's convert.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
convert -size 49x45 xc:'#c0c0c0' \
    -fill '#8c8c8c' -draw 'rectangle 0,41 48,44' \
    -stroke '#404040' -fill '#e6e0cc' -draw 'rectangle 2,6 11,36' \
    -stroke none -fill '#5a5a5a' -draw 'rectangle 4,9 9,10' -draw 'rectangle 4,13 9,14' \
    -fill '#3cc83c' -draw 'point 5,31' -draw 'point 6,31' \
    -stroke '#404040' -fill '#e6e0cc' -draw 'rectangle 14,2 44,26' \
    -fill '#10206a' -draw 'rectangle 17,5 41,22' \
    -stroke none -fill '#3a68d8' -draw 'polygon 18,21 18,14 25,9 32,14 40,8 40,21' \
    -fill '#f4f4ff' -draw 'point 21,7' -draw 'point 36,11' -draw 'point 28,6' \
    -stroke '#404040' -fill '#d0cab6' -draw 'rectangle 26,27 32,29' -draw 'rectangle 21,30 37,31' \
    -fill '#e6e0cc' -draw 'polygon 13,34 39,34 41,39 11,39' \
    -stroke none -fill '#8a8474' \
    -draw 'line 15,36 37,36' -draw 'line 14,38 38,38' \
    -stroke '#404040' -fill '#e6e0cc' -draw 'roundrectangle 42,33 47,40 2,2' \
    -stroke '#404040' -draw 'line 44,33 44,36' \
    -fill none -draw 'bezier 44,33 44,30 40,28 37,29' \
    -type TrueColor BMP3:"$here/computer.bmp"
