#include "install/ok_right_dlg.h"

#include "ui/window_design.h"
#include "windowset/window_set.h"

namespace velmora::install {

TOKRightDlg::TOKRightDlg(windowset::WindowSet& windows)
    : ui::Window(windows.application(), "OKRightDlg") {
    ui::applyDesign(*this, {.caption = "Installations-Dialog",
                            .clientSize = {791, 559},
                            .border = ui::BorderStyle::Dialog,
                            .placement = ui::Placement::ScreenCenter});
}

} // namespace velmora::install
