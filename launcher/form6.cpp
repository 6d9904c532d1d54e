#include "launcher/form6.h"

#include "ui/window_design.h"
#include "windowset/window_set.h"

namespace velmora::launcher {

TForm6::TForm6(windowset::WindowSet& windows)
    : ui::Window(windows.application(), "Form6") {
    ui::applyDesign(*this, {.caption = "Mini-Browser", .clientSize = {551, 382}});
}

} // namespace velmora::launcher
