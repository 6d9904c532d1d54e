#include "pictures/form8.h"

#include "app/window_set.h"
#include "ui/window_design.h"

namespace velmora::pictures {

TForm8::TForm8(app::WindowSet& windows)
    : ui::Window(windows.application(), "Form8") {
    ui::applyDesign(*this, {.caption = "Form8"});
}

} // namespace velmora::pictures
