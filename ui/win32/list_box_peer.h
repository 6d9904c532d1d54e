#pragma once
// A list box whose lines and selection the model owns; the native list only shows them and reports the
// player's selection and double-clicks.

#include "ui/list_box.h"
#include "ui/win32/child_window_peer.h"

namespace velmora::ui::win32 {

class ListBoxPeer : public ChildWindowPeer {
public:
    ListBoxPeer(ListBox& list, GdiCache& gdi);
    void propertyChanged(Property what) override;

protected:
    ListBoxPeer(ListBox& list, GdiCache& gdi, DWORD extraStyle);
    void command(WORD code) override;
    Color defaultBackground() const override { return colors::windowBackground; }
    std::wstring nativeText() const override { return {}; }
    void showState() override;

    ListBox& list() const { return list_; }
    // False while the list shows the note that the system refused one of its lines.
    bool filled() const { return filled_; }

private:
    // The width the widest line needs, in the screen's pixels: how far the list scrolls sideways.
    int widestLine();

    ListBox& list_;
    bool filled_ = true;
};

} // namespace velmora::ui::win32
