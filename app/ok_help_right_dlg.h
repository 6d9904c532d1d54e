#pragma once

#include "ui/check_box.h"
#include "ui/label.h"
#include "ui/memo.h"
#include "ui/ok_right_dlg2.h"

#include <string>
#include <vector>

namespace velmora::windowset {
class WindowSet;
}

namespace velmora::app {

// The terms of use: the program's main window. It checks the administrator rights while it is created and
// hands over to the launcher once the player has agreed.
class TOKHelpRightDlg : public ui::TOKRightDlg2 {
public:
    // The name the window set knows it by.
    static constexpr const char* instance = "OKHelpRightDlg";

    explicit TOKHelpRightDlg(windowset::WindowSet& windows);

    ui::Label Label1{*this, "Label1"};
    ui::Memo Memo1{*this, "Memo1"};
    ui::CheckBox CheckBox1{*this, "CheckBox1"};
    ui::CheckBox CheckBox2{*this, "CheckBox2"};
    ui::CheckBox CheckBox3{*this, "CheckBox3"};
    ui::Button Button1{*this, "Button1"};

    void FormCreate();
    void CheckBox1Click();
    void CheckBox2Click();
    void CheckBox3Click();
    void OKBtnClick();
    void Button1Click();

private:
    windowset::WindowSet& windows_;
};

// The lines of the terms text, as the memo shows them.
const std::vector<std::string>& termsOfUse();

inline constexpr const char* rightsMessage =
    "Dieses Programm Erfordert Höhere Rechte, bitte Starte es Als Admin neu (rechtsklick auf die exe-> Als "
    "Administrator ausführen";
inline constexpr const char* refusalQuestion =
    "Bist Du sicher das du Nicht einverstanden bist, falls ja wirst "
    "du Jetzt das Programm verlassen!!!";

} // namespace velmora::app
