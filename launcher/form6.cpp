#include "launcher/form6.h"

#include "launcher/form3.h"
#include "platform/browser_emulation.h"
#include "platform/web_launcher.h"
#include "ui/window_design.h"
#include "windowset/help_dialog.h"
#include "windowset/window_set.h"

namespace velmora::launcher {

TForm6::TForm6(windowset::WindowSet& windows)
    : ui::Window(windows.application(), instance)
    , windows_(windows) {
    ui::applyDesign(*this, {.caption = "Mini-Browser", .clientSize = {551, 382}});
    WebBrowser1.setBounds({0, 0, 551, 382});
    WebBrowser1.setAnchors({.left = true, .top = true, .right = true, .bottom = true});
    NoteLabel.setBounds({16, 16, 519, 60});
    NoteLabel.setWordWrap(true);
    NoteLabel.setAnchors({.left = true, .top = true, .right = true, .bottom = false});
    NoteLabel.setVisible(false);
    AddressLabel.setBounds({16, 84, 519, 60});
    AddressLabel.setWordWrap(true);
    AddressLabel.setFont({.face = "Tahoma", .pixelHeight = 13, .bold = true});
    AddressLabel.setAnchors({.left = true, .top = true, .right = true, .bottom = false});
    AddressLabel.setVisible(false);

    onShow = [this] { FormShow(); };
    onClose = [this] { FormClose(); };
}

void TForm6::Navigate(const std::string& address) {
    requestCurrentModeOnce();
    WebBrowser1.navigate(address);
    if (!WebBrowser1.available())
        showOutside(address);
}

void TForm6::requestCurrentModeOnce() {
    if (modeRequested_ || !WebBrowser1.available())
        return;
    modeRequested_ = true;
    const platform::ModeOutcome outcome = windows_.services().browserEmulation.requestCurrentMode();
    if (outcome.result == platform::ModeRequest::failed)
        windows_.application().log().write("Der Darstellungsmodus des Mini-Browsers wurde nicht eingetragen, "
                                           "Seiten erscheinen im alten Modus. " +
                                           outcome.failure);
}

void TForm6::showOutside(const std::string& address) {
    WebBrowser1.setVisible(false);
    const bool blank = address == blankPage;
    NoteLabel.setVisible(!blank);
    AddressLabel.setVisible(!blank);
    if (blank)
        return;
    const bool opened = windows_.services().webLauncher.open(address);
    NoteLabel.setCaption(opened ? browserOpenedOutside : browserNotOpened);
    AddressLabel.setCaption(address);
}

void TForm6::FormShow() {
    setWindowState(ui::WindowState::Maximized);
}

void TForm6::FormClose() {
    if (!windows_.helpDialog().helpShown()) {
        windows_.reach<TForm3>().show();
        Navigate(blankPage);
    }
    windows_.returnToLauncher().fadeLauncherIn();
}

} // namespace velmora::launcher
