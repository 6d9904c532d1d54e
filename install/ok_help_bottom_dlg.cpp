#include "install/ok_help_bottom_dlg.h"

#include "app/window_set.h"
#include "ui/window_design.h"

namespace velmora::install {

TOKHelpBottomDlg::TOKHelpBottomDlg(app::WindowSet& windows)
    : ui::Window(windows.application(), "OKHelpBottomDlg") {
    ui::applyDesign(*this, {.caption = "FRAGE?",
                            .clientSize = {304, 202},
                            .placement = ui::Placement::Designed,
                            .font = ui::Font{}});
}

} // namespace velmora::install
