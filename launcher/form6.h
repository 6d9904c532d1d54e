#pragma once

#include "ui/label.h"
#include "ui/web_browser.h"
#include "ui/window.h"
#include "windowset/mini_browser.h"

#include <string>

namespace velmora::windowset {
class WindowSet;
}

namespace velmora::launcher {

// The mini browser: the launcher's video and feedback pages and the help dialog's search open in it.
// Where the system has no browser control, it shows the address and hands it to the default browser.
class TForm6 : public ui::Window, public windowset::MiniBrowser {
public:
    // The name the window set knows it by.
    static constexpr const char* instance = "Form6";

    explicit TForm6(windowset::WindowSet& windows);

    void openPage(const std::string& address) override {
        show();
        Navigate(address);
    }

    ui::WebBrowser WebBrowser1{*this, "WebBrowser1"};
    ui::Label NoteLabel{*this, "NoteLabel"};
    ui::Label AddressLabel{*this, "AddressLabel"};

    // Sends the browser to the address; the page loads while the caller goes on.
    void Navigate(const std::string& address);

    void FormShow();
    void FormClose();

private:
    void showOutside(const std::string& address);
    // The browser control reads its document mode for its first page; a player who never opens a page
    // leaves the registry as it was.
    void requestCurrentModeOnce();

    windowset::WindowSet& windows_;
    bool modeRequested_ = false;
};

inline constexpr const char* blankPage = "about:blank";
inline constexpr const char* browserOpenedOutside =
    "Hier kann keine Webseite angezeigt werden. Die Seite wurde in deinem Standard-Browser geöffnet:";
inline constexpr const char* browserNotOpened =
    "Hier kann keine Webseite angezeigt werden, und dein Standard-Browser ließ sich nicht öffnen. "
    "Gib die Adresse bitte selbst ein:";

} // namespace velmora::launcher
