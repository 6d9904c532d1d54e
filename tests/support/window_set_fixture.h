#pragma once
// The whole window set on the virtual clock, with scripted message boxes and fake platform services.

#include "app/program_windows.h"
#include "tests/support/fake_services.h"
#include "ui/fake/recording_log.h"
#include "ui/fake/scripted_dialogs.h"
#include "ui/fake/scripted_file_dialogs.h"
#include "ui/fake/virtual_clock.h"
#include "windowset/window_set.h"

namespace velmora::testing {

struct WindowSetFixture : FakeServices {
    // `keptLines`, where given, takes the diagnostic log's lines instead of `ownLogLines`, so that a test
    // can read what the program writes as it ends.
    explicit WindowSetFixture(platform::FakeTokenSetup token = administratorToken(),
                              std::vector<std::string>* keptLines = nullptr)
        : FakeServices(std::move(token))
        , logLines(keptLines != nullptr ? *keptLines : ownLogLines) {}

    // Creates the windows and starts the loop, as the program's entry point does. The launcher's
    // resolution question on the way gets the given answer; the boxes of start-up are then forgotten.
    void startUp(ui::Answer resolution = ui::Answer::Yes) {
        dialogs.answer(resolution);
        windows.create(app::programWindows());
        windows.start();
        dialogs.forget();
    }

    ui::VirtualClock clock;
    ui::ScriptedDialogs dialogs;
    ui::ScriptedFileDialogs fileDialogs{clock};
    // The diagnostic log's lines; they outlive the window set, which owns the log.
    std::vector<std::string> ownLogLines;
    std::vector<std::string>& logLines;
    windowset::WindowSet windows{clock, dialogs, services(fileDialogs),
                                 std::make_unique<ui::RecordingLog>(logLines)};
};

} // namespace velmora::testing
