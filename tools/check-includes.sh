#!/usr/bin/env bash
# Fails on every #include "..." that the layering rule (README, "For developers") forbids, naming the
# file, the line and the rule. The build already refuses what a library does not link; this also holds
# for headers, for tests and for files that a library might reach by accident.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

# The folder a file belongs to for the rule: the top folder, except for the native and fake layers,
# which have rules of their own.
layer_of() {
    case $1 in
        ui/win32/* | ui/fake/* | platform/win32/* | platform/fake/*) echo "${1%/*}" ;;
        imgarchive/win32/* | imgarchive/tool/win32/*) echo imgarchive/win32 ;;
        tests/*) local rest=${1#tests/}; echo "tests/${rest%%/*}" ;;
        *) echo "${1%%/*}" ;;
    esac
}

# The layers a layer may include besides itself, as patterns over the included layer; "*" is anything.
allowed() {
    case $1 in
        app | bench | tools | tests/app | tests/e2e) echo "*" ;;
        launcher | compat | guides | pictures) echo "windowset ui platform assets" ;;
        install) echo "windowset ui platform assets installation" ;;
        installation) echo "platform" ;;
        windowset) echo "ui" ;;
        ui) echo "" ;;
        ui/fake) echo "ui" ;;
        ui/win32) echo "ui platform platform/win32" ;;
        platform | platform/fake | platform/win32) echo "platform" ;;
        imgarchive) echo "platform" ;;
        imgarchive/win32) echo "imgarchive platform platform/win32" ;;
        assets) echo "" ;;
        # The shared test files see everything but the window folders; a test sees what its folder sees,
        # the shared test files, the fakes, the native layers it drives and the window set's creation.
        tests/support) echo "windowset ui platform assets ui/fake platform/fake ui/win32 platform/win32 app" ;;
        tests/*)
            local folder=${1#tests/}
            echo "$folder $(allowed "$folder") tests/support ui/fake platform/fake ui/win32 platform/win32 app" ;;
        *) echo "" ;;
    esac
}

# The layer an included file belongs to: its test folder, or as for the including files.
included_layer() {
    case $1 in
        tests/*) local rest=${1#tests/}; echo "tests/${rest%%/*}" ;;
        imgarchive/*) echo imgarchive ;;
        *) layer_of "$1" ;;
    esac
}

status=0
while IFS= read -r -d '' file; do
    layer=$(layer_of "$file")
    permitted=$(allowed "$layer")
    [[ $permitted == "*" ]] && continue
    while IFS=: read -r line include; do
        target=$(included_layer "$include")
        [[ $target == "$layer" || ($layer == imgarchive/win32 && $target == imgarchive) ]] && continue
        ok=false
        for p in $permitted; do
            [[ $target == "$p" ]] && ok=true
        done
        if ! $ok; then
            echo "$file:$line: includes \"$include\": $layer/ may not include $target/" >&2
            status=1
        fi
    done < <(grep -n -o -E '^[[:space:]]*#[[:space:]]*include[[:space:]]+"[^"]+"' "$file" |
             sed -E 's/^([0-9]+):.*"([^"]+)"/\1:\2/')
done < <(find app windowset launcher install installation compat guides pictures ui platform imgarchive assets tests \
              -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z)

if ((status == 0)); then
    echo "includes follow the layering rule"
fi
exit $status
