#include "install/ok_right_dlg.h"

#include "app/window_set.h"
#include "ui/window_design.h"

namespace velmora::install {

TOKRightDlg::TOKRightDlg(app::WindowSet& windows)
    : ui::Window(windows.application(), "OKRightDlg") {
    ui::applyDesign(*this, {.caption = "Installations-Dialog",
                            .clientSize = {791, 559},
                            .border = ui::BorderStyle::Dialog,
                            .placement = ui::Placement::ScreenCenter});
}

} // namespace velmora::install
