// The gallery with its native peers on the real message loop: key messages as the system sends them move
// the picture on the screen, and a screenshot of it is saved for people to look at.

#include "app/ok_help_right_dlg.h"
#include "pictures/pages_dlg.h"
#include "platform/win32/win32_application_folder.h"
#include "tests/support/native_window_set_fixture.h"
#include "tests/support/recording_faces.h"
#include "ui/win32/device_contexts.h"
#include "ui/win32/dib.h"
#include "ui/win32/wic_picture_files.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>

namespace velmora::pictures {
namespace {

// The real decoder, with a test picture beside the test program standing in for the one built into the
// program: its known colours show where the picture lies on the screen.
class GalleryTestPicture final : public ui::PictureFiles {
public:
    std::optional<ui::Picture> load(const std::string& path, ui::Size box) override {
        return wic_.load(path, box);
    }
    std::optional<ui::Picture> loadEmbedded(int, ui::Size box) override { return wic_.load(path_, box); }

private:
    std::string path_ = platform::Win32ApplicationFolder().path() + "gallery-test-picture.jpg";
    ui::win32::WicPictureFiles wic_;
};

using testing::handleOf;

// The whole screen as it is now.
ui::Picture screen() {
    ui::win32::WindowDc desktop(nullptr);
    const int width = GetSystemMetrics(SM_CXSCREEN);
    const int height = GetSystemMetrics(SM_CYSCREEN);
    ui::win32::DibCanvas canvas(desktop.get(), width, height);
    BitBlt(canvas.dc(), 0, 0, width, height, desktop.get(), 0, 0, SRCCOPY);
    return canvas.toPicture();
}

// A part of a picture as a 32-bit bottom-up BMP file.
void saveBmp(const ui::Picture& all, const RECT& part, const std::filesystem::path& file) {
    const int width = part.right - part.left;
    const int height = part.bottom - part.top;
    BITMAPINFOHEADER info{sizeof info, width, height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    const DWORD pixelBytes = DWORD(width) * DWORD(height) * 4;
    BITMAPFILEHEADER head{0x4D42, DWORD(sizeof head + sizeof info + pixelBytes), 0, 0,
                          DWORD(sizeof head + sizeof info)};
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(&head), sizeof head);
    out.write(reinterpret_cast<const char*>(&info), sizeof info);
    for (int y = part.bottom - 1; y >= part.top; --y)
        out.write(reinterpret_cast<const char*>(
                      &all.pixels()[std::size_t(y) * std::size_t(all.width()) + std::size_t(part.left)]),
                  std::streamsize(width) * 4);
}

// The test picture beside this program is a blue gradient: blue well above red wherever it is drawn.
bool bluish(std::uint32_t pixel) {
    const int red = int(pixel >> 16 & 0xFF);
    const int blue = int(pixel & 0xFF);
    return blue > red + 60;
}

struct NativeGallery
    : testing::NativeWindowSetOn<
          testing::FakeNativeComputer<platform::Win32ApplicationFolder, GalleryTestPicture>> {
    NativeGallery() {
        windows.reach<app::TOKHelpRightDlg>().hide();
        gallery().show();
        // The test reads the screen: windows of other programs running meanwhile must not cover it.
        SetWindowPos(handleOf(gallery()), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        SetForegroundWindow(handleOf(gallery()));
        runFor(300);
    }
    ~NativeGallery() override { setKeys({}); }

    TPagesDlg& gallery() { return windows.reach<pictures::TPagesDlg>(); }

    // The keys the thread believes held down or toggled, as GetKeyState reads them.
    static void setKeys(std::initializer_list<std::pair<int, BYTE>> keys) {
        std::array<BYTE, 256> state{};
        for (auto [key, bits] : keys)
            state[std::size_t(key)] = bits;
        SetKeyboardState(state.data());
    }
    // A key press as the system queues it for the focused control; `repeats` more with the repeat bit.
    void pressLetter(char letter, int repeats = 0) {
        HWND focus = handleOf(gallery().OKBtn);
        PostMessageW(focus, WM_KEYDOWN, WPARAM(letter), 1);
        for (int i = 0; i < repeats; ++i)
            PostMessageW(focus, WM_KEYDOWN, WPARAM(letter), LPARAM(1) | LPARAM(1) << 30);
        PostMessageW(focus, WM_KEYUP, WPARAM(letter), LPARAM(1) | LPARAM(3) << 30);
        runFor(300);
    }
    // Whether the screen comes to show what `shows` looks for: under load the system may paint later.
    bool eventually(const std::function<bool()>& shows) {
        for (int i = 0; i < 40; ++i) {
            if (shows())
                return true;
            runFor(50);
        }
        return shows();
    }
    bool bluishOnPage(int x, int y) {
        return eventually([&] { return bluish(onPage(x, y)); });
    }
    // The screen pixel at a point of the first page.
    std::uint32_t onPage(int x, int y) {
        RedrawWindow(handleOf(gallery()), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        POINT at{x, y};
        ClientToScreen(handleOf(gallery().TabSheet1), &at);
        const ui::Picture shot = screen();
        return shot.at(at.x, at.y);
    }
};

TEST_F(NativeGallery, ShowsThePictureStretchedOnTheFirstPage) {
    ASSERT_FALSE(gallery().Image1.picture().empty()) << "the test picture lies beside the program";
    EXPECT_TRUE(bluishOnPage(3 + 160, 16 + 224));
    EXPECT_TRUE(bluishOnPage(3 + 2, 16 + 2));
    EXPECT_FALSE(bluish(onPage(3 + 330, 16 + 224))) << "right of the picture is the page";
    EXPECT_EQ(GetMenu(handleOf(gallery())), nullptr) << "the hidden menu shows no bar";
}

TEST_F(NativeGallery, PlainLetterKeysMoveThePictureWithRepeatAndCapsLock) {
    pressLetter('D', 9);
    EXPECT_EQ(gallery().Image1.left(), 23) << "ten presses of D";
    EXPECT_TRUE(bluishOnPage(23 + 10, 16 + 224));
    EXPECT_FALSE(bluish(onPage(3 + 10, 16 + 224))) << "the page shows where the picture was";

    setKeys({{VK_CAPITAL, 1}});
    pressLetter('A');
    EXPECT_EQ(gallery().Image1.left(), 21) << "Caps Lock makes no difference";
}

TEST_F(NativeGallery, LettersWithShiftCtrlOrAltDoNotMoveIt) {
    for (int modifier : {VK_SHIFT, VK_CONTROL, VK_MENU}) {
        SCOPED_TRACE(modifier);
        setKeys({{modifier, 0x80}});
        pressLetter('A');
        EXPECT_EQ(gallery().Image1.left(), 3);
    }
    setKeys({});
    pressLetter('Q');
    EXPECT_EQ(gallery().Image1.bounds(), (ui::Rect{2, 15, 321, 450}));
}

TEST_F(NativeGallery, ScreenshotAfterMovingAndZooming) {
    pressLetter('S', 19);
    pressLetter('Q', 39);
    EXPECT_EQ(gallery().Image1.bounds(), (ui::Rect{-37, 16, 360, 489}));
    RECT frame{};
    GetWindowRect(handleOf(gallery()), &frame);
    std::filesystem::create_directories(VELMORA_SCREENSHOTS);
    saveBmp(screen(), frame, std::filesystem::path(VELMORA_SCREENSHOTS) / "gallery.bmp");
    EXPECT_TRUE(bluishOnPage(10, 300));
}

TEST_F(NativeGallery, MaximisedItsPagesFillTheWindowAboveTheButtonRow) {
    HWND window = handleOf(gallery());
    ShowWindow(window, SW_MAXIMIZE);
    runFor(300);
    RECT client{};
    GetClientRect(window, &client);
    ASSERT_GT(client.right, 703) << "the window was maximised";
    // Each native window where the design puts it, in the window's client co-ordinates.
    const auto placed = [window](const ui::Control& c) {
        RECT r{};
        GetWindowRect(handleOf(c), &r);
        MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&r), 2);
        return r;
    };
    const RECT pages = placed(gallery().PageControl1);
    EXPECT_EQ(pages.left, 5);
    EXPECT_EQ(pages.top, 5);
    EXPECT_EQ(pages.right, client.right - 5);
    EXPECT_EQ(pages.bottom, client.bottom - 34 - 5);
    const RECT buttonRow = placed(gallery().Panel2);
    EXPECT_EQ(buttonRow.left, 0);
    EXPECT_EQ(buttonRow.right, client.right);
    EXPECT_EQ(buttonRow.top, client.bottom - 34);
    EXPECT_EQ(buttonRow.bottom, client.bottom);
    const RECT ok = placed(gallery().OKBtn);
    EXPECT_EQ(ok.left, 291);
    EXPECT_EQ(ok.top, client.bottom - 34 + 6);
    // A maximised window's frame reaches past the screen's edges: the picture is its part on the screen.
    RECT frame{};
    GetWindowRect(window, &frame);
    const RECT wholeScreen{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    RECT shown{};
    IntersectRect(&shown, &frame, &wholeScreen);
    std::filesystem::create_directories(VELMORA_SCREENSHOTS);
    saveBmp(screen(), shown, std::filesystem::path(VELMORA_SCREENSHOTS) / "gallery-maximised.bmp");
}

TEST_F(NativeGallery, TheCloseBoxShowsTheLauncherAndFadesItIn) {
    testing::RecordingFaces others;
    windows.standIn(others.standIns());
    PostMessageW(handleOf(gallery()), WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_FALSE(runFor(300));
    EXPECT_FALSE(IsWindowVisible(handleOf(gallery())));
    EXPECT_EQ(others.launcher.bringsBack, 1);
}

} // namespace
} // namespace velmora::pictures
