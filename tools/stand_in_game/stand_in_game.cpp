// A stand-in for the game's program. It shows a window titled "San Andreas (Platzhalter)" and ends when
// the window is closed or after 60 seconds (or as many seconds as its first argument says). Built with
// VELMORA_GAME_QUITS_AT_ONCE=1 it ends at once, with the exit code of its first argument (default 0).

#include <windows.h>

#include <shellapi.h>

#include <cwchar>

namespace {

constexpr UINT_PTR lifetimeTimer = 1;
constexpr UINT defaultLifetimeSeconds = 60;
constexpr bool quitsAtOnce = VELMORA_GAME_QUITS_AT_ONCE;

UINT firstArgument(UINT fallback) {
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    UINT value = fallback;
    if (arguments != nullptr && count > 1)
        value = static_cast<UINT>(std::wcstoul(arguments[1], nullptr, 10));
    LocalFree(arguments);
    return value;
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
        return static_cast<int>(firstArgument(0));
    return runWindow(instance, firstArgument(defaultLifetimeSeconds));
}
