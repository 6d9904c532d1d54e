#include "launcher/form3.h"

#include "ui/window_design.h"
#include "windowset/window_set.h"

namespace velmora::launcher {

TForm3::TForm3(windowset::WindowSet& windows)
    : ui::Window(windows.application(), "Form3") {
    ui::applyDesign(*this, {.caption = "Velmora™",
                            .clientSize = {982, 717},
                            .placement = ui::Placement::ScreenCenter,
                            .color = ui::colors::white,
                            .font = ui::Font{}});
    setAlphaBlend(true);
    setAlphaBlendValue(255);
}

} // namespace velmora::launcher
