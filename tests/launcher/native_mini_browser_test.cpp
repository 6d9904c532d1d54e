// The mini browser with its native peers under the real message loop. Where the system has the HTML
// engine the browser control is hosted and its keys can reach it; where it has none (our Wine), the
// window shows the address with a note and hands it to the default browser.

#include "launcher/form6.h"
#include "platform/win32/com_ptr.h"
#include "tests/support/native_window_set_fixture.h"
#include "tests/support/screenshot.h"
#include "ui/win32/device_contexts.h"
#include "ui/win32/dib.h"
#include "ui/win32/window_peer.h"
#include "windowset/web_addresses.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <set>
#include <string>
#include <vector>

namespace velmora::launcher {
namespace {

using testing::handleOf;

// Asked of the system by its program name, not the way the peer asks, so that the test does not
// share a mistake of the peer.
bool htmlEngineInstalled() {
    CLSID document{};
    if (FAILED(CLSIDFromProgID(L"htmlfile", &document)))
        return false;
    platform::ComPtr<IUnknown> instance;
    return SUCCEEDED(CoCreateInstance(document, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown,
                                      reinterpret_cast<void**>(instance.put())));
}

// How many colours the screen shows where the control lies: one where nothing is drawn.
std::size_t coloursShown(const ui::Control& control) {
    HWND window = handleOf(control.window());
    const ui::Rect& r = control.bounds();
    ui::win32::WindowDc screen(window);
    ui::win32::DibCanvas canvas(screen.get(), r.width, r.height);
    BitBlt(canvas.dc(), 0, 0, r.width, r.height, screen.get(), r.left, r.top, SRCCOPY);
    const ui::Picture picture = canvas.toPicture();
    return std::set<std::uint32_t>(picture.pixels().begin(), picture.pixels().end()).size();
}

struct NativeMiniBrowser : testing::NativeWindowSetFixture {
    TForm6& browser() { return windows.reach<launcher::TForm6>(); }
    void open(const char* address) {
        browser().show();
        browser().Navigate(address);
        runFor(400);
    }
    const std::vector<std::string>& opened() const { return computer.webLauncher.opened(); }
};

TEST_F(NativeMiniBrowser, HostsTheBrowserControlOrShowsTheAddressAndHandsItToTheDefaultBrowser) {
    open(windowset::videoPageAddress);
    HWND window = handleOf(browser());
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(IsWindowVisible(window));
    EXPECT_TRUE(IsZoomed(window));
    HWND control = handleOf(browser().WebBrowser1);

    if (htmlEngineInstalled()) {
        ASSERT_TRUE(browser().WebBrowser1.available());
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(GetParent(control), window);
        EXPECT_TRUE(IsWindowVisible(control));
        // The loop's pre-translate walk finds the control's peer by its window, so its keys reach it.
        EXPECT_EQ(ui::win32::WindowPeer::of(browser().WebBrowser1).controls().byHandle(control),
                  ui::win32::nativePeer(browser().WebBrowser1));
        EXPECT_FALSE(browser().NoteLabel.visible());
        EXPECT_TRUE(opened().empty()) << "the page opens inside the program";
        return;
    }

    EXPECT_FALSE(browser().WebBrowser1.available()) << "no engine, so the control cannot show pages";
    EXPECT_EQ(control, nullptr);
    EXPECT_FALSE(browser().WebBrowser1.visible());
    for (const ui::Label* label : {&browser().NoteLabel, &browser().AddressLabel}) {
        SCOPED_TRACE(label->name());
        EXPECT_TRUE(label->visible());
        EXPECT_GT(coloursShown(*label), 1u) << "its text is painted";
    }
    EXPECT_EQ(browser().NoteLabel.caption(), browserOpenedOutside);
    EXPECT_EQ(browser().AddressLabel.caption(), windowset::videoPageAddress);
    EXPECT_TRUE(testing::saveScreenshot(window, "mini_browser_fallback"));
    EXPECT_EQ(opened(), std::vector<std::string>{windowset::videoPageAddress});

    browser().closeBox(); // leaves the page with a blank one
    runFor(200);
    EXPECT_FALSE(IsWindowVisible(window));
    EXPECT_FALSE(browser().NoteLabel.visible());
    EXPECT_FALSE(browser().AddressLabel.visible());
    EXPECT_EQ(opened(), std::vector<std::string>{windowset::videoPageAddress}) << "never the blank page";

    open(windowset::feedbackPageAddress);
    EXPECT_TRUE(IsZoomed(window));
    EXPECT_TRUE(browser().AddressLabel.visible());
    EXPECT_EQ(browser().AddressLabel.caption(), windowset::feedbackPageAddress);
    EXPECT_EQ(opened(),
              (std::vector<std::string>{windowset::videoPageAddress, windowset::feedbackPageAddress}))
        << "once for each navigation";
}

} // namespace
} // namespace velmora::launcher
