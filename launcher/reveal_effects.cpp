#include "launcher/reveal_effects.h"

#include "ui/application.h"
#include "ui/window.h"

namespace velmora::launcher {

namespace {

constexpr int framePauseMs = 50;

// One frame: the parent repaints what lies behind the control's area, then the picture is blended over
// it. Without a native side (tests of the window logic) only the time passes.
void blendFrame(ui::Control& control, const ui::Picture& picture, int opacity) {
    if (ui::SurfacePort* surface = control.parent()->surface()) {
        const ui::Rect area = control.bounds();
        surface->repaintNow(area);
        if (picture.covers({area.width, area.height}))
            surface->blend(picture, area, opacity);
    }
    control.window().application().pause(framePauseMs);
}

} // namespace

void VanishControl(ui::Control* control, ui::Picture& picture) {
    if (!control || !control->parent() || !control->visible())
        return;
    ui::SurfacePort* surface = control->parent()->surface();
    ui::Picture working =
        surface ? surface->capture(*control) : ui::Picture(control->width(), control->height());
    control->setVisible(false);
    for (int opacity = 255; opacity > 20; opacity -= 20)
        blendFrame(*control, working, opacity);
    if (surface)
        surface->invalidateAll();
    picture = std::move(working);
}

void RevealControl(ui::Control* control, std::optional<ui::Picture> picture) {
    if (!control || !control->parent() || control->visible() || !picture)
        return;
    const ui::Picture working = std::move(*picture);
    for (int opacity = 0; opacity < 230; opacity += 20)
        blendFrame(*control, working, opacity);
    control->setVisible(true);
}

} // namespace velmora::launcher
