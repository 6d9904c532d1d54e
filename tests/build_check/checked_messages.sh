#!/usr/bin/env bash
# The messages that fill a control are sent only through ui/win32/control_messages.h, whose functions'
# answers must be used: the compiler cannot see a dropped answer of SendMessageW itself.
set -euo pipefail
root=$1
found=$(grep -rnE 'LB_ADDSTRING|LVM_INSERTITEMW|LVM_INSERTCOLUMNW|LVM_SETITEMTEXTW|TVM_INSERTITEMW|TCM_INSERTITEMW|ACM_OPENW|ListView_InsertItem|ListView_InsertColumn|ListView_SetItemText|TreeView_InsertItem|TabCtrl_InsertItem|Animate_Open' \
    "$root" --include='*.cpp' --include='*.h' \
    --exclude-dir=tests --exclude-dir=build --exclude=control_messages.h || true)
if [[ -n $found ]]; then
    echo "Sent outside ui/win32/control_messages.h, so nobody checks the answer:" >&2
    echo "$found" >&2
    exit 1
fi
