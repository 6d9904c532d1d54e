// How long the window thread stops answering while the slideshow steps through a folder of pictures, and
// what the steps cost besides: the peak memory and the intervals between the steps. A probe thread sends
// the window thread a null message with a time-out in a loop, as the system does to tell whether a window
// hangs, and keeps the longest round trip.
//
//   slideshow_bench <application folder> [steps]
//
// The folder holds bilder\*.jpg (slideshow_bench.sh makes one folder for each kind of picture). Runs under
// Wine or Windows on the program's own services, its event loop and its picture decoding; the windows are
// not drawn. Prints one line of figures.

#include "app/native_services.h"
#include "app/program_windows.h"
#include "pictures/form8.h"
#include "platform/fake/fake_application_folder.h"
#include "platform/fake/fake_security_tokens.h"
#include "platform/win32/message_window.h"
#include "platform/win32/ole_scope.h"
#include "tests/support/fake_services.h"
#include "ui/fake/scripted_dialogs.h"
#include "ui/image.h"
#include "ui/win32/message_loop.h"
#include "windowset/picture_column.h"
#include "windowset/window_set.h"

#include <windows.h>

#include <psapi.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

namespace velmora::pictures {
namespace {

using Clock = std::chrono::steady_clock;

double msBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

double peakWorkingSetMb() {
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters))
        return -1;
    return double(counters.PeakWorkingSetSize) / (1024.0 * 1024.0);
}

// Watches the slideshow from the window thread every 10 ms: the moments of its steps and whether each
// changed the picture; ends the loop after the given number of steps.
struct StepWatch {
    TForm8& show;
    const ui::Image& column;
    int steps;
    int lastIndex = 0;
    const void* lastPixels = nullptr;
    int shown = 0;
    std::vector<Clock::time_point> moments = {};

    void look() {
        if (show.PictureIndex == lastIndex)
            return;
        lastIndex = show.PictureIndex;
        moments.push_back(Clock::now());
        if (column.picture().pixels().data() != lastPixels) {
            lastPixels = column.picture().pixels().data();
            ++shown;
        }
        if (int(moments.size()) >= steps)
            PostQuitMessage(0);
    }
};

LRESULT CALLBACK watchProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    auto* watch = reinterpret_cast<StepWatch*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (msg == WM_TIMER && watch) {
        watch->look();
        return 0;
    }
    return DefWindowProcW(hwnd, msg, wParam, lParam);
}

int run(const std::string& folder, int steps) {
    const platform::OleScope ole;
    ui::win32::Win32EventLoop loop;
    ui::ScriptedDialogs dialogs;
    platform::FakeSecurityTokens tokens(testing::administratorToken()); // start-up passes the rights check
    platform::FakeApplicationFolder applicationFolder(folder);
    app::NativeServices native;
    windowset::WindowSet windows(loop, dialogs, native.services(tokens, applicationFolder));
    dialogs.answer(ui::Answer::Yes);
    windows.create(app::programWindows());
    TForm8& show = windows.reach<pictures::TForm8>();
    if (show.ListBox2.count() == 0) {
        std::fprintf(stderr, "Keine Bilder in %sbilder gefunden.\n", folder.c_str());
        return 1;
    }
    // The column on a 1280 x 1024 screen.
    ui::Image& column = windows.pictureColumn().pictureColumn();
    column.setBounds({1280 - 142, 0, 142, 1024});
    const double baselineMb = peakWorkingSetMb();

    StepWatch watch{show, column, steps};
    const platform::WindowHandle watchWindow = platform::makeMessageWindow(
        L"VelmoraSlideshowBench", &watchProc, &watch, "Das Messfenster konnte nicht angelegt werden.");
    if (!SetTimer(watchWindow.get(), 1, 10, nullptr)) {
        std::fprintf(stderr, "SetTimer fehlgeschlagen (%lu).\n", GetLastError());
        return 1;
    }

    std::atomic<bool> stop{false};
    std::atomic<bool> probeEnded{false};
    double longestWaitMs = 0;
    long probes = 0;
    const HWND probed = watchWindow.get();
    std::thread probe([&] {
        while (!stop) {
            const auto sent = Clock::now();
            DWORD_PTR result = 0;
            if (!SendMessageTimeoutW(probed, WM_NULL, 0, 0, SMTO_NORMAL, 10000, &result))
                std::fprintf(stderr, "Keine Antwort binnen 10 s (%lu).\n", GetLastError());
            longestWaitMs = std::max(longestWaitMs, msBetween(sent, Clock::now()));
            ++probes;
            Sleep(1);
        }
        probeEnded = true;
    });

    const auto started = Clock::now();
    show.startSlideshow();
    loop.run();
    // The probe's last message is answered before it is joined.
    stop = true;
    while (!probeEnded) {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&msg);
        Sleep(1);
    }
    probe.join();
    KillTimer(watchWindow.get(), 1);

    std::vector<double> intervals;
    Clock::time_point before = started;
    for (const Clock::time_point moment : watch.moments) {
        intervals.push_back(msBetween(before, moment));
        before = moment;
    }
    const auto [shortest, longest] = std::minmax_element(intervals.begin() + 1, intervals.end());
    std::printf("longest wait %.0f ms (%ld probes); steps %d, pictures shown %d; intervals %.0f..%.0f ms "
                "(first %.0f ms); peak working set %.0f MB (before the slideshow %.0f MB)\n",
                longestWaitMs, probes, int(watch.moments.size()), watch.shown, *shortest, *longest,
                intervals.front(), peakWorkingSetMb(), baselineMb);
    return 0;
}

} // namespace
} // namespace velmora::pictures

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "Aufruf: slideshow_bench <Programmordner mit bilder\\> [Schritte]\n");
        return 2;
    }
    std::string folder = argv[1];
    if (folder.back() != '\\')
        folder += '\\';
    return velmora::pictures::run(folder, argc > 2 ? std::max(3, std::atoi(argv[2])) : 6);
}
