// A stand-in for the game's program. It shows a window titled "San Andreas (Platzhalter)" and ends when
// the window is closed or after 60 seconds (or as many seconds as its first argument says). With the
// second argument "archiv" it holds models\gta3.img beside it open while it runs, readable by others but
// not writable, as the running game holds its archive. Built with VELMORA_GAME_QUITS_AT_ONCE=1 it ends
// at once, with the exit code of its first argument (default 0).

#include "platform/win32/kernel_handle.h"

#include <windows.h>

#include <shellapi.h>

#include <cwchar>
#include <string>
#include <string_view>

namespace {

constexpr UINT_PTR lifetimeTimer = 1;
constexpr UINT defaultLifetimeSeconds = 60;
constexpr bool quitsAtOnce = VELMORA_GAME_QUITS_AT_ONCE;
constexpr std::wstring_view holdArchiveArgument = L"archiv";

struct Arguments {
    UINT number = 0;
    bool holdArchive = false;
};

Arguments readArguments(UINT fallback) {
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    Arguments read{.number = fallback};
    if (arguments != nullptr && count > 1)
        read.number = static_cast<UINT>(std::wcstoul(arguments[1], nullptr, 10));
    if (arguments != nullptr && count > 2)
        read.holdArchive = arguments[2] == holdArchiveArgument;
    LocalFree(arguments);
    return read;
}

// models\gta3.img in the program's own folder, where the game looks for it.
std::wstring archivePath() {
    std::wstring path(MAX_PATH, L'\0');
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    path.resize(length);
    return path.substr(0, path.find_last_of(L'\\') + 1) + L"models\\gta3.img";
}

LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_TIMER:
        DestroyWindow(window);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

int runWindow(HINSTANCE instance, UINT seconds) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = windowProcedure;
    windowClass.hInstance = instance;
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    windowClass.lpszClassName = L"VelmoraStandInGame";
    RegisterClassW(&windowClass);
    // The window destroys itself, when closed or when its time is up, and that ends the loop: nothing is
    // left to release afterwards.
    const HWND window = CreateWindowExW(0, windowClass.lpszClassName, L"San Andreas (Platzhalter)",
                                        WS_OVERLAPPEDWINDOW | WS_VISIBLE, CW_USEDEFAULT, CW_USEDEFAULT, 640,
                                        480, nullptr, nullptr, instance, nullptr);
    if (window == nullptr)
        return 1;
    SetTimer(window, lifetimeTimer, seconds * 1000, nullptr);
    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    if constexpr (quitsAtOnce)
        return static_cast<int>(readArguments(0).number);
    const Arguments arguments = readArguments(defaultLifetimeSeconds);
    // Opened before the window shows, so that a script seeing the window knows the archive is held.
    velmora::platform::KernelHandle archive;
    if (arguments.holdArchive) {
        archive = velmora::platform::KernelHandle(CreateFileW(archivePath().c_str(), GENERIC_READ,
                                                              FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                                              FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!archive)
            return 2;
    }
    return runWindow(instance, arguments.number);
}
