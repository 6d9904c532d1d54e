/*
 * Builds a window of five tab pages, each with one memo of fixed text. Everything is filled in by
 * the constructor from a local table, and no handler changes it later. Closing is the only event
 * handled, and it brings the launcher back. The memo numbers do not follow the tab order: the
 * second, third and fourth tabs hold Memo3, Memo4 and Memo2.
 */
#include "guides/form5.h"

#include "ui/window_design.h"
#include "windowset/return_to_launcher.h"
#include "windowset/window_set.h"

#include <string>
#include <vector>

namespace velmora::guides {

TForm5::TForm5(windowset::WindowSet& windows)
    : ui::Window(windows.application(), instance)
    , windows_(windows) {
    ui::applyDesign(*this, {.caption = "Dateien??? Wofür?", .clientSize = {285, 272}, .font = ui::Font{}});
    // The pages fill the whole client area, whatever size the player gives the window.
    PageControl1.setBounds({0, 0, 285, 272});
    // The bounds above equal the client size, so all four margins are 0, and anchoring every side
    // keeps them at 0 when the window is resized.
    PageControl1.setAnchors({.left = true, .top = true, .right = true, .bottom = true});

    // Holds a reference to the memo, so the loop writes to the member itself, while the lines are
    // owned by the temporary entry and are gone after the loop.
    struct Explanation {
        ui::Memo& memo;
        ui::Size size;
        ui::ScrollBars scrollBars;
        std::vector<std::string> lines;
    };
    // The memos are shown greyed and take neither focus nor input. Several lines end with a space.
    for (const Explanation& e : {
             // Memo1 is the only one without a scroll bar; it is 89 pixels high where the others
             // have 81.
             Explanation{Memo1,
                         {270, 89},
                         ui::ScrollBars::None,
                         {"Dieser Cleo-script bewirkt, das ", "wenn du strg(ctrl) und N drückst, ",
                          "ein soldat in einem auto vorfährt, ", "du einsteigen kannst, und er dich ", "zum",
                          "NASA center Fährt..."}},
             Explanation{Memo3,
                         {271, 81},
                         ui::ScrollBars::Vertical,
                         {"Es ist Warscheinlich der wichtigste Script von ",
                          "Allen, Er bewirkt, das man Den innenraum Des ",
                          "Space Centers Betreten kann, Und auch wieder ", "raus kommt."}},
             Explanation{Memo4,
                         {271, 81},
                         ui::ScrollBars::Vertical,
                         {"Dieser script macht rauch hinter das spaceshuttle ", "bzw. unter die rakete."}},
             Explanation{Memo2,
                         {271, 81},
                         ui::ScrollBars::Vertical,
                         {"Ein Einfacher Speicherscript.", "",
                          "Die speicherdiskette dazu Befindet sich in der ", "Lobby im Erdgeschoss Des ",
                          "Nasa Centers"}},
             Explanation{Memo5,
                         {271, 81},
                         ui::ScrollBars::Vertical,
                         {"Dieser Script setzt einen Angestellten in die ", "Cafeteria des Nasa Centers.", "",
                          "Wenn du in seinen roten kreis gehst, isst du ", "etwas."}},
         }) {
        // All memos can share the position 3, 16 because each has its own tab sheet as parent.
        e.memo.setBounds({3, 16, e.size.width, e.size.height});
        e.memo.setScrollBars(e.scrollBars);
        e.memo.setLines(e.lines);
        e.memo.setEnabled(false);
    }
    // The window first opens on the last page.
    PageControl1.setActivePage(4);

    onClose = [this] { FormClose(); };
}

// The window has no closing button of its own, so the launcher's return depends on this handler.
void TForm5::FormClose() {
    windows_.returnToLauncher().bringLauncherBack();
}

} // namespace velmora::guides
