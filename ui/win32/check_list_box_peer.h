#pragma once
// A list box drawn by the program: each line with its check mark. A click on the mark or the space bar
// toggles it through the model.

#include "ui/check_list_box.h"
#include "ui/win32/list_box_peer.h"

#include <commctrl.h>

namespace velmora::ui::win32 {

class CheckListBoxPeer final : public ListBoxPeer {
public:
    CheckListBoxPeer(CheckListBox& list, GdiCache& gdi);
    ~CheckListBoxPeer() override;

    bool reflect(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
    static LRESULT CALLBACK listProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                     DWORD_PTR self);
    void draw(const DRAWITEMSTRUCT& item);
    // The width of the mark's square at the start of each line.
    int markWidth() const;

    CheckListBox& checks_;
};

} // namespace velmora::ui::win32
