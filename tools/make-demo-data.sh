#!/usr/bin/env bash
# Makes a demo folder: the launcher's application folder with a sample data package (files, bilder,
# intro.wmv) beside Velmora.exe and SparkCS.exe, and a sample game folder with a gta3.img of a few
# hundred entries and the game files the mod replaces, so that the installation's backups can be seen.
# usage: make-demo-data.sh <demo folder> <Velmora.exe> [SparkCS.exe] [make_demo_archive] [stand-in game]
set -euo pipefail
demo=$1
program=$2
tool=${3:-}
archiveMaker=${4:-}
standInGame=${5:-}
app="$demo/Velmora"
game="$demo/GTA San Andreas"

rm -rf "$demo"
mkdir -p "$app" "$game"
cp "$program" "$app/"
[ -n "$tool" ] && [ -f "$tool" ] && cp "$tool" "$app/"

# sample <file> <bytes>: a file of random content.
sample() {
    mkdir -p "$(dirname "$1")"
    head -c "$2" /dev/urandom >"$1"
}

files="$app/files"
img="$files/models/gta3.img"
for f in data/gta.dat data/maps/moonmod.ipl data/maps/country/countN2.ipl data/maps/country/countryN.ipl \
         stream.ini models/txd/LOADSCS.txd models/txd/loadsc1.txd models/txd/loadsc2.txd; do
    sample "$files/$f" 4096
done
for f in teleport.cs wetter.cs Navi.cs rauch.cs navi_shuttle.cs save.cs vending.cs break.cs gxthook.cleo; do
    sample "$files/cleo/$f" 2048
done
for f in shuttle/androm.dff shuttle/androm.txd shuttle/skin2/androm.txd sca/at400.dff sca/at400.txd \
         LRV/bandito.dff LRV/bandito.txd Raumsonde/cargobob.dff Raumsonde/cargobob.txd \
         strassentexturen/des_n.txd strassentexturen/des_ne.txd radar/radar05.txd radar/radar06.txd \
         radar/radar17.txd radar/radar18.txd radar/radar29.txd; do
    sample "$img/$f" $((20000 + RANDOM))
done
# The map: 48 models and textures in two sub-folders.
for i in $(seq -w 1 24); do
    sample "$img/maps/mond/mond$i.dff" $((8000 + RANDOM))
    sample "$img/maps/krater/krater$i.txd" $((8000 + RANDOM))
done

# Pictures for the gallery and the slideshow.
mkdir -p "$app/bilder"
for i in 1 2 3 4; do
    convert -size 800x600 plasma:"#0b1030-#6a3cc8" -font /usr/share/wine/fonts/tahomabd.ttf -fill white \
        -pointsize 48 -gravity center \
        -annotate 0 "Velmora $i" "$app/bilder/bild$i.jpg"
done
# One picture in a sub-folder (the slideshow shows it first) and a thumbnail cache it must leave alone.
mkdir -p "$app/bilder/mond"
convert -size 800x600 plasma:"#101010-#c8c8b4" -font /usr/share/wine/fonts/tahomabd.ttf -fill white \
    -pointsize 48 -gravity center -annotate 0 "Mondlandschaft" "$app/bilder/mond/mond1.jpg"
head -c 4096 /dev/urandom >"$app/bilder/Thumbs.db"

# A short intro video in the format the launcher plays: a starfield with the title and a subtitle fading
# in, six seconds with a low tone.
font=/usr/share/wine/fonts/tahomabd.ttf
ffmpeg -loglevel error -y \
    -f lavfi -i "nullsrc=size=640x480:rate=25,geq=lum='if(lt(random(1)*1000,2),255,8)':cb=128:cr=140" \
    -f lavfi -i "sine=frequency=110:sample_rate=44100" -t 6 \
    -vf "drawtext=fontfile=$font:text='Velmora':fontsize=72:fontcolor=white:alpha='min(1,t/2)':x=(w-tw)/2:y=140,
         drawtext=fontfile=$font:text='Eine Reise zum Mond':fontsize=28:fontcolor=0xffd27a:alpha='max(0,min(1,(t-2)/2))':x=(w-tw)/2:y=240,
         fade=t=in:st=0:d=1,fade=t=out:st=5:d=1" \
    -c:v wmv2 -b:v 1200k -c:a wmav2 "$app/intro.wmv"

# The game folder: the program, the files the mod replaces, and an archive with a few hundred stock
# entries, among them the names the mod replaces.
if [ -n "$standInGame" ] && [ -f "$standInGame" ]; then
    cp "$standInGame" "$game/gta_sa.exe"
else
    sample "$game/gta_sa.exe" 65536
fi
for f in data/gta.dat data/maps/country/countN2.ipl data/maps/country/countryN.ipl stream.ini \
         models/txd/LOADSCS.txd models/txd/loadsc1.txd; do
    sample "$game/$f" 1024
done
mkdir -p "$game/cleo"

if [ -n "$archiveMaker" ] && [ -x "$archiveMaker" ]; then
    entries=$(mktemp -d)
    trap 'rm -rf "$entries"' EXIT
    for name in androm.dff androm.txd at400.dff at400.txd bandito.dff bandito.txd cargobob.dff cargobob.txd \
                des_n.txd des_ne.txd radar05.txd radar06.txd radar17.txd radar18.txd radar29.txd; do
        sample "$entries/$name" $((1000 + RANDOM % 3000))
    done
    for i in $(seq -w 1 150); do
        sample "$entries/stock$i.dff" $((500 + RANDOM % 3000))
        sample "$entries/stock$i.txd" $((500 + RANDOM % 3000))
    done
    "$archiveMaker" "$game/models/gta3.img" "$entries"/*
else
    echo "make-demo-data.sh: no archive maker given, the game folder has no gta3.img" >&2
fi
