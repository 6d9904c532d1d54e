// How long one slideshow step takes on a large photo: the step decodes the picture at the size of the
// launcher's picture column, and a step must stay short beside the launcher's 1 ms animations. For
// comparison, the same photo decoded at its own size.
//
//   slideshow_bench <application folder> [rounds]
//
// The folder holds bilder\*.jpg (slideshow_bench.sh makes one photo of 4000 x 3000). Runs under Wine or
// Windows; prints the median and the slowest of the rounds in milliseconds.

#include "pictures/form8.h"
#include "platform/fake/fake_application_folder.h"
#include "platform/fake/fake_security_tokens.h"
#include "platform/win32/ole_scope.h"
#include "platform/win32/win32_file_system.h"
#include "tests/support/window_set_fixture.h"
#include "ui/fake/scripted_dialogs.h"
#include "ui/fake/virtual_clock.h"
#include "ui/image.h"
#include "ui/win32/wic_picture_files.h"
#include "ui/win32/win32_file_dialogs.h"
#include "windowset/picture_column.h"
#include "windowset/window_set.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace velmora::pictures {
namespace {

struct Timing {
    double medianMs;
    double slowestMs;
};

Timing measure(int rounds, const std::function<void()>& work) {
    std::vector<double> times;
    for (int i = 0; i < rounds; ++i) {
        const auto start = std::chrono::steady_clock::now();
        work();
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return {times[times.size() / 2], times.back()};
}

int run(const std::string& folder, int rounds) {
    const platform::OleScope ole;
    ui::VirtualClock clock;
    ui::ScriptedDialogs dialogs;
    platform::FakeSecurityTokens tokens(testing::administratorToken()); // start-up passes the rights check
    platform::FakeApplicationFolder applicationFolder(folder);
    platform::Win32FileSystem files;
    ui::win32::WicPictureFiles pictures;
    ui::win32::Win32FileDialogs fileDialogs;
    testing::FakeComputer computer;
    windowset::WindowSet windows(clock, dialogs,
                                 computer.services(tokens, applicationFolder, files, pictures, fileDialogs));
    windows.create();
    TForm8& show = windows.Form8();
    if (show.ListBox2.count() == 0) {
        std::fprintf(stderr, "Keine Bilder in %sbilder gefunden.\n", folder.c_str());
        return 1;
    }
    // The column on a 1280 x 1024 screen.
    ui::Image& column = windows.pictureColumn().pictureColumn();
    column.setBounds({1280 - 142, 0, 142, 1024});

    const Timing step = measure(rounds, [&] { show.Timer1Timer(); });
    const std::string first = show.ListBox2.items().front();
    const Timing full = measure(rounds, [&] { pictures.load(first, ui::fullSize); });
    std::printf("%d rounds, %d picture(s), first %s\n", rounds, show.ListBox2.count(), first.c_str());
    std::printf("slideshow step (decoded to %dx%d): median %.1f ms, slowest %.1f ms\n",
                column.picture().width(), column.picture().height(), step.medianMs, step.slowestMs);
    std::printf("decoding at full size, for comparison: median %.1f ms, slowest %.1f ms\n", full.medianMs,
                full.slowestMs);
    return 0;
}

} // namespace
} // namespace velmora::pictures

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "Aufruf: slideshow_bench <Programmordner mit bilder\\> [Runden]\n");
        return 2;
    }
    std::string folder = argv[1];
    if (folder.back() != '\\')
        folder += '\\';
    return velmora::pictures::run(folder, argc > 2 ? std::max(1, std::atoi(argv[2])) : 20);
}
