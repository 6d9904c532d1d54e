/*
 * Shows the description through a chain of timers. Each handler moves one value by a fixed step,
 * and at its limit it starts the next timer and stops itself. FormShow() starts the opening chain,
 * which grows the strip and then raises red, green and blue in turn; FormClose() starts the chain
 * that lowers them. These handlers change only the numbers, while the separate colorcontrol timer
 * paints them onto Memo1. The levels and the height are kept between runs, so each chain goes on
 * from where the last one left off.
 */
#include "guides/form7.h"

#include "ui/window_design.h"
#include "windowset/return_to_launcher.h"
#include "windowset/window_set.h"

#include <cstdint>

namespace velmora::guides {

namespace {

// Each colour rises by this step until it is past its limit; the last step reaches 255 from 0.
constexpr int riseStep = 5;
// The handlers test for strictly greater, so 250 itself still takes one more step: a rise from 0
// needs 51 ticks.
constexpr int riseLimit = 250;

} // namespace

// Built once on the first call and shared from then on. Adjacent literals without a comma between
// them form one line, so a dropped comma silently merges two lines.
const std::vector<std::string>& modDescription() {
    static const std::vector<std::string> lines{
        "Also, Velmora™ umfasst das Thema Raumfahrt in San Andreas.",
        "",
        "Name: Velmora™ (kurz: Velmora™)",
        "",
        "Status: WIP (work in Progress) (wenn du das liest benutzt du die Beta 0.5)",
        "",
        "Mitarbeiter: Tamo Sterngrund und Lenja Funkenfeld",
        "",
        "Release Datum: Wann hast du's Runtergeladen?",
        "",
        "Beschreibung:",
        "",
        "Velmora™ umfasst das Thema Raumfahrt in San Andreas.",
        "Angefangen auf dem Boden:",
        "Es großes NASA Center Wurde In Verdant Meadows errichtet, außerhalb zu finden sind 3 Häuser, 1 "
        "Hangar, 1",
        "großer Parkplatz, ein Tower und Natürlich noch ein paar kleinere Details (Treibstoff Lager etc.)",
        "Nun, es gibt auch ein Interior (Innenraum) für das NASA Center, zu erreichen mit dem Auto an der "
        "1.Garage "
        "neben",
        "dem Grün-Weißen Haus (das Hauptquartier) Oder zu Fuß über den Haupteingang in der Hausmitte, oder "
        "über "
        "das",
        "Dach.",
        "Wenn du im Innenraum bist gibt es einiges zu entdecken, zum Beispiel ein Labor, Mission Control "
        "oder "
        "auch eine",
        "Kantine.",
        "Normale Büros sind natürlich zahlreich vertreten.",
        "wenn man alles an geguckt hat, und genug davon hat, kann man das Haus wieder durch die Tiefgarage "
        "mit "
        "einem",
        "Auto, oder durch den Haupteingang bzw. das Dach zu Fuß verlassen.",
        "",
        "Draußen angekommen, kannst du gleich in das Spaceshuttle steigen und zum Mond fliegen, oder einfach "
        "wieder",
        "wegfahren, ganz nach belieben",
        "",
        "Wenn du im Spaceshuttle bist, kannst du tasten drücken, und es sollte eine Route zum Mond angezeigt "
        "werden, der",
        "du folgen kannst, um ihn zu finden.",
        "",
        "Auf dem Mond gibt es auch einiges zu finden:",
        "Zum Beispiel die geheime Höhle, oder auch einfach nur Aliens",
        "",
        "Ja, das ist eigentlich alles, was es über den Mod zu sagen Gibt...",
    };
    return lines;
}

TForm7::TForm7(windowset::WindowSet& windows)
    : ui::Window(windows.application(), instance)
    , windows_(windows) {
    ui::applyDesign(*this, {.caption = "Beschreibung des Mods",
                            .clientSize = {619, 518},
                            .border = ui::BorderStyle::Dialog,
                            .placement = ui::Placement::Designed,
                            .font = ui::Font{},
                            .left = 500,
                            .top = 500});
    // Memo2 carries no text. It covers the whole client area, and its height of 518 is the mark at
    // which Timer1Timer() stops.
    Memo2.setBounds({0, 0, 619, 518});
    // The strip starts 17 pixels high with the full text already in it; growth alone uncovers the
    // lines. At one pixel per tick it needs 501 ticks to reach 518.
    Memo1.setBounds({0, 0, 619, 17});
    Memo1.setLines(modDescription());

    onShow = [this] { FormShow(); };
    onClose = [this] { FormClose(); };
    // colorcontrol is created enabled, unlike the seven numbered timers, so painting needs no
    // start from FormShow().
    colorcontrol.onTimer = [this] { colorcontrolTimer(); };
    Timer1.onTimer = [this] { Timer1Timer(); };
    Timer2.onTimer = [this] { Timer2Timer(); };
    Timer3.onTimer = [this] { Timer3Timer(); };
    Timer4.onTimer = [this] { Timer4Timer(); };
    Timer5.onTimer = [this] { Timer5Timer(); };
    Timer6.onTimer = [this] { Timer6Timer(); };
    Timer7.onTimer = [this] { Timer7Timer(); };
}

// Only the first link is started here; Timer2 to Timer4 are started by the handler before them.
void TForm7::FormShow() {
    Timer1.setEnabled(true);
}

// Starts the lowering of the levels and the launcher's fade side by side. bringLauncherBack() is
// not called here but at the end of Timer7Timer().
void TForm7::FormClose() {
    Timer5.setEnabled(true);
    windows_.returnToLauncher().fadeLauncherIn();
}

// A level below 0 or above 255 shows as its low byte: -1 paints 255.
void TForm7::colorcontrolTimer() {
    Memo1.setColor(ui::Color::rgb(static_cast<std::uint8_t>(red_), static_cast<std::uint8_t>(green_),
                                  static_cast<std::uint8_t>(blue_)));
}

// Once the strip is as tall as the backdrop, it stops and the colours rise. A strip already taller (a
// second showing) never meets that height again and goes on growing below the window's edge.
void TForm7::Timer1Timer() {
    Memo1.setHeight(Memo1.height() + 1);
    // The test is for equality, which the step of 1 is sure to meet from any smaller height. A
    // larger step could jump over it, and the colours would never start.
    if (Memo1.height() == Memo2.height()) {
        Timer1.setEnabled(false);
        Timer2.setEnabled(true);
    }
}

// Red rises alone, from black to full red. Tick 50 gives 250 and goes on; tick 51 gives 255 and
// hands over to green.
void TForm7::Timer2Timer() {
    red_ += riseStep;
    if (red_ > riseLimit) {
        Timer3.setEnabled(true);
        Timer2.setEnabled(false);
    }
}

// Red stays at its level while green is added, which turns the strip from red to yellow.
void TForm7::Timer3Timer() {
    green_ += riseStep;
    if (green_ > riseLimit) {
        Timer4.setEnabled(true);
        Timer3.setEnabled(false);
    }
}

// Blue turns yellow into white. This is the end of the opening chain, so the timer only stops
// itself.
void TForm7::Timer4Timer() {
    blue_ += riseStep;
    if (blue_ > riseLimit)
        Timer4.setEnabled(false);
}

// One step down per closing: only a closing that brings red to exactly 0 fades green and blue too.
void TForm7::Timer5Timer() {
    // From 255 the first closing leaves 254, so Timer6 stays off. Unlike the two handlers below,
    // this one stops its timer after every tick.
    red_ -= 1;
    if (red_ == 0)
        Timer6.setEnabled(true);
    Timer5.setEnabled(false);
}

// Keeps ticking until green is exactly 0, so the level must start above 0 for the chain to move
// on. From 255 that takes 255 ticks.
void TForm7::Timer6Timer() {
    green_ -= 1;
    if (green_ == 0) {
        Timer7.setEnabled(true);
        Timer6.setEnabled(false);
    }
}

// Follows the same rule as green. As the last link it starts no further timer but brings the
// launcher back.
void TForm7::Timer7Timer() {
    blue_ -= 1;
    if (blue_ == 0) {
        windows_.returnToLauncher().bringLauncherBack();
        Timer7.setEnabled(false);
    }
}

} // namespace velmora::guides
