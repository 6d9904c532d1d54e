#!/usr/bin/env bash
# Runs the diagnostic log's full-disk test on a file system of its own, a few pages of which are free:
# its writes fail as on a full disk (Windows error 112). Skipped where no file system can be mounted.
# usage: diagnostic_log_full_disk.sh <ui_win32_peers_test.exe>
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../.." && pwd)
drive=$(mktemp -d)
cleanup() {
    umount -l "$drive" 2>/dev/null || true
    rmdir "$drive"
}
trap cleanup EXIT
if ! mount -t tmpfs -o size=1m tmpfs "$drive" 2>/dev/null; then
    echo "SKIP: no small file system can be mounted here (needs root and the right to mount)"
    exit 77
fi
# Two pages are left: room for the first lines, not for the whole run.
avail=$(df --output=avail -B1 "$drive" | tail -n 1 | tr -d ' ')
fallocate -l $((avail - 8192)) "$drive/Fueller"
VELMORA_SMALL_DRIVE="Z:${drive//\//\\}" "$root/tools/wine-run.sh" "$1" --gtest_brief=1 \
    --gtest_filter=FileDiagnosticLogFullDiskTest.*
