#!/bin/sh
# Draws the about box's picture, a space shuttle on its launch pad at night under a starry sky with
# floodlights, and writes shuttle.jpg (320 x 449) beside this script. Needs ImageMagick's convert.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
convert -size 320x449 gradient:'#020414-#1a2350' \
    -fill '#fff6d8' -draw 'circle 30,40 30,41 circle 80,22 80,23 circle 250,60 250,61 circle 290,18 290,19
        circle 140,70 140,71 circle 200,30 200,31 circle 60,120 60,121 circle 300,140 300,141
        circle 20,200 20,201 circle 270,230 270,231 circle 110,160 110,161' \
    -fill '#f2f0e6' -draw 'circle 262,46 262,60' -fill '#1a2350' -draw 'circle 268,42 268,56' \
    -fill '#2b2b30' -draw 'polygon 0,400 320,392 320,449 0,449' \
    -fill '#55504a' -draw 'rectangle 60,372 260,404' \
    -fill '#6d6458' -draw 'rectangle 214,120 236,372' \
    -stroke '#8a7f70' -strokewidth 2 \
    -draw 'line 214,140 236,160 line 236,140 214,160 line 214,180 236,200 line 236,180 214,200
           line 214,220 236,240 line 236,220 214,240 line 214,260 236,280 line 236,260 214,280
           line 214,300 236,320 line 236,300 214,320 line 214,340 236,360 line 236,340 214,360
           line 180,190 214,190 line 180,250 214,250' \
    -stroke none -fill '#d9822b' -draw 'roundrectangle 143,120 177,360 17,17' \
    -fill '#e8e4da' -draw 'roundrectangle 120,168 138,352 9,9 roundrectangle 182,168 200,352 9,9' \
    -draw 'polygon 120,168 129,140 138,168 polygon 182,168 191,140 200,168' \
    -fill '#f4f2ec' -draw 'roundrectangle 146,190 174,340 12,12 polygon 146,200 160,160 174,200' \
    -fill '#f4f2ec' -draw 'polygon 146,300 118,344 146,336 polygon 174,300 202,344 174,336' \
    -fill '#20242c' -draw 'rectangle 153,196 167,204 polygon 150,330 170,330 166,346 154,346' \
    -fill '#fff3b0' -draw 'circle 40,392 40,396 circle 290,388 290,392' \
    -fill '#fff3b055' -draw 'polygon 40,392 150,180 200,200 polygon 290,388 190,170 150,190' \
    -fill '#d0d8ff30' -draw 'ellipse 160,404 120,14 0,360' \
    -fill white -font DejaVu-Sans -pointsize 12 -gravity south -annotate +0+10 'Startrampe bei Nacht' \
    -quality 82 "$here/shuttle.jpg"
