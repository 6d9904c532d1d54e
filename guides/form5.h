#pragma once

#include "ui/memo.h"
#include "ui/page_control.h"
#include "ui/window.h"

namespace velmora::windowset {
class WindowSet;
}

namespace velmora::guides {

// What each of the mod's five scripts does, one tab page each.
class TForm5 : public ui::Window {
public:
    // The name the window set knows it by.
    static constexpr const char* instance = "Form5";

    explicit TForm5(windowset::WindowSet& windows);

    ui::PageControl PageControl1{*this, "PageControl1"};
    // In tab order.
    ui::TabSheet TabSheet1{PageControl1, "TabSheet1", "Navi.cs"};
    ui::TabSheet TabSheet2{PageControl1, "TabSheet2", "Teleport.cs"};
    ui::TabSheet TabSheet4{PageControl1, "TabSheet4", "Rauch.cs"};
    ui::TabSheet TabSheet3{PageControl1, "TabSheet3", "save.cs"};
    ui::TabSheet TabSheet5{PageControl1, "TabSheet5", "vending.cs"};
    ui::Memo Memo1{TabSheet1, "Memo1"};
    ui::Memo Memo3{TabSheet2, "Memo3"};
    ui::Memo Memo4{TabSheet4, "Memo4"};
    ui::Memo Memo2{TabSheet3, "Memo2"};
    ui::Memo Memo5{TabSheet5, "Memo5"};

    void FormClose();

private:
    windowset::WindowSet& windows_;
};

} // namespace velmora::guides
