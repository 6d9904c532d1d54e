#include "launcher/about_box.h"

#include "assets/resource_ids.h"
#include "ui/application.h"
#include "ui/picture_files.h"
#include "ui/window_design.h"
#include "windowset/window_set.h"

namespace velmora::launcher {

namespace {

constexpr int marqueeStart = 183;
constexpr int marqueeStep = 4;
constexpr int marqueeEnd = -200;
constexpr int marqueeRestMs = 1000;

} // namespace

TAboutBox::TAboutBox(windowset::WindowSet& windows)
    : ui::Window(windows.application(), "AboutBox") {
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

    ProgramIcon.setBounds({0, 0, 177, 361});
    ProgramIcon.setCenter(true);
    if (auto picture = windows.services().pictureFiles.loadEmbedded(assets::aboutPictureId, ui::fullSize))
        ProgramIcon.setPicture(std::move(*picture));

    struct LineDesign {
        ui::Label& label;
        int top;
        const char* caption;
    };
    for (const LineDesign& line : {
             LineDesign{Version, 48, "Version 1.0"},
             LineDesign{label2, 122, "Special Thanks to:"},
             LineDesign{Label1, 141, "Mira Kettelbach"},
             LineDesign{Label3, 160, "Jonte Avenhaus"},
             LineDesign{Label4, 179, "Sanja Vollrath"},
             LineDesign{Label5, 198, "For Beta-Testing"},
             LineDesign{Label7, 225, "Danke O. Brinkfeld (Skin)"},
             LineDesign{Label6, 244, "Danke, Sternwerk-Forum!"},
         }) {
        line.label.setBounds({marqueeStart, line.top, 0, 0});
        line.label.setAutoSize(true);
        line.label.setCaption(line.caption);
    }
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
    Timer1.setEnabled(true);
}

void TAboutBox::Timer1Timer() {
    ProductName.setLeft(ProductName.left() - marqueeStep);
    if (ProductName.left() >= marqueeEnd)
        return;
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
