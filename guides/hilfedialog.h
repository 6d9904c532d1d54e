#pragma once

#include "ui/button.h"
#include "ui/label.h"
#include "ui/list_box.h"
#include "ui/window.h"
#include "windowset/help_dialog.h"

#include <array>
#include <optional>
#include <string>

namespace velmora::windowset {
class WindowSet;
}

namespace velmora::guides {

// The help after a game: a few questions lead to one of six answers, written into the list below them.
class THilfedialog : public ui::Window, public windowset::HelpDialog {
public:
    // The name the window set knows it by.
    static constexpr const char* instance = "Hilfedialog";

    explicit THilfedialog(windowset::WindowSet& windows);

    void showHelp() override { show(); }
    bool helpShown() const override { return visible(); }

    ui::Label Label1{*this, "Label1"};
    ui::Label Label2{*this, "Label2"};
    ui::Button Button1{*this, "Button1"};
    ui::Button Button2{*this, "Button2"};
    ui::Button Button3{*this, "Button3"};
    ui::Button Button4{*this, "Button4"};
    ui::Button Button5{*this, "Button5"};
    ui::Button Button6{*this, "Button6"};
    ui::Button Button7{*this, "Button7"};
    ui::Button Button8{*this, "Button8"};
    ui::Button Button9{*this, "Button9"};
    ui::ListBox ListBox1{*this, "ListBox1"};

    void FormCreate();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();
    void Button7Click();
    void Button8Click();
    void Button9Click();
    void ListBox1DblClick();

private:
    struct Question;
    void ask(const Question& next);
    void answer(int which);

    windowset::WindowSet& windows_;
};

using Answer = std::array<std::string, 6>;

// The six answers, in the order of their buttons Button4 to Button9.
const std::array<Answer, 6>& helpAnswers();

// The page a double-click on the answer list opens: the downgrader search, and only from the selected
// sixth line that holds its address.
std::optional<std::string> pageToOpen(const ui::ListBox& answerLines);

} // namespace velmora::guides
