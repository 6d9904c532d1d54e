#pragma once

#include "ui/button.h"
#include "ui/image.h"
#include "ui/main_menu.h"
#include "ui/page_control.h"
#include "ui/panel.h"
#include "ui/picture_worker.h"
#include "ui/window.h"

#include <memory>
#include <string>
#include <vector>

namespace velmora::windowset {
class WindowSet;
}

namespace velmora::pictures {

// The picture gallery: tab pages after the mod's themes, the first with a picture that the letter keys
// of a hidden menu move and zoom pixel by pixel, without limits. The picture is decoded by a worker and
// appears when it is ready.
class TPagesDlg : public ui::Window {
public:
    // The name the window set knows it by.
    static constexpr const char* instance = "PagesDlg";

    explicit TPagesDlg(windowset::WindowSet& windows);

    ui::Panel Panel1{*this, "Panel1"};
    ui::PageControl PageControl1{Panel1, "PageControl1"};
    ui::TabSheet TabSheet1{PageControl1, "TabSheet1", "Bilder Zu Den Fahrzeugen"};
    ui::TabSheet TabSheet2{PageControl1, "TabSheet2", "Bilder Zur Bodenstation"};
    ui::TabSheet TabSheet3{PageControl1, "TabSheet3", "Bilder Zum Mond"};
    ui::TabSheet TabSheet4{PageControl1, "TabSheet4", "Allgemein..."};
    ui::Image Image1{TabSheet1, "Image1"};
    ui::Panel Panel2{*this, "Panel2"};
    ui::Button OKBtn{Panel2, "OKBtn"};
    ui::Button HelpBtn{Panel2, "HelpBtn"};

    ui::MainMenu MainMenu1{*this, "MainMenu1"};
    ui::MenuItem left1{MainMenu1, "left1", "left", {'A'}};
    ui::MenuItem right1{MainMenu1, "right1", "right", {'D'}};
    ui::MenuItem up1{MainMenu1, "up1", "up", {'W'}};
    ui::MenuItem down1{MainMenu1, "down1", "down", {'S'}};
    ui::MenuItem Zoomin1{MainMenu1, "Zoomin1", "Zoomin", {'Q'}};
    ui::MenuItem Zoomout1{MainMenu1, "Zoomout1", "Zoomout", {'E'}};

    void left1Click();
    void right1Click();
    void up1Click();
    void down1Click();
    void Zoomin1Click();
    void Zoomout1Click();
    void HelpBtnClick();
    void OKBtnClick();
    void FormShow();
    void FormClose();

private:
    // Asks the worker for the picture unless it is shown or being decoded.
    void decodePicture();

    windowset::WindowSet& windows_;
    std::unique_ptr<ui::PictureWorker> worker_;
    bool decoding_ = false;
};

// The texts of the help boxes, in the order they are shown.
const std::vector<std::string>& galleryHelp();

} // namespace velmora::pictures
