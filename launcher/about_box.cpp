/*
 * Lays out the about box and runs its marquee. The constructor places the controls, has a worker
 * decode the picture and connects the events. Showing the box starts the timer, whose ticks push
 * the product's name to the left until it rests and starts again. The button only closes the
 * window; it is the close event that ends the program.
 */
#include "launcher/about_box.h"

#include "assets/resource_ids.h"
#include "ui/application.h"
#include "ui/control_design.h"
#include "ui/picture_files.h"
#include "ui/picture_worker.h"
#include "ui/window_design.h"
#include "windowset/window_set.h"

namespace velmora::launcher {

namespace {

// After n ticks the name's left edge is at 183 - 4n, so tick 96 is the first to pass the end, at
// -201.
constexpr int marqueeStart = 183;
constexpr int marqueeStep = 4;
constexpr int marqueeEnd = -200;
constexpr int marqueeRestMs = 1000;

} // namespace

TAboutBox::TAboutBox(windowset::WindowSet& windows)
    : ui::Window(windows.application(), instance)
    , worker_(windows.services().pictureWorkers.make(windows.application())) {
    ui::applyDesign(*this, {.caption = "Info über Velmora™",
                            .clientSize = {344, 366},
                            .border = ui::BorderStyle::Dialog,
                            .placement = ui::Placement::ScreenCenter,
                            .font = ui::Font{.face = "MS Sans Serif"}});

    Panel1.setBounds({8, 8, 329, 353});
    Panel1.setBevels(ui::Bevel::Raised, ui::Bevel::Lowered);

    ProductName.setBounds({marqueeStart, 5, 520, 37});
    ProductName.setCaption("Velmora™");
    ProductName.setFont({.face = "NSimSun", .pixelHeight = 37, .bold = true});

    // The picture covers the panel from 0 to 177, so the texts placed at marqueeStart begin 6
    // pixels to its right.
    ProgramIcon.setBounds({0, 0, 177, 361});
    ProgramIcon.setCenter(true);
    // Decoded while the program starts, so it is there when the box is shown at its end. At its own size
    // (not the screen's pixels): the image shows its middle, the rest is cut off by design.
    worker_->decode({.resourceId = assets::aboutPictureId, .box = ui::fullSize},
                    [this](std::optional<ui::Picture> picture) {
                        // Without a decoded picture the image stays empty and the box works as
                        // before.
                        if (picture)
                            ProgramIcon.setPicture(std::move(*picture));
                    });

    ui::applyDesign<ui::Label>({
        {.control = Version, .place = {marqueeStart, 48, 0, 0}, .caption = "Version 1.0", .autoSize = true},
        {.control = label2,
         .place = {marqueeStart, 122, 0, 0},
         .caption = "Special Thanks to:",
         .autoSize = true},
        {.control = Label1,
         .place = {marqueeStart, 141, 0, 0},
         .caption = "Mira Kettelbach",
         .autoSize = true},
        {.control = Label3,
         .place = {marqueeStart, 160, 0, 0},
         .caption = "Jonte Avenhaus",
         .autoSize = true},
        {.control = Label4,
         .place = {marqueeStart, 179, 0, 0},
         .caption = "Sanja Vollrath",
         .autoSize = true},
        {.control = Label5,
         .place = {marqueeStart, 198, 0, 0},
         .caption = "For Beta-Testing",
         .autoSize = true},
        {.control = Label7,
         .place = {marqueeStart, 225, 0, 0},
         .caption = "Danke O. Brinkfeld (Skin)",
         .autoSize = true},
        {.control = Label6,
         .place = {marqueeStart, 244, 0, 0},
         .caption = "Danke, Sternwerk-Forum!",
         .autoSize = true},
    });
    // Wrapped within a fixed width of 127, unlike the labels above, which take their size from
    // their text.
    Copyright.setBounds({marqueeStart, 80, 127, 26});
    Copyright.setWordWrap(true);
    Copyright.setCaption("© Sterngrund und Funkenfeld");

    OKButton.setBounds({223, 333, 75, 25});
    OKButton.setCaption("OK");
    OKButton.setDefault(true);

    onShow = [this] { FormShow(); };
    onClose = [this] { FormClose(); };
    Timer1.onTimer = [this] { Timer1Timer(); };
    OKButton.onClick = [this] { OKButtonClick(); };
}

void TAboutBox::FormShow() {
    // The timer is created disabled, so the name stands at its start until the box is shown.
    Timer1.setEnabled(true);
}

void TAboutBox::Timer1Timer() {
    ProductName.setLeft(ProductName.left() - marqueeStep);
    if (ProductName.left() >= marqueeEnd)
        return;
    // Reached only once the name is past marqueeEnd: it rests there for a second before it jumps
    // back to 183.
    application().pause(marqueeRestMs);
    ProductName.setLeft(marqueeStart);
}

void TAboutBox::OKButtonClick() {
    close();
}

void TAboutBox::FormClose() {
    application().terminate();
}

} // namespace velmora::launcher
