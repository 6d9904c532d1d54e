#!/usr/bin/env bash
# Writes a stand-in for the executable of San Andreas 1.0 (US) for the tests: not a program, only the
# signs by which the installation dialog tells that build, as the tools of the field read them (the
# file's size, the entry point in the PE header, the marker word 0x347ADD bytes behind the first
# section's raw data); every other byte is zero. Nothing of the real game is in it.
# usage: make-game-stand-in.sh <file>
set -euo pipefail
file=$1

# put <offset> <value> <bytes>: the value written little-endian at the offset.
put() {
    local escapes="" i
    for ((i = 0; i < $3; i++)); do
        escapes+=$(printf '\\x%02x' $((($2 >> (8 * i)) & 0xFF)))
    done
    # shellcheck disable=SC2059 # the escapes are the format on purpose
    printf "$escapes" | dd of="$file" bs=1 seek=$(($1)) conv=notrunc status=none
}

rm -f "$file"
truncate -s 14383616 "$file"
put 0 0x5A4D 2               # "MZ"
put 0x3C 0x80 4              # where the PE header begins
put 0x80 0x4550 4            # "PE\0\0"
put 0x84 0x014C 2            # i386
put 0x86 4 2                 # four sections
put 0x94 0xE0 2              # the optional header's size
put 0x96 0x010F 2            # an executable
put 0x98 0x010B 2            # PE32
put 0xA8 0x424570 4          # the entry point
put $((0x178 + 20)) 0x1000 4 # the first section's raw data
put $((0x1000 + 0x347ADD)) 0x53FF 2
