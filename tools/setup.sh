#!/usr/bin/env bash
# Installs what building and testing need on a fresh Debian machine (run as root). Idempotent and quick
# when everything is already there.
set -euo pipefail
packages=(cmake g++ clang-format g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 wine wine64 fonts-wine xvfb xauth
          xdotool x11-apps x11-utils e2fsprogs imagemagick ffmpeg googletest libbenchmark-dev
          # Wine plays the intro video through GStreamer: WMV needs the libav decoders.
          gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-plugins-ugly gstreamer1.0-libav)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
