#pragma once

#include "compat/check_rows.h"
#include "ui/button.h"
#include "ui/edit.h"
#include "ui/image.h"
#include "ui/list_view.h"
#include "ui/window.h"

namespace velmora::windowset {
class WindowSet;
}

namespace velmora::compat {

// The table's columns: the row labels, the values found, the verdicts.
inline constexpr int labelColumn = 0;
inline constexpr int valueColumn = 1;
inline constexpr int verdictColumn = 2;

// The compatibility check: one button fills a table of ten facts about the computer, each with a verdict
// on whether the mod should run there. The results stay until the next check.
class TForm9 : public ui::Window {
public:
    // The name the window set knows it by.
    static constexpr const char* instance = "Form9";

    explicit TForm9(windowset::WindowSet& windows);

    ui::Button Button1{*this, "Button1"};
    ui::Image Image1{*this, "Image1"};
    // One table of three columns under "Art", "Wert" and "Kompatibel?".
    ui::ListView Value{*this, "Value"};
    // Hidden: the whole MHz of the last measurement (0 before the first), which the processor rows are
    // judged by.
    ui::Edit SpinEdit1{*this, "SpinEdit1"};

    void Button1Click();
    void FormClose();

private:
    windowset::WindowSet& windows_;
};

} // namespace velmora::compat
