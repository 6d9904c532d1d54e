// Shows the terms window's refusal question for a given number of seconds, so that a screenshot can be
// taken of it, then closes it by its close box. Run by dialog_screenshot.sh.

#include "app/ok_help_right_dlg.h"
#include "tests/ui/win32/box_probe.h"
#include "ui/win32/win32_dialogs.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

int main(int argc, char** argv) {
    using namespace velmora::ui;
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 5;
    win32::test::BoxDriver driver(win32::test::Action::key(win32::test::Action::Kind::CloseBox),
                                  [seconds](const win32::test::ShownBox&) {
                                      std::this_thread::sleep_for(std::chrono::seconds(seconds));
                                  });
    win32::Win32Dialogs dialogs;
    const Answer answer =
        dialogs.confirm(velmora::app::refusalQuestion, ConfirmButtons::YesRetry, Answer::Yes);
    const bool shown = driver.finish().has_value();
    std::printf("box %s, answer %d\n", shown ? "shown" : "not shown", static_cast<int>(answer));
    return shown && answer == Answer::Closed ? EXIT_SUCCESS : EXIT_FAILURE;
}
