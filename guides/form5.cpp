#include "guides/form5.h"

#include "app/window_set.h"
#include "ui/window_design.h"

namespace velmora::guides {

TForm5::TForm5(app::WindowSet& windows)
    : ui::Window(windows.application(), "Form5") {
    ui::applyDesign(*this, {.caption = "Dateien??? Wofür?", .clientSize = {285, 272}, .font = ui::Font{}});
}

} // namespace velmora::guides
