#include "guides/form5.h"

#include "ui/window_design.h"
#include "windowset/window_set.h"

namespace velmora::guides {

TForm5::TForm5(windowset::WindowSet& windows)
    : ui::Window(windows.application(), "Form5") {
    ui::applyDesign(*this, {.caption = "Dateien??? Wofür?", .clientSize = {285, 272}, .font = ui::Font{}});
}

} // namespace velmora::guides
