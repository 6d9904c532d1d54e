#include "pictures/pages_dlg.h"

#include "assets/resource_ids.h"

#include "platform/application_folder.h"
#include "ui/dialogs.h"
#include "ui/window_design.h"
#include "windowset/return_to_launcher.h"
#include "windowset/services.h"
#include "windowset/window_set.h"

namespace velmora::pictures {

const std::vector<std::string>& galleryHelp() {
    static const std::vector<std::string> texts = [] {
        struct KeyHelp {
            const char* action;
            const char* letter;
        };
        const KeyHelp keys[] = {
            {"nach links", "a"}, {"nach oben", "w"},  {"nach rechts", "d"},
            {"nach unten", "s"}, {"reinzoomen", "q"}, {"rauszoomen", "e"},
        };
        std::vector<std::string> out;
        for (const KeyHelp& k : keys)
            out.push_back(std::string("Also, einfach zum ") + k.action + " bewegen die taste \"" + k.letter +
                          "\" drücken");
        out.emplace_back("das wars!");
        return out;
    }();
    return texts;
}

namespace {

// Image1's designed size, which its picture is fitted into whatever the zoom keys have made of it since.
constexpr ui::Size designedPictureBox{320, 449};

} // namespace

TPagesDlg::TPagesDlg(windowset::WindowSet& windows)
    : ui::Window(windows.application(), instance)
    , windows_(windows)
    , worker_(windows.services().pictureWorkers.make(windows.application())) {
    ui::applyDesign(*this, {.caption = "Die Bilder...",
                            .clientSize = {703, 540},
                            .border = ui::BorderStyle::Single,
                            .placement = ui::Placement::ScreenCenter,
                            .font = ui::Font{}});

    // Panel2 runs along the bottom edge; Panel1 fills the rest and holds the pages inside a 5-pixel border.
    constexpr int buttonRowHeight = 34;
    constexpr int pagesBorder = 5;
    const ui::Size client = clientSize();
    Panel2.setBounds({0, client.height - buttonRowHeight, client.width, buttonRowHeight});
    Panel1.setBounds({0, 0, client.width, client.height - buttonRowHeight});
    for (ui::Panel* panel : {&Panel1, &Panel2})
        panel->setBevels(ui::Bevel::None, ui::Bevel::None);
    PageControl1.setBounds(
        {pagesBorder, pagesBorder, Panel1.width() - 2 * pagesBorder, Panel1.height() - 2 * pagesBorder});
    // So they stay when the window is maximised: the button row along the bottom, full width, and the
    // pages filling the rest.
    constexpr ui::Anchors allSides{.left = true, .top = true, .right = true, .bottom = true};
    Panel1.setAnchors(allSides);
    PageControl1.setAnchors(allSides);
    Panel2.setAnchors({.left = true, .top = false, .right = true, .bottom = true});
    PageControl1.setActivePage(0);

    Image1.setBounds({3, 16, designedPictureBox.width, designedPictureBox.height});
    Image1.setStretch(true);
    decodePicture();

    OKBtn.setBounds({291, 6, 75, 25});
    OKBtn.setCaption("OK");
    OKBtn.setDefault(true);
    HelpBtn.setBounds({452, 6, 75, 25});
    HelpBtn.setCaption("&Hilfe");

    for (ui::MenuItem* item : MainMenu1.items())
        item->setVisible(false);

    left1.onClick = [this] { left1Click(); };
    right1.onClick = [this] { right1Click(); };
    up1.onClick = [this] { up1Click(); };
    down1.onClick = [this] { down1Click(); };
    Zoomin1.onClick = [this] { Zoomin1Click(); };
    Zoomout1.onClick = [this] { Zoomout1Click(); };
    HelpBtn.onClick = [this] { HelpBtnClick(); };
    OKBtn.onClick = [this] { OKBtnClick(); };
    onShow = [this] { FormShow(); };
    onClose = [this] { FormClose(); };
}

void TPagesDlg::decodePicture() {
    if (!Image1.picture().empty() || decoding_)
        return;
    decoding_ = true;
    // The same picture as the about box's, built into the program.
    worker_->decode({.resourceId = assets::aboutPictureId, .box = designedPictureBox, .shownIn = &Image1},
                    [this](std::optional<ui::Picture> picture) {
                        decoding_ = false;
                        if (picture)
                            Image1.setPicture(std::move(*picture));
                    });
}

void TPagesDlg::left1Click() {
    Image1.setLeft(Image1.left() - 2);
}

void TPagesDlg::right1Click() {
    Image1.setLeft(Image1.left() + 2);
}

void TPagesDlg::up1Click() {
    Image1.setTop(Image1.top() - 2);
}

void TPagesDlg::down1Click() {
    Image1.setTop(Image1.top() + 2);
}

// A zoom step is four changes of the bounds, so the right and bottom edges stay where they were.
void TPagesDlg::Zoomin1Click() {
    Image1.setLeft(Image1.left() - 1);
    Image1.setWidth(Image1.width() + 1);
    Image1.setTop(Image1.top() - 1);
    Image1.setHeight(Image1.height() + 1);
}

void TPagesDlg::Zoomout1Click() {
    Image1.setLeft(Image1.left() + 1);
    Image1.setWidth(Image1.width() - 1);
    Image1.setTop(Image1.top() + 1);
    Image1.setHeight(Image1.height() - 1);
}

void TPagesDlg::HelpBtnClick() {
    for (const std::string& text : galleryHelp())
        application().dialogs().message(text);
}

void TPagesDlg::OKBtnClick() {
    close();
}

void TPagesDlg::FormShow() {
    // A picture that could not be read, or whose decoding the last close cancelled, is tried again.
    decodePicture();
}

void TPagesDlg::FormClose() {
    worker_->cancel();
    decoding_ = false;
    windows_.returnToLauncher().bringLauncherBack();
}

} // namespace velmora::pictures
