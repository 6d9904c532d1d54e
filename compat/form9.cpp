#include "compat/form9.h"

#include "ui/window_design.h"
#include "windowset/window_set.h"

namespace velmora::compat {

TForm9::TForm9(windowset::WindowSet& windows)
    : ui::Window(windows.application(), "Form9") {
    ui::applyDesign(*this,
                    {.caption = "Kompatibilitätsprüfung.", .clientSize = {735, 509}, .font = ui::Font{}});
}

} // namespace velmora::compat
