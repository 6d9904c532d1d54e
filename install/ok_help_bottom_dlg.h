#pragma once

#include "ui/button.h"
#include "ui/label.h"
#include "ui/window.h"

namespace velmora::windowset {
class WindowSet;
}

namespace velmora::install {

// The choice between the manual guide and the automatic installation, after a reminder to make backups.
class TOKHelpBottomDlg : public ui::Window {
public:
    // The name the window set knows it by.
    static constexpr const char* instance = "OKHelpBottomDlg";

    explicit TOKHelpBottomDlg(windowset::WindowSet& windows);

    ui::Label Label1{*this, "Label1"};
    ui::Button OKBtn{*this, "OKBtn"};
    ui::Button Button1{*this, "Button1"};

    void FormShow();
    void FormClose();
    void OKBtnClick();
    void Button1Click();

private:
    windowset::WindowSet& windows_;
};

inline constexpr const char* backupReminder = "Backups machen falls irgendwas schief läuft!!!";

} // namespace velmora::install
