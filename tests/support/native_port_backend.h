/*
 * Checks the steps of a port case against what Windows really shows, with GoogleTest expectations
 * that report into the running test. Captured pictures are compared in their own pixel format, the
 * screen through GetPixel as COLORREF values. A style change takes two calls: the first keeps the
 * old window handle, the second looks at the window the control has afterwards.
 */
#pragma once
// The native peers as a port backend: it reads the pixels on the screen and the state of the windows.

#include "tests/support/native_loop.h"
#include "tests/support/port_backend.h"
#include "ui/check_box.h"
#include "ui/memo.h"
#include "ui/panel.h"
#include "ui/win32/device_contexts.h"
#include "ui/win32/gdi_cache.h"
#include "ui/win32/window_peer.h"
#include "ui/win32/window_text.h"

#include <gtest/gtest.h>

#include <string>

namespace velmora::testing {

// A colour as a picture keeps it, 0x00RRGGBB.
inline std::uint32_t pictureColour(ui::Color colour) {
    // COLORREF has red in its lowest byte and a picture has blue there, so the two change places:
    // red 0x12, green 0x34, blue 0x56 is 0x00563412 as a COLORREF and 0x00123456 here.
    const COLORREF c = ui::win32::toColorRef(colour);
    return std::uint32_t(GetRValue(c)) << 16 | std::uint32_t(GetGValue(c)) << 8 | GetBValue(c);
}

class NativePortBackend final : public PortBackend {
public:
    ui::Application& app() override { return native_.app; }

    void opened(ui::Window& window) override {
        HWND hwnd = handleOf(window);
        SetForegroundWindow(hwnd);
        // RDW_UPDATENOW paints the window and its children before the call returns; invalidating
        // alone would leave WM_PAINT waiting for the message loop, and pixels read before that
        // would be stale.
        RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    }

    void captured(const ui::Control&, const ui::Control& child, const ui::Picture& picture,
                  const std::vector<Probe>& probes) override {
        ASSERT_EQ(picture.size(), (ui::Size{child.width(), child.height()}));
        for (const Probe& probe : probes) {
            const std::uint32_t wanted = pictureColour(probe.colour);
            int matching = 0;
            const ui::Rect& a = probe.area;
            for (int y = a.top; y < a.bottom(); ++y)
                for (int x = a.left; x < a.right(); ++x)
                    matching += picture.at(x, y) == wanted;
            // An empty area passes as everywhere, with 0 matches for 0 pixels, but fails where at
            // least one pixel is asked for.
            if (probe.everywhere)
                EXPECT_EQ(matching, a.width * a.height) << "colour " << std::hex << wanted;
            else
                EXPECT_GT(matching, 0) << "colour " << std::hex << wanted;
        }
    }

    void blended(const ui::Control& holder, const ui::Rect& area, int, ui::Color shows) override {
        ui::win32::WindowDc dc(handleOf(holder));
        ASSERT_TRUE(dc);
        // The opacity goes unused, since only the resulting colour counts. With left 10 and width
        // 40 the centre is read at x 30 and the holder beside it at x 52, so the holder needs a
        // colour set and room to the right of the area.
        EXPECT_EQ(GetPixel(dc.get(), area.left + area.width / 2, area.top + area.height / 2),
                  ui::win32::toColorRef(shows));
        EXPECT_EQ(GetPixel(dc.get(), area.right() + 2, area.top + 2), ui::win32::toColorRef(*holder.color()))
            << "beside the area";
    }

    void beforeStyleChange(const ui::Control& control) override { before_ = handleOf(control); }

    void styleChanged(const ui::Control& control) override {
        HWND hwnd = handleOf(control);
        ASSERT_TRUE(hwnd);
        const LONG_PTR style = GetWindowLongPtrW(hwnd, GWL_STYLE);
        if (const auto* memo = dynamic_cast<const ui::Memo*>(&control)) {
            const bool vertical =
                memo->scrollBars() == ui::ScrollBars::Vertical || memo->scrollBars() == ui::ScrollBars::Both;
            EXPECT_EQ((style & WS_VSCROLL) != 0, vertical);
            EXPECT_EQ(ui::win32::windowText(hwnd), joined(memo->lines())) << "the new box keeps the text";
            // The box was made anew: the old one is gone and the new one is found by its holder.
            EXPECT_FALSE(IsWindow(before_));
            EXPECT_EQ(GetParent(hwnd), ui::win32::holderHandle(control));
            EXPECT_EQ(ui::win32::WindowPeer::of(control).controls().byHandle(hwnd),
                      ui::win32::nativePeer(control));
        } else if (const auto* box = dynamic_cast<const ui::CheckBox*>(&control)) {
            EXPECT_EQ((style & BS_MULTILINE) != 0, box->wordWrap());
            EXPECT_EQ(SendMessageW(hwnd, BM_GETCHECK, 0, 0), box->checked() ? BST_CHECKED : BST_UNCHECKED);
        } else if (const auto* panel = dynamic_cast<const ui::Panel*>(&control)) {
            // Carries out a pending paint now, so that the corners read below show the new bevels.
            UpdateWindow(hwnd);
            ui::win32::WindowDc dc(hwnd);
            const bool bevelled =
                panel->bevelOuter() != ui::Bevel::None || panel->bevelInner() != ui::Bevel::None;
            const COLORREF face = ui::win32::toColorRef(*panel->color());
            // One bevel is enough to change both corners: on a 100 x 40 panel (0, 0) and (99, 39)
            // must differ from the face, and without bevels both must equal it.
            EXPECT_EQ(GetPixel(dc.get(), 0, 0) != face, bevelled) << "top-left corner";
            EXPECT_EQ(GetPixel(dc.get(), panel->width() - 1, panel->height() - 1) != face, bevelled)
                << "bottom-right corner";
        } else {
            ADD_FAILURE() << "no native look at the style of " << control.name();
        }
    }

private:
    static std::string joined(const std::vector<std::string>& lines) {
        std::string text;
        // CR LF stands between lines and not after the last, the way an edit box separates them.
        for (std::size_t i = 0; i < lines.size(); ++i)
            text += (i ? "\r\n" : "") + lines[i];
        return text;
    }

    NativeFixture native_;
    HWND before_ = nullptr;
};

} // namespace velmora::testing
