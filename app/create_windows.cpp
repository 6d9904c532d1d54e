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

namespace velmora::windowset {

WindowSet::WindowSet(ui::EventLoop& loop, ui::Dialogs& dialogs, Services services)
    : app_(loop, dialogs)
    , services_(services) {
    app_.setScreen([&display = services_.display] {
        const platform::ScreenSize size = display.screenSize();
        return ui::Size{size.width, size.height};
    });
}

// Members go in reverse order: the windows first, the application object they use last.
WindowSet::~WindowSet() = default;

template <class W> void WindowSet::make(std::unique_ptr<W>& slot) {
    if (app_.terminated())
        return;
    slot = std::make_unique<W>(*this);
    created_.push_back(slot.get());
    if (!app_.mainWindow())
        app_.setMainWindow(*slot);
    slot->create();
}

void WindowSet::create() {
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
    return standIns_.returnToLauncher ? *standIns_.returnToLauncher : *form3_;
}
PictureColumn& WindowSet::pictureColumn() {
    return standIns_.pictureColumn ? *standIns_.pictureColumn : *form3_;
}
MiniBrowser& WindowSet::miniBrowser() {
    return standIns_.miniBrowser ? *standIns_.miniBrowser : *form6_;
}
Slideshow& WindowSet::slideshow() {
    return standIns_.slideshow ? *standIns_.slideshow : *form8_;
}
HelpDialog& WindowSet::helpDialog() {
    return standIns_.helpDialog ? *standIns_.helpDialog : *hilfedialog_;
}
ui::Window& WindowSet::gallery() {
    return *pagesDlg_;
}
ui::Window& WindowSet::installationChoice() {
    return *okHelpBottomDlg_;
}
ui::Window& WindowSet::manualGuide() {
    return *form2_;
}
ui::Window& WindowSet::scriptExplanations() {
    return *form5_;
}
ui::Window& WindowSet::description() {
    return *form7_;
}
ui::Window& WindowSet::compatibilityCheck() {
    return *form9_;
}

} // namespace velmora::windowset
