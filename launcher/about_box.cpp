#include "launcher/about_box.h"

#include "ui/window_design.h"
#include "windowset/window_set.h"

namespace velmora::launcher {

TAboutBox::TAboutBox(windowset::WindowSet& windows)
    : ui::Window(windows.application(), "AboutBox") {
    ui::applyDesign(*this, {.caption = "Info über Velmora™",
                            .clientSize = {344, 366},
                            .border = ui::BorderStyle::Dialog,
                            .placement = ui::Placement::ScreenCenter,
                            .font = ui::Font{.face = "MS Sans Serif"}});
}

} // namespace velmora::launcher
