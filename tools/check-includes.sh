#!/usr/bin/env bash
# Fails on every #include "..." that the layering rule (README, "For developers") forbids, naming the
# file, the line and the rule. The build already refuses what a library does not link; this also holds
# for headers, for tests and for files that a library might reach by accident.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

source "$root/tools/include-rule.sh"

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
