#include "guides/form7.h"

#include "ui/window_design.h"
#include "windowset/window_set.h"

namespace velmora::guides {

TForm7::TForm7(windowset::WindowSet& windows)
    : ui::Window(windows.application(), "Form7") {
    ui::applyDesign(*this, {.caption = "Beschreibung des Mods",
                            .clientSize = {619, 518},
                            .border = ui::BorderStyle::Dialog,
                            .placement = ui::Placement::Designed,
                            .font = ui::Font{},
                            .left = 500,
                            .top = 500});
}

} // namespace velmora::guides
