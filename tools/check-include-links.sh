#!/usr/bin/env bash
# Compares the layering rule (tools/include-rule.sh) with the link table the build writes
# (folder_links.txt, cmake/VelmoraFolders.cmake): for every folder that a library holds, the folders its
# libraries may include by the rule must be those whose headers the links let it see, no more and no
# fewer. A change to one of the two then cannot leave the other behind.
# usage: check-include-links.sh <folder_links.txt of the Windows tree, which has every library>
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/tools/include-rule.sh"
[ -f "$1" ] || {
    echo "no link table $1 (tools/build.sh writes it)" >&2
    exit 1
}

declare -A seen_by owned
# The rule's layers, as folders of files: a layer of the rule that no library holds as its own (the
# Windows layer of imgarchive/) belongs to the library of the folder above it.
while IFS=: read -r own visible; do
    for folder in $own; do
        layer=$(layer_of "$folder/file")
        owned[$layer]=1
        for other in $visible; do
            seen_by[$layer]+=" $(layer_of "$other/file")"
        done
    done
done <"$1"
rule_layers=(app launcher install installation compat guides pictures windowset ui ui/fake ui/win32 platform platform/fake
             platform/win32 imgarchive imgarchive/win32 assets)

# The set of words, sorted, one a line.
set_of() {
    tr ' ' '\n' <<<"$*" | sed '/^$/d' | sort -u
}

status=0
for layer in "${!owned[@]}"; do
    [[ $layer == tests/* ]] && continue # the tests' rules are about the folders they test
    rule=$(allowed "$layer")
    [[ $rule == "*" ]] && continue
    for sub in "${rule_layers[@]}"; do
        if [[ $sub == "$layer"/* && -z ${owned[$sub]:-} ]]; then
            rule+=" $(allowed "$sub")"
        fi
    done
    by_rule=$(set_of "$rule" | grep -vx "$layer" || true)
    by_links=$(set_of "${seen_by[$layer]:-}" | grep -vx "$layer" || true)
    if [ "$by_rule" != "$by_links" ]; then
        echo "$layer/: the rule lets it include [$(echo $by_rule)], its libraries' links show it [$(echo $by_links)]" >&2
        status=1
    fi
done
((status != 0)) || echo "the layering rule and the build's links agree"
exit $status
