#include "windowset/window_set.h"

#include "app/ok_help_right_dlg.h"
#include "compat/form9.h"
#include "guides/form2.h"
#include "guides/form5.h"
#include "guides/form7.h"
#include "guides/hilfedialog.h"
#include "install/ok_help_bottom_dlg.h"
#include "install/ok_right_dlg.h"
#include "launcher/about_box.h"
#include "launcher/form3.h"
#include "launcher/form6.h"
#include "pictures/form8.h"
#include "pictures/pages_dlg.h"
#include "platform/display.h"
#include "ui/dialogs.h"

#include <exception>
#include <stdexcept>
#include <string>

namespace velmora::windowset {

WindowSet::WindowSet(ui::EventLoop& loop, ui::Dialogs& dialogs, Services services,
                     std::unique_ptr<ui::DiagnosticLog> log)
    : log_(std::move(log))
    , app_(loop, dialogs)
    , services_(services) {
    if (log_)
        app_.setLog(*log_);
    // The display is asked again on each call, so a change of resolution while the program runs is
    // seen.
    app_.setScreen([&display = services_.display] {
        const platform::ScreenSize size = display.screenSize();
        return ui::Size{size.width, size.height};
    });
}

// Members go in reverse order: the windows first, the application object they use, then the log.
WindowSet::~WindowSet() {
    // This body runs before any member is destroyed, so the log can still take the line.
    log().write("Ende");
}

template <class W> void WindowSet::make(std::unique_ptr<W>& slot) {
    if (app_.terminated())
        return;
    // Slot, list and main window are set before create() runs, so code called from there already
    // finds this window registered. If the constructor throws, the slot and created_ stay as they
    // were.
    slot = std::make_unique<W>(*this);
    created_.push_back(slot.get());
    if (!app_.mainWindow())
        app_.setMainWindow(*slot);
    slot->create();
}

void WindowSet::notCreatedYet(const char* instance) {
    // As a std::exception, this ends in create()'s handler when it is thrown while the windows are
    // being made.
    throw std::logic_error(std::string("Interner Fehler: Das Fenster ") + instance +
                           " wird gebraucht, bevor es erstellt ist.");
}

void WindowSet::create() {
    // The screen's true pixels, as a player would name them, with the scale the windows are drawn at.
    const platform::ScreenSize screen = services_.display.screenSize();
    const int dpi = services_.display.dotsPerInch();
    // Adding 48, half of 96, rounds the percentage to the nearest whole number: 110 dpi gives
    // 11048 / 96 = 115.
    log().write("Bildschirm: " + std::to_string(screen.width) + " × " + std::to_string(screen.height) + ", " +
                std::to_string(dpi) + " dpi (" + std::to_string((dpi * 100 + 48) / 96) + " %)");
    try {
        make(okHelpRightDlg_);
        make(okRightDlg_);
        make(hilfedialog_);
        make(form9_);
        make(form3_);
        make(okHelpBottomDlg_);
        make(aboutBox_);
        make(form2_);
        make(pagesDlg_);
        make(form5_);
        make(form6_);
        make(form7_);
        make(form8_);
    } catch (const std::exception& e) {
        // Windows made before the failure stay in their slots. Terminating is what makes start()
        // return false afterwards.
        log().write(std::string("Start abgebrochen: ") + e.what());
        app_.dialogs().message(e.what());
        app_.terminate();
    }
}

bool WindowSet::start() {
    if (app_.terminated() || !app_.mainWindow())
        return false;
    app_.mainWindow()->show();
    return true;
}

std::vector<ui::Window*> WindowSet::created() const {
    return created_;
}

ReturnToLauncher& WindowSet::returnToLauncher() {
    return standIns_.returnToLauncher ? *standIns_.returnToLauncher : Form3();
}
PictureColumn& WindowSet::pictureColumn() {
    return standIns_.pictureColumn ? *standIns_.pictureColumn : Form3();
}
MiniBrowser& WindowSet::miniBrowser() {
    return standIns_.miniBrowser ? *standIns_.miniBrowser : Form6();
}
Slideshow& WindowSet::slideshow() {
    return standIns_.slideshow ? *standIns_.slideshow : Form8();
}
HelpDialog& WindowSet::helpDialog() {
    return standIns_.helpDialog ? *standIns_.helpDialog : Hilfedialog();
}
ui::Window& WindowSet::gallery() {
    return PagesDlg();
}
ui::Window& WindowSet::installationChoice() {
    return OKHelpBottomDlg();
}
ui::Window& WindowSet::manualGuide() {
    return Form2();
}
ui::Window& WindowSet::scriptExplanations() {
    return Form5();
}
ui::Window& WindowSet::description() {
    return Form7();
}
ui::Window& WindowSet::compatibilityCheck() {
    return Form9();
}

} // namespace velmora::windowset
