#include "launcher/about_box.h"

#include "app/window_set.h"
#include "ui/window_design.h"

namespace velmora::launcher {

TAboutBox::TAboutBox(app::WindowSet& windows)
    : ui::Window(windows.application(), "AboutBox") {
    ui::applyDesign(*this, {.caption = "Info über Velmora™",
                            .clientSize = {344, 366},
                            .border = ui::BorderStyle::Dialog,
                            .placement = ui::Placement::ScreenCenter,
                            .font = ui::Font{.face = "MS Sans Serif"}});
}

} // namespace velmora::launcher
