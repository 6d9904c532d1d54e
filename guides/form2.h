#pragma once

#include "ui/button.h"
#include "ui/check_list_box.h"
#include "ui/label.h"
#include "ui/rich_edit.h"
#include "ui/tree_view.h"
#include "ui/window.h"

#include <string>
#include <vector>

namespace velmora::windowset {
class WindowSet;
}

namespace velmora::guides {

// The guide to installing the mod by hand: a tree of topics, the instructions of the chosen topic, and a
// check list of the stages done.
class TForm2 : public ui::Window {
public:
    // The name the window set knows it by.
    static constexpr const char* instance = "Form2";

    explicit TForm2(windowset::WindowSet& windows);

    ui::Label Label1{*this, "Label1"};
    ui::Label Label2{*this, "Label2"};
    ui::Label Label3{*this, "Label3"};
    ui::Label Label4{*this, "Label4"};
    ui::TreeView TreeView1{*this, "TreeView1"};
    ui::RichEdit RichEdit1{*this, "RichEdit1"};
    ui::CheckListBox CheckListBox1{*this, "CheckListBox1"};
    ui::Button Button1{*this, "Button1"};

    void TreeView1Change();
    void Label2Click();
    void Label3Click();
    void Label4Click();
    void Button1Click();
    void FormClose();

private:
    windowset::WindowSet& windows_;
};

// The instruction lines of each topic, by the topic's absolute index in the tree; the last topic has none.
const std::vector<std::vector<std::string>>& guideInstructions();

} // namespace velmora::guides
