// Each case states its steps and what should be seen once; the recording fake checks the calls its ports
// got, the native peers the pixels on the screen and the state of their windows.

#include "tests/ui/backend_tables.h"

#include "ui/button.h"
#include "ui/check_box.h"
#include "ui/label.h"
#include "ui/memo.h"
#include "ui/panel.h"
#include "ui/window.h"

#include <functional>

namespace velmora::testing {

namespace {

constexpr ui::Color windowColour = ui::Color::rgb(0x20, 0x60, 0xA0);
constexpr ui::Color boxColour = ui::Color::rgb(0xC0, 0x40, 0x30);
constexpr ui::Color green = ui::Color::rgb(0x00, 0xC0, 0x00);
// The same green as above, as a 0x00RRGGBB pixel. The blend cases fill their picture with this
// value and expect the other, so the two must change together.
constexpr std::uint32_t greenPixel = 0x0000C000;

// The cases rely on this layout: their expected sizes and sample areas are worked out from the
// bounds set here, so moving a control means checking those numbers too.
struct PortWindow : ui::Window {
    explicit PortWindow(ui::Application& app)
        : Window(app, "Port") {
        setPlacement(ui::Placement::Designed);
        // These bounds give only the position; the size comes from the client size set next, so
        // the order matters.
        setBounds({40, 30, 0, 0});
        setClientSize({320, 240});
        setColor(windowColour);
        Box.setBounds({20, 20, 200, 80});
        Box.setColor(boxColour);
        Box.setBevels(ui::Bevel::None, ui::Bevel::None);
        Caption.setBounds({10, 10, 80, 24});
        Caption.setCaption("WWWW");
        // Black on the panel's colour gives the label's captures two colours to look for, the text
        // and what lies behind it.
        Caption.setFont({.face = "Tahoma", .pixelHeight = 16, .bold = true, .color = ui::colors::black});
        Go.setBounds({20, 120, 80, 25});
        Go.setCaption("Los");
        Check.setBounds({120, 120, 150, 25});
        Check.setCaption("Kasten");
        Notes.setBounds({20, 160, 200, 60});
    }
    ui::Panel Box{*this, "Box"};
    ui::Label Caption{Box, "Caption"};
    ui::Button Go{*this, "Go"};
    ui::CheckBox Check{*this, "Check"};
    ui::Memo Notes{*this, "Notes"};
};

} // namespace

// Outside the unnamed namespace because the header declares this type for the other test files;
// its content is known only here.
struct PortCase {
    const char* name;
    std::function<void(PortWindow&, PortBackend&)> steps;
};

namespace {

// The lambda copies its values because it runs long after this call has returned. The expectation
// below fits only opacities 255 and 0; one in between would need a mixed colour.
PortCase blendCase(const char* name, bool onPanel, int opacity) {
    return {name, [onPanel, opacity](PortWindow& w, PortBackend& backend) {
                // The cast gives both branches the type Control&; a Panel and a PortWindow have no
                // common type of their own.
                ui::Control& holder = onPanel ? static_cast<ui::Control&>(w.Box) : w;
                // Clear of the panel and the label, so that only the holder's own background lies below.
                const ui::Rect area = onPanel ? ui::Rect{100, 40, 40, 30} : ui::Rect{240, 20, 40, 30};
                // The area counts from the holder's own corner. On the panel it starts at x = 100,
                // past the label's end at 90; on the window at x = 240, past the panel's end at
                // 220. The colour is dereferenced unchecked, so a holder needs one set, as both
                // have in PortWindow.
                holder.surface()->blend(ui::Picture(area.width, area.height, greenPixel), area, opacity);
                backend.blended(holder, area, opacity, opacity == 255 ? green : *holder.color());
            }};
}

// Changes a style back and forth; the backend looks after each change.
void changeStyle(PortBackend& backend, ui::Control& control,
                 const std::vector<std::function<void()>>& changes) {
    // Each change is enclosed by the two backend calls, so every step is checked on its own and
    // not only the final state.
    for (const auto& change : changes) {
        backend.beforeStyleChange(control);
        change();
        backend.styleChanged(control);
    }
}

const PortCase cases[] = {
    {"CaptureOfAButtonHasItsSize",
     [](PortWindow& w, PortBackend& backend) {
         const ui::Picture picture = w.surface()->capture(w.Go);
         EXPECT_EQ(picture.size(), (ui::Size{80, 25}));
         backend.captured(w, w.Go, picture, {{{0, 0, 80, 25}, ui::colors::buttonFace, false}});
     }},
    {"CaptureOfAPanelShowsItsColour",
     [](PortWindow& w, PortBackend& backend) {
         // The sampled area lies within the 200 x 80 panel and right of the label, which ends at x
         // = 90, so only the panel's own colour is expected there.
         const ui::Picture picture = w.surface()->capture(w.Box);
         EXPECT_EQ(picture.size(), (ui::Size{200, 80}));
         backend.captured(w, w.Box, picture, {{{100, 40, 90, 30}, boxColour}});
     }},
    {"ALabelInsideAPanelPaints",
     [](PortWindow& w, PortBackend& backend) {
         // Taken through the panel's surface, the label's direct holder; the next case takes the
         // same label through the window, two levels up, and expects the same colours.
         const ui::Picture picture = w.Box.surface()->capture(w.Caption);
         EXPECT_EQ(picture.size(), (ui::Size{80, 24}));
         backend.captured(w.Box, w.Caption, picture,
                          {{{0, 0, 80, 24}, ui::colors::black, false}, {{0, 0, 80, 24}, boxColour, false}});
     }},
    {"ALabelInsideAPanelShowsInTheWindowsCaptureOfIt",
     [](PortWindow& w, PortBackend& backend) {
         const ui::Picture picture = w.surface()->capture(w.Caption);
         EXPECT_EQ(picture.size(), (ui::Size{80, 24}));
         backend.captured(w, w.Caption, picture,
                          {{{0, 0, 80, 24}, ui::colors::black, false}, {{0, 0, 80, 24}, boxColour, false}});
     }},
    blendCase("BlendAt255ShowsThePicture", false, 255),
    blendCase("BlendAt0LeavesTheBackground", false, 0),
    blendCase("BlendOnAPanelAt255ShowsThePicture", true, 255),
    blendCase("BlendOnAPanelAt0LeavesTheBackground", true, 0),
    {"MemoScrollBarsChangedAfterCreation",
     [](PortWindow& w, PortBackend& backend) {
         // The memo has text before its style changes, so the changes meet a control with content,
         // not an empty one.
         w.Notes.setLines({"eins", "zwei"});
         changeStyle(backend, w.Notes,
                     {[&] { w.Notes.setScrollBars(ui::ScrollBars::Vertical); },
                      [&] { w.Notes.setScrollBars(ui::ScrollBars::None); }});
     }},
    {"CheckBoxWordWrapChangedAfterCreation",
     [](PortWindow& w, PortBackend& backend) {
         // Checked first, so that the style changes meet a box whose state differs from a new
         // one's.
         w.Check.setChecked(true);
         changeStyle(backend, w.Check,
                     {[&] { w.Check.setWordWrap(true); }, [&] { w.Check.setWordWrap(false); }});
     }},
    {"PanelBevelsChangedAfterCreation",
     [](PortWindow& w, PortBackend& backend) {
         // Each of the two bevels is switched on once while the other is None, and the last step
         // returns to the state the window began with.
         changeStyle(backend, w.Box,
                     {[&] { w.Box.setBevels(ui::Bevel::None, ui::Bevel::Raised); },
                      [&] { w.Box.setBevels(ui::Bevel::Lowered, ui::Bevel::None); },
                      [&] { w.Box.setBevels(ui::Bevel::None, ui::Bevel::None); }});
     }},
};

} // namespace

// Defined here because the header only declares PortCase, so other files cannot read its name.
const char* caseTitle(const PortCase& c) {
    return c.name;
}

// The cases live in a static table, so pointers to them stay valid for the whole run.
std::vector<const PortCase*> portCases() {
    return casesOf(cases);
}

TEST_P(PortTest, ShowsWhatTheModelAsks) {
    const auto& [kind, c] = GetParam();
    // The backend is made before the window and so outlives it, which the window needs because it
    // uses the backend's app. The window is created and shown before the steps, since the cases
    // draw, capture or change styles on a window already open.
    std::unique_ptr<PortBackend> backend = kind.make();
    PortWindow window{backend->app()};
    window.create();
    window.show();
    backend->opened(window);
    c->steps(window, *backend);
}

} // namespace velmora::testing
