#!/usr/bin/env bash
# A whole automatic installation into a demo game folder, as a player does it: the mode choice, the
# search for gta_sa.exe, "Alles Wählen", "Installieren!", the completion message and "Nein" to the game's
# start. Then the game folder is checked: the archive must pass the game's reading rules and hold every
# imported file as it is in the package, the copied files must equal the package's, and the files they
# replaced must be in the backup folder as they were.
# usage: full_install.sh <install_dialog_stage.exe> <screenshot folder> <Velmora.exe> <SparkCS.exe>
#                        <make_demo_archive.exe> <stand_in_game.exe>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/driver.sh" "$@"
launcher=$3
windowsTool=$4
archiveMaker=$5
standInGame=$6

# The archive is checked with the host's build of the tool, not the one that wrote it under Wine.
nativeTool=$(find "$root/build/native/imgarchive" -name SparkCS -type f -perm -u+x -print -quit 2>/dev/null ||
             true)
[ -n "$nativeTool" ] || fail "no native SparkCS in $root/build/native (tools/build.sh builds it)"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
make_demo "$work" "$launcher" "$windowsTool" "$archiveMaker" "$standInGame"
[ -f "$game/models/gta3.img" ] || fail "the demo has no gta3.img"
"$nativeTool" -check "$game/models/gta3.img" >/dev/null ||
    fail "the demo's gta3.img is broken before the installation"
# The game folder as it was, to compare the backups and the untouched entries with.
cp -a "$game" "$work/original"

start_stage "$work/out.txt"
install_everything "$work/out.txt"
press "$question" alt+n
wait_for_end || fail "the stage did not end after \"Nein\""

out=$(tr -d '\r' <"$work/out.txt")
echo "$out"
grep -qxF "Label5=Installation Abgeschlossen" <<<"$out" || fail "the progress caption does not say it is done"
boxes=$(grep -E '^(message|confirm)=' <<<"$out" | sed -n '/^message=Backups machen/,$p' | tail -n +2)
expected=$'message=Velmora - Automatische Installation abgeschlossen\nconfirm=Möchtest du San Andreas sofort Starten?'
[ "$boxes" = "$expected" ] ||
    fail "after the backup reminder other boxes were shown than the completion and the start question: $boxes"

# The archive: the game's reading rules, then every imported file byte for byte and the stock entries
# the selection leaves alone unchanged.
img="$game/models/gta3.img"
"$nativeTool" -check "$img" || fail "SparkCS -check finds the installed gta3.img broken"
"$nativeTool" -list "$img" >"$work/list.txt" || fail "SparkCS -list cannot read the installed gta3.img"
"$nativeTool" -list "$work/original/models/gta3.img" >"$work/original-list.txt"
# A record's line of the list: number, sector, sectors, name.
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
imported=(shuttle/androm.dff shuttle/androm.txd sca/at400.dff sca/at400.txd LRV/bandito.dff LRV/bandito.txd
          strassentexturen/des_n.txd strassentexturen/des_ne.txd radar/radar05.txd radar/radar06.txd
          radar/radar17.txd radar/radar18.txd radar/radar29.txd)
while IFS= read -r file; do
    imported+=("${file#"$package/models/gta3.img/"}")
done < <(find "$package/models/gta3.img/maps" -type f | sort)
[ "${#imported[@]}" -eq 61 ] || fail "the demo package has ${#imported[@]} files to import, not 61"
for file in "${imported[@]}"; do
    holds "$img" "$work/list.txt" "$(basename "$file")" "$package/models/gta3.img/$file" ||
        fail "gta3.img does not hold $file as the package has it"
done
# "Raumsonde" is not chosen by "Alles Wählen", nor the second shuttle skin.
for name in cargobob.dff cargobob.txd stock001.dff stock150.txd; do
    original=$(entry "$work/original-list.txt" "$name") || fail "the demo archive has no $name"
    set -- $original
    dd if="$work/original/models/gta3.img" of="$work/entry" bs=2048 skip="$1" count="$2" status=none
    holds "$img" "$work/list.txt" "$name" "$work/entry" || fail "the installation changed $name"
done
! holds "$img" "$work/list.txt" androm.txd "$package/models/gta3.img/shuttle/skin2/androm.txd" ||
    fail "the second shuttle skin went in although the first one was chosen"
# Replaced entries leave records of free space behind (until a rebuild); the named ones are counted.
count=$(awk "$records"' && !/\(freier Platz\)$/ { n++ } END { print n + 0 }' "$work/list.txt")
if [ "$count" -ne 363 ]; then
    cp "$work/list.txt" "$shots/full-install-gta3-list.txt"
    fail "gta3.img has $count named entries, not the 315 stock ones and the 48 map files (list in $shots)"
fi

# The copies, and the game's own files saved before they were replaced; moonmod.ipl is new to the game.
copied=(data/gta.dat data/maps/moonmod.ipl data/maps/country/countN2.ipl data/maps/country/countryN.ipl
        stream.ini cleo/gxthook.cleo cleo/teleport.cs cleo/wetter.cs cleo/Navi.cs cleo/rauch.cs
        cleo/navi_shuttle.cs cleo/save.cs cleo/vending.cs cleo/break.cs)
for file in "${copied[@]}"; do
    cmp -s "$package/$file" "$game/$file" || fail "$file in the game folder is not the package's"
done
backups="$game/Velmora-Sicherung"
for file in data/gta.dat data/maps/country/countN2.ipl data/maps/country/countryN.ipl stream.ini; do
    cmp -s "$work/original/$file" "$backups/$file" ||
        fail "the backup of $file is missing or not the original"
done
saved=$(cd "$backups" && find . -type f | sort | tr '\n' ' ')
replaced="./data/gta.dat ./data/maps/country/countN2.ipl ./data/maps/country/countryN.ipl ./stream.ini "
[ "$saved" = "$replaced" ] ||
    fail "the backup folder holds other files than the four replaced ones: $saved"
# Load-Screens were not chosen: the game keeps its own.
cmp -s "$work/original/models/txd/LOADSCS.txd" "$game/models/txd/LOADSCS.txd" ||
    fail "the load screens were replaced although they were not chosen"
echo "full installation: all checks passed"
