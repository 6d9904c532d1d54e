#pragma once

#include "ui/application.h"
#include "ui/diagnostic_log.h"
#include "windowset/services.h"
#include "windowset/window_factory.h"

#include <memory>
#include <string_view>
#include <vector>

namespace velmora::ui {
class Dialogs;
class EventLoop;
class PeerFactory;
class Window;
} // namespace velmora::ui

namespace velmora::windowset {

class HelpDialog;
class IntroStart;
class MiniBrowser;
class PictureColumn;
class ReturnToLauncher;
class Slideshow;

// Stand-ins that a test puts in place of windows' faces, to see what the window under test asks of
// another; a face left empty is the real window's.
struct FaceStandIns {
    ReturnToLauncher* returnToLauncher = nullptr;
    PictureColumn* pictureColumn = nullptr;
    MiniBrowser* miniBrowser = nullptr;
    Slideshow* slideshow = nullptr;
    HelpDialog* helpDialog = nullptr;
};

// The fixed set of windows, one instance of each class, created once at start-up in the order of the
// factory the entry point registers. Its faces are how a window reaches another folder's windows; by its
// class (reach) a window is reached only by its own folder, the entry point and the tests. It is the
// program's only program-wide state, and it owns the diagnostic log that the windows, their native side and
// the services' callers write to.
class WindowSet {
public:
    // Without a log, lines go nowhere.
    WindowSet(ui::EventLoop& loop, ui::Dialogs& dialogs, Services services,
              std::unique_ptr<ui::DiagnosticLog> log = nullptr);
    WindowSet(const WindowSet&) = delete;
    WindowSet& operator=(const WindowSet&) = delete;
    ~WindowSet();

    ui::Application& application() { return app_; }
    Services& services() { return services_; }
    ui::DiagnosticLog& log() { return app_.log(); }
    void setPeerFactory(ui::PeerFactory* factory) { app_.setPeerFactory(factory); }

    // Creates the factory's windows in order, each running its creation handler; the first is the main
    // window. A failure shows its message and ends the application; nothing after it is created.
    void create(const WindowFactory& factory);
    // The event loop's start: shows the main window unless start-up has ended. Returns whether it did.
    bool start();

    // The windows created so far, in creation order.
    std::vector<ui::Window*> created() const;

    // What the windows need of each other's folders.
    ReturnToLauncher& returnToLauncher();
    PictureColumn& pictureColumn();
    MiniBrowser& miniBrowser();
    Slideshow& slideshow();
    HelpDialog& helpDialog();
    IntroStart& introStart();
    // The windows others open (the launcher the terms window, the rest the launcher's menu and the
    // installation choice); all they need of them is show().
    ui::Window& launcher();
    ui::Window& gallery();
    ui::Window& installationChoice();
    ui::Window& manualGuide();
    ui::Window& scriptExplanations();
    ui::Window& description();
    ui::Window& compatibilityCheck();
    // For tests: the faces asked for from now on are these stand-ins where given.
    void standIn(const FaceStandIns& standIns) { standIns_ = standIns; }

    // A window of the caller's own folder by its class, found under the class's instance name. One that
    // is not created yet (reached by a window created before it) is an internal error: std::logic_error
    // naming it.
    template <class W> W& reach() { return dynamic_cast<W&>(named(W::instance)); }

private:
    ui::Window& named(std::string_view instance);
    template <class Face> Face& face(Face* standIn, std::string_view instance);

    // Destroyed last: the windows and the application write to it until they are gone.
    std::unique_ptr<ui::DiagnosticLog> log_;
    ui::Application app_;
    Services services_;
    FaceStandIns standIns_;
    // In creation order; destroyed in the reverse order.
    std::vector<std::unique_ptr<ui::Window>> windows_;
};

} // namespace velmora::windowset
