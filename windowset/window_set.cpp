#include "windowset/window_set.h"

#include "platform/display.h"
#include "ui/dialogs.h"
#include "ui/window.h"
#include "windowset/help_dialog.h"
#include "windowset/intro_start.h"
#include "windowset/mini_browser.h"
#include "windowset/picture_column.h"
#include "windowset/return_to_launcher.h"
#include "windowset/slideshow.h"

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
    // Reads the size anew at each call. The lambda refers to the display itself, which must
    // therefore outlive app_.
    app_.setScreen([&display = services_.display] {
        const platform::ScreenSize size = display.screenSize();
        return ui::Size{size.width, size.height};
    });
}

// The windows go first, last created first, then the application object they use, then the log.
WindowSet::~WindowSet() {
    log().write("Ende");
    // The vector's own destructor promises no order for its elements, so they are removed one by
    // one from the end.
    while (!windows_.empty())
        windows_.pop_back();
}

ui::Window& WindowSet::named(std::string_view instance) {
    for (const auto& window : windows_)
        if (window->name() == instance)
            return *window;
    throw std::logic_error("Interner Fehler: Das Fenster " + std::string(instance) +
                           " wird gebraucht, bevor es erstellt ist.");
}

template <class Face> Face& WindowSet::face(Face* standIn, std::string_view instance) {
    return standIn ? *standIn : dynamic_cast<Face&>(named(instance));
}

void WindowSet::create(const WindowFactory& factory) {
    // The screen's true pixels, as a player would name them, with the scale the windows are drawn at.
    const platform::ScreenSize screen = services_.display.screenSize();
    const int dpi = services_.display.dotsPerInch();
    // Adding 48, half of 96, rounds to the nearest percent: 110 dpi gives 11048 / 96 = 115, where
    // plain division would give 114.
    log().write("Bildschirm: " + std::to_string(screen.width) + " × " + std::to_string(screen.height) + ", " +
                std::to_string(dpi) + " dpi (" + std::to_string((dpi * 100 + 48) / 96) + " %)");
    try {
        for (const WindowFactory::Maker& make : factory.makers()) {
            if (app_.terminated())
                break;
            // Stored before its creation handler runs, so the handler can already find the window
            // by name; its constructor cannot.
            windows_.push_back(make(*this));
            ui::Window& window = *windows_.back();
            if (!app_.mainWindow())
                app_.setMainWindow(window);
            window.create();
        }
    } catch (const std::exception& e) {
        // Windows already in the list stay there and are destroyed with the set.
        log().write(std::string("Start abgebrochen: ") + e.what());
        app_.dialogs().message(e.what());
        app_.terminate();
    }
}

bool WindowSet::start() {
    // Creation may have ended the application, and an empty factory leaves no main window.
    if (app_.terminated() || !app_.mainWindow())
        return false;
    app_.mainWindow()->show();
    return true;
}

std::vector<ui::Window*> WindowSet::created() const {
    std::vector<ui::Window*> windows;
    for (const auto& window : windows_)
        windows.push_back(window.get());
    return windows;
}

// Which window serves each face, by the instance names of the design.
ReturnToLauncher& WindowSet::returnToLauncher() {
    return face(standIns_.returnToLauncher, "Form3");
}
PictureColumn& WindowSet::pictureColumn() {
    return face(standIns_.pictureColumn, "Form3");
}
MiniBrowser& WindowSet::miniBrowser() {
    return face(standIns_.miniBrowser, "Form6");
}
Slideshow& WindowSet::slideshow() {
    return face(standIns_.slideshow, "Form8");
}
HelpDialog& WindowSet::helpDialog() {
    return face(standIns_.helpDialog, "Hilfedialog");
}
IntroStart& WindowSet::introStart() {
    return face<IntroStart>(nullptr, "Form3");
}
ui::Window& WindowSet::launcher() {
    return named("Form3");
}
ui::Window& WindowSet::gallery() {
    return named("PagesDlg");
}
ui::Window& WindowSet::installationChoice() {
    return named("OKHelpBottomDlg");
}
ui::Window& WindowSet::manualGuide() {
    return named("Form2");
}
ui::Window& WindowSet::scriptExplanations() {
    return named("Form5");
}
ui::Window& WindowSet::description() {
    return named("Form7");
}
ui::Window& WindowSet::compatibilityCheck() {
    return named("Form9");
}

} // namespace velmora::windowset
