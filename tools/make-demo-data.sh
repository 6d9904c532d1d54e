#!/usr/bin/env bash
# Makes a demo folder: the launcher's application folder with a sample data package (files, bilder,
# intro.wmv) beside Velmora.exe and SparkCS.exe, and a sample game folder with a small gta3.img.
# usage: make-demo-data.sh <demo folder> <Velmora.exe> [SparkCS.exe]
set -euo pipefail
demo=$1
program=$2
tool=${3:-}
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
         stream.ini models/txd; do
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
# The map: 46 models and textures in two sub-folders.
for i in $(seq -w 1 23); do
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

# The game folder: the program, the files the mod replaces, and an archive with a few stock entries.
sample "$game/gta_sa.exe" 65536
for f in data/gta.dat data/maps/country/countN2.ipl data/maps/country/countryN.ipl stream.ini models/txd; do
    sample "$game/$f" 1024
done
mkdir -p "$game/cleo"

# le32 <n>: four bytes, little-endian.
le32() { printf "\\x$(printf %02x $(($1 & 255)))\\x$(printf %02x $(($1 >> 8 & 255)))\\x$(printf %02x $(($1 >> 16 & 255)))\\x$(printf %02x $(($1 >> 24 & 255)))"; }
# A version 2 archive: "VER2", the entry count, 32-byte entries (offset and size in 2048-byte sectors,
# 24-byte name), the data from sector 1 on.
archive="$game/models/gta3.img"
names=(androm.dff at400.dff at400.txd bandito.dff bandito.txd cargobob.dff des_n.txd radar05.txd)
{
    printf 'VER2'
    le32 ${#names[@]}
    sector=1
    for name in "${names[@]}"; do
        le32 $sector
        le32 2 # two sectors: streaming size 2, archive size 0
        printf '%s' "$name"
        head -c $((24 - ${#name})) /dev/zero
        sector=$((sector + 2))
    done
} >"$archive"
truncate -s 2048 "$archive"
head -c $((${#names[@]} * 2 * 2048)) /dev/urandom >>"$archive"
