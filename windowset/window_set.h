#pragma once

#include "ui/application.h"
#include "ui/diagnostic_log.h"
#include "windowset/services.h"

#include <memory>
#include <vector>

namespace velmora::ui {
class Dialogs;
class EventLoop;
class PeerFactory;
class Window;
} // namespace velmora::ui

namespace velmora::app {
class TOKHelpRightDlg;
}
namespace velmora::install {
class TOKRightDlg;
class TOKHelpBottomDlg;
} // namespace velmora::install
namespace velmora::guides {
class THilfedialog;
class TForm2;
class TForm5;
class TForm7;
} // namespace velmora::guides
namespace velmora::compat {
class TForm9;
}
namespace velmora::launcher {
class TForm3;
class TAboutBox;
class TForm6;
} // namespace velmora::launcher
namespace velmora::pictures {
class TPagesDlg;
class TForm8;
} // namespace velmora::pictures

namespace velmora::windowset {

class HelpDialog;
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

// The fixed set of windows, one instance of each class, created once at start-up in a fixed order (by
// app/create_windows.cpp). Its faces are how a window reaches another folder's windows; by instance name
// a window is reached only by its own folder, the entry point and the tests. It is the program's only
// program-wide state, and it owns the diagnostic log that the windows, their native side and the
// services' callers write to.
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

    // Creates the windows in order, each running its creation handler. A failure shows its message and
    // ends the application; nothing after it is created.
    void create();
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
    // The windows the launcher's menu and the installation choice open; all they need of them is show().
    ui::Window& gallery();
    ui::Window& installationChoice();
    ui::Window& manualGuide();
    ui::Window& scriptExplanations();
    ui::Window& description();
    ui::Window& compatibilityCheck();
    // For tests: the faces asked for from now on are these stand-ins where given.
    void standIn(const FaceStandIns& standIns) { standIns_ = standIns; }

    // Each window by its instance name. One that is not created yet (reached by a window created before
    // it) is an internal error: std::logic_error naming it.
    app::TOKHelpRightDlg& OKHelpRightDlg() { return reach(okHelpRightDlg_, "OKHelpRightDlg"); }
    install::TOKRightDlg& OKRightDlg() { return reach(okRightDlg_, "OKRightDlg"); }
    guides::THilfedialog& Hilfedialog() { return reach(hilfedialog_, "Hilfedialog"); }
    compat::TForm9& Form9() { return reach(form9_, "Form9"); }
    launcher::TForm3& Form3() { return reach(form3_, "Form3"); }
    install::TOKHelpBottomDlg& OKHelpBottomDlg() { return reach(okHelpBottomDlg_, "OKHelpBottomDlg"); }
    launcher::TAboutBox& AboutBox() { return reach(aboutBox_, "AboutBox"); }
    guides::TForm2& Form2() { return reach(form2_, "Form2"); }
    pictures::TPagesDlg& PagesDlg() { return reach(pagesDlg_, "PagesDlg"); }
    guides::TForm5& Form5() { return reach(form5_, "Form5"); }
    launcher::TForm6& Form6() { return reach(form6_, "Form6"); }
    guides::TForm7& Form7() { return reach(form7_, "Form7"); }
    pictures::TForm8& Form8() { return reach(form8_, "Form8"); }

private:
    template <class W> void make(std::unique_ptr<W>& slot);
    template <class W> static W& reach(const std::unique_ptr<W>& slot, const char* instance) {
        if (!slot)
            notCreatedYet(instance);
        return *slot;
    }
    [[noreturn]] static void notCreatedYet(const char* instance);

    // Destroyed last: the windows and the application write to it until they are gone.
    std::unique_ptr<ui::DiagnosticLog> log_;
    ui::Application app_;
    Services services_;
    std::vector<ui::Window*> created_;
    FaceStandIns standIns_;
    std::unique_ptr<app::TOKHelpRightDlg> okHelpRightDlg_;
    std::unique_ptr<install::TOKRightDlg> okRightDlg_;
    std::unique_ptr<guides::THilfedialog> hilfedialog_;
    std::unique_ptr<compat::TForm9> form9_;
    std::unique_ptr<launcher::TForm3> form3_;
    std::unique_ptr<install::TOKHelpBottomDlg> okHelpBottomDlg_;
    std::unique_ptr<launcher::TAboutBox> aboutBox_;
    std::unique_ptr<guides::TForm2> form2_;
    std::unique_ptr<pictures::TPagesDlg> pagesDlg_;
    std::unique_ptr<guides::TForm5> form5_;
    std::unique_ptr<launcher::TForm6> form6_;
    std::unique_ptr<guides::TForm7> form7_;
    std::unique_ptr<pictures::TForm8> form8_;
};

} // namespace velmora::windowset
