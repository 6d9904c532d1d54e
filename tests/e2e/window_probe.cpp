// Not a test by itself: measures how long a window's thread holds its messages. It waits for a visible
// top-level window of the given title, prints "found", then sends it WM_NULL every 10 ms, each answered
// only when the window's thread returns to its message loop, until the stop file exists or the window is
// gone, and prints the longest wait in milliseconds and how many messages it sent; each wait over 50 ms
// is printed as it happens, with the seconds since the probe found the window, to tell what held the
// thread.
// usage: window_probe.exe <window title> <stop file>

#include <windows.h>

#include <chrono>
#include <cstdio>
#include <thread>

int wmain(int argc, wchar_t** argv) {
    if (argc != 3) {
        std::fputs("usage: window_probe.exe <window title> <stop file>\n", stderr);
        return 2;
    }
    using Clock = std::chrono::steady_clock;
    HWND window = nullptr;
    for (int tries = 0; window == nullptr && tries < 3000; ++tries) {
        window = FindWindowW(nullptr, argv[1]);
        if (window == nullptr)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (window == nullptr) {
        std::fputs("no such window\n", stderr);
        return 1;
    }
    // The script starts the work to be measured once this line is there.
    std::puts("found");
    std::fflush(stdout);
    double longest = 0;
    long sent = 0;
    const Clock::time_point found = Clock::now();
    while (GetFileAttributesW(argv[2]) == INVALID_FILE_ATTRIBUTES && IsWindow(window)) {
        const Clock::time_point start = Clock::now();
        DWORD_PTR result = 0;
        if (SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, 60'000, &result) == 0 &&
            !IsWindow(window))
            break;
        const double waited = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        longest = waited > longest ? waited : longest;
        if (waited > 50) {
            std::printf("held=%.1f at=%.2f\n", waited, std::chrono::duration<double>(start - found).count());
            std::fflush(stdout);
        }
        ++sent;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::printf("longest=%.1f\nmessages=%ld\n", longest, sent);
    return 0;
}
