# Sourced by tools/wine-run.sh and the end-to-end driver. A test that CTest gave a Wine slot (the
# resource "wineslot" of tools/wine-tests.sh) runs on that slot's X display and in its copy of the
# prepared prefix, beside the tests of the other slots; without a slot nothing changes.
if [ -n "${VELMORA_WINE_SLOTS_DIR:-}" ] && [[ ${CTEST_RESOURCE_GROUP_0_WINESLOT:-} =~ ^id:([0-9]+), ]]; then
    slot_dir="$VELMORA_WINE_SLOTS_DIR/${BASH_REMATCH[1]}"
    DISPLAY=$(cat "$slot_dir/display") || {
        echo "Wine slot ${BASH_REMATCH[1]} has no display in $slot_dir" >&2
        exit 1
    }
    export DISPLAY
    export VELMORA_WINEPREFIX="$slot_dir/prefix"
    export WINEPREFIX=$VELMORA_WINEPREFIX
fi
