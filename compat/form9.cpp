/*
 * Lays out the window and its table once, in the constructor, and ties the button to the check. A
 * click runs the whole check before the handler returns, with WindowTable translating its rows and
 * texts into cells of the list. Cells and the hidden field live in the form, so whatever a check
 * leaves unwritten stays from before.
 */
#include "compat/form9.h"

#include "assets/resource_ids.h"
#include "compat/compatibility_check.h"
#include "ui/application.h"
#include "ui/picture_resources.h"
#include "ui/window_design.h"
#include "windowset/return_to_launcher.h"
#include "windowset/window_set.h"

#include <string>

namespace velmora::compat {

namespace {

// The check writes into the window's cells and pauses the window's thread.
class WindowTable final : public CheckTableWriter {
public:
    explicit WindowTable(TForm9& form)
        : form_(form) {}

    // The row's number is used directly as the list position, which holds because the constructor
    // adds the rows in CheckRow order: memory is 3, the fourth line.
    void writeValue(CheckRow row, std::string_view text) override {
        form_.Value.setCell(static_cast<int>(rowIndex(row)), valueColumn, std::string(text));
    }
    void writeVerdict(CheckRow row, std::string_view text) override {
        form_.Value.setCell(static_cast<int>(rowIndex(row)), verdictColumn, std::string(text));
    }
    void holdWholeMhz(std::int32_t wholeMhz) override { form_.SpinEdit1.setText(std::to_string(wholeMhz)); }
    void pause(unsigned milliseconds) override { form_.application().pause(static_cast<int>(milliseconds)); }

private:
    TForm9& form_;
};

} // namespace

// The base is built from the parameter, as windows_ is not set until after it. The reference is
// used again on click and on close, so the window set must outlive the form.
TForm9::TForm9(windowset::WindowSet& windows)
    : ui::Window(windows.application(), instance)
    , windows_(windows) {
    ui::applyDesign(*this, {.caption = "Kompatibilitätsprüfung.",
                            .clientSize = {735, 509},
                            .color = ui::colors::buttonFace,
                            .font = ui::Font{}});

    // The picture is 4 rows taller than its place; it is drawn from the top-left corner and cut below.
    Image1.setBounds({353, 8, 49, 41});
    // Without the picture the window still opens, with Image1 left empty.
    if (auto picture = windows.services().pictureResources.load(assets::computerPictureId))
        Image1.setPicture(std::move(*picture));

    Value.setBounds({153, 55, 471, 300});
    Value.setColumns({{"Art", 150}, {"Wert", 156}, {"Kompatibel?", 156}});
    // One line for each CheckRow, in the order of its values; a line left out or moved would send
    // later results to the wrong row.
    for (std::size_t row = 0; row < checkRowCount; ++row)
        Value.addRow({std::string(rowLabels[row]), std::string(notFilledYet),
                      std::string(row == rowIndex(CheckRow::userName) ? userNameVerdict : notFilledYet)});

    Button1.setBounds({153, 361, 471, 48});
    Button1.setCaption("Kompatibilität überprüfen");

    SpinEdit1.setBounds({240, 440, 121, 22});
    SpinEdit1.setText("0");
    SpinEdit1.setVisible(false);

    Button1.onClick = [this] { Button1Click(); };
    onClose = [this] { FormClose(); };
}

void TForm9::Button1Click() {
    const windowset::Services& s = windows_.services();
    WindowTable table(*this);
    // The braces fill SystemServices by position, so this order must match its declaration.
    RunCompatibilityCheck({s.registry, s.system, s.display, s.processor, s.locale}, table);
}

void TForm9::FormClose() {
    // The launcher stayed visible behind this window at reduced opacity; it only fades back in.
    windows_.returnToLauncher().fadeLauncherIn();
}

} // namespace velmora::compat
