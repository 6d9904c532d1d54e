// Shows the compatibility window on the real system, presses its button, says whether the table was
// filled, and keeps it on the screen for a given number of seconds, so that a screenshot can be taken of
// it. Run by form9_screenshot.sh.

#include "app/program_windows.h"
#include "compat/form9.h"
#include "tests/support/native_loop.h"
#include "tests/support/real_computer.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    using namespace velmora;
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 8;
    ui::win32::Win32EventLoop loop;
    ui::ScriptedDialogs dialogs;
    ui::win32::Win32PeerFactory peers;
    testing::RealComputer computer;
    windowset::WindowSet windows{loop, dialogs, computer.services()};
    windows.setPeerFactory(&peers);
    windows.create(app::programWindows());
    dialogs.forget(); // the launcher's questions at start-up
    compat::TForm9& form = windows.reach<compat::TForm9>();
    form.show();
    form.Button1.click();
    const bool filled = form.Value.cell(9, compat::valueColumn) != "Noch Leer" && dialogs.shown().empty();
    // The screenshot script waits for this line.
    std::printf("%s\n", filled ? "filled" : "not filled");
    std::fflush(stdout);
    testing::runFor(loop, static_cast<UINT>(seconds) * 1000);
    return filled ? EXIT_SUCCESS : EXIT_FAILURE;
}
