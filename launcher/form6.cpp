#include "launcher/form6.h"

#include "app/window_set.h"
#include "ui/window_design.h"

namespace velmora::launcher {

TForm6::TForm6(app::WindowSet& windows)
    : ui::Window(windows.application(), "Form6") {
    ui::applyDesign(*this, {.caption = "Mini-Browser", .clientSize = {551, 382}});
}

} // namespace velmora::launcher
