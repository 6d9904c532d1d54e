#include "pictures/pages_dlg.h"

#include "ui/window_design.h"
#include "windowset/window_set.h"

namespace velmora::pictures {

TPagesDlg::TPagesDlg(windowset::WindowSet& windows)
    : ui::Window(windows.application(), "PagesDlg") {
    ui::applyDesign(*this, {.caption = "Die Bilder...",
                            .clientSize = {703, 540},
                            .border = ui::BorderStyle::Single,
                            .placement = ui::Placement::ScreenCenter,
                            .font = ui::Font{}});
}

} // namespace velmora::pictures
