#include "pictures/form8.h"

#include "ui/window_design.h"
#include "windowset/window_set.h"

namespace velmora::pictures {

TForm8::TForm8(windowset::WindowSet& windows)
    : ui::Window(windows.application(), "Form8") {
    ui::applyDesign(*this, {.caption = "Form8"});
}

} // namespace velmora::pictures
