#pragma once

#include "ui/button.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/panel.h"
#include "ui/picture_worker.h"
#include "ui/timer.h"
#include "ui/window.h"

#include <memory>

namespace velmora::windowset {
class WindowSet;
}

namespace velmora::launcher {

// Shown when the launcher has closed itself: the product's name runs as a marquee under its picture, and
// closing the box ends the program.
class TAboutBox : public ui::Window {
public:
    // The name the window set knows it by.
    static constexpr const char* instance = "AboutBox";

    explicit TAboutBox(windowset::WindowSet& windows);

    ui::Panel Panel1{*this, "Panel1"};
    ui::Label ProductName{Panel1, "ProductName"};
    // Declared after the name, so it lies above it and hides the marquee on its way left.
    ui::Image ProgramIcon{Panel1, "ProgramIcon"};
    ui::Label Version{Panel1, "Version"};
    ui::Label Copyright{Panel1, "Copyright"};
    ui::Label label2{Panel1, "label2"};
    ui::Label Label1{Panel1, "Label1"};
    ui::Label Label3{Panel1, "Label3"};
    ui::Label Label4{Panel1, "Label4"};
    ui::Label Label5{Panel1, "Label5"};
    ui::Label Label7{Panel1, "Label7"};
    ui::Label Label6{Panel1, "Label6"};
    ui::Button OKButton{*this, "OKButton"};
    ui::Timer Timer1{*this, "Timer1", 50, false};

    void FormShow();
    void Timer1Timer();
    void OKButtonClick();
    void FormClose();

private:
    std::unique_ptr<ui::PictureWorker> worker_;
};

} // namespace velmora::launcher
