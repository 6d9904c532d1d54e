# Sourced by tools/check-includes.sh and tools/check-include-links.sh: the layering rule of the README's
# folder table, written once. The build's link table (cmake/VelmoraFolders.cmake) must say the same;
# tools/check-include-links.sh, a test of the Windows tree, compares the two.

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
        # The build checks include on purpose what the rule forbids, to show that the build refuses it.
        app | bench | tools | tests/app | tests/e2e | tests/build_check) echo "*" ;;
        launcher | compat | pictures) echo "windowset ui platform assets" ;;
        install) echo "windowset ui platform installation" ;;
        guides) echo "windowset ui platform" ;;
        installation) echo "platform" ;;
        windowset) echo "ui platform" ;;
        ui) echo "" ;;
        ui/fake) echo "ui" ;;
        ui/win32) echo "ui platform platform/win32" ;;
        platform | platform/fake | platform/win32) echo "platform" ;;
        imgarchive) echo "platform" ;;
        imgarchive/win32) echo "imgarchive platform platform/win32" ;;
        assets) echo "" ;;
        # The shared test files see everything but the window folders; a test sees what its folder sees,
        # the shared test files, the fakes, the native layers it drives and the program's windows (app/).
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
