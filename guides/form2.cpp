#include "guides/form2.h"

#include "ui/window_design.h"
#include "windowset/window_set.h"

namespace velmora::guides {

TForm2::TForm2(windowset::WindowSet& windows)
    : ui::Window(windows.application(), "Form2") {
    ui::applyDesign(*this,
                    {.caption = "Manuelle installation", .clientSize = {594, 537}, .font = ui::Font{}});
}

} // namespace velmora::guides
