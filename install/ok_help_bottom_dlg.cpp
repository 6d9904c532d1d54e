#include "install/ok_help_bottom_dlg.h"

#include "ui/window_design.h"
#include "windowset/window_set.h"

namespace velmora::install {

TOKHelpBottomDlg::TOKHelpBottomDlg(windowset::WindowSet& windows)
    : ui::Window(windows.application(), "OKHelpBottomDlg") {
    ui::applyDesign(*this, {.caption = "FRAGE?",
                            .clientSize = {304, 202},
                            .placement = ui::Placement::Designed,
                            .font = ui::Font{}});
}

} // namespace velmora::install
