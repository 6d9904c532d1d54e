#pragma once

#include "ui/button.h"
#include "ui/window.h"

namespace velmora::ui {

// The OK/Cancel dialog template: fixed dialog frame, centred on the screen, OK as the default button and
// Cancel as the cancel button.
class TOKRightDlg2 : public ui::Window {
public:
    TOKRightDlg2(ui::Application& app, std::string name);

    ui::Button OKBtn{*this, "OKBtn"};
    ui::Button CancelBtn{*this, "CancelBtn"};
};

} // namespace velmora::ui
