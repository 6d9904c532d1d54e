#include "ui/ok_right_dlg2.h"

namespace velmora::ui {

TOKRightDlg2::TOKRightDlg2(ui::Application& app, std::string name)
    : ui::Window(app, std::move(name)) {
    setBorderStyle(ui::BorderStyle::Dialog);
    setPlacement(ui::Placement::ScreenCenter);
    OKBtn.setCaption("OK");
    OKBtn.setBounds({300, 8, 75, 25});
    OKBtn.setDefault(true);
    CancelBtn.setCaption("Abbrechen");
    CancelBtn.setBounds({300, 38, 75, 25});
    CancelBtn.setCancel(true);
}

} // namespace velmora::ui
