// The designs' pixels become the screen's at the window's dpi in the peers, and what the system reports
// comes back in the design's: the model never sees the factor.

#include "tests/support/fine_lines.h"
#include "tests/support/native_loop.h"
#include "tests/support/text_extent.h"
#include "ui/button.h"
#include "ui/check_list_box.h"
#include "ui/fake/recording_log.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/list_box.h"
#include "ui/page_control.h"
#include "ui/panel.h"
#include "ui/picture_files.h"
#include "ui/tree_view.h"
#include "ui/win32/caption_fit.h"
#include "ui/win32/dpi_policy.h"
#include "ui/win32/dpi_scale.h"
#include "ui/win32/wic_picture_workers.h"
#include "ui/win32/window_peer.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>

namespace velmora::ui {

// Failures name the rectangles and sizes.
void PrintTo(const Rect& r, std::ostream* out) {
    *out << "{" << r.left << ", " << r.top << ", " << r.width << " x " << r.height << "}";
}
void PrintTo(const Size& s, std::ostream* out) {
    *out << s.width << " x " << s.height;
}

namespace win32 {
namespace {

using testing::handleOf;

// One design at the four usual settings (100, 125, 150 and 200 %).
struct DpiCase {
    int dpi;
    Rect button;       // the design's {220, 161, 75, 25}
    Rect leftOfWindow; // the design's {-2, 21, 75, 25}: halves round away from zero, as MulDiv does
    int font11;        // the character height of the designs' 11-pixel Tahoma
    int font8;
    Size client;         // the design's 300 × 200
    int listItem;        // the design's 17-pixel list lines
    Size fullHdInDesign; // a 1920 × 1080 screen in the design's pixels
};

const DpiCase dpiCases[] = {
    {96, {220, 161, 75, 25}, {-2, 21, 75, 25}, 11, 8, {300, 200}, 17, {1920, 1080}},
    {120, {275, 201, 94, 31}, {-3, 26, 94, 31}, 13, 10, {375, 250}, 21, {1536, 864}},
    {144, {330, 242, 113, 38}, {-3, 32, 113, 38}, 16, 12, {450, 300}, 26, {1280, 720}},
    {192, {440, 322, 150, 50}, {-4, 42, 150, 50}, 22, 16, {600, 400}, 34, {960, 540}},
};

void PrintTo(const DpiCase& c, std::ostream* out) {
    *out << c.dpi << " dpi";
}

std::string dpiName(const ::testing::TestParamInfo<DpiCase>& info) {
    return std::to_string(info.param.dpi) + "dpi";
}

class DpiScaleTable : public ::testing::TestWithParam<DpiCase> {};

TEST_P(DpiScaleTable, BoundsAndFontsScale) {
    const DpiCase& c = GetParam();
    const DpiScale scale(c.dpi);
    EXPECT_EQ(scale.toNative(Rect{220, 161, 75, 25}), c.button);
    EXPECT_EQ(scale.toNative(Rect{-2, 21, 75, 25}), c.leftOfWindow);
    EXPECT_EQ(scale.fontHeight(11), c.font11);
    EXPECT_EQ(scale.fontHeight(8), c.font8);
    EXPECT_EQ(scale.toNative(Size{300, 200}), c.client);
    EXPECT_EQ(scale.toNative(17), c.listItem);
    EXPECT_EQ(scale.toDesign(Size{1920, 1080}), c.fullHdInDesign);
}

TEST_P(DpiScaleTable, ReportedSizesComeBackUnchangedAndMeasuredOnesAreCovered) {
    const DpiScale scale(GetParam().dpi);
    for (int design = -2000; design <= 4000; ++design)
        ASSERT_EQ(scale.toDesign(scale.toNative(design)), design) << design;
    // A text measured natively gets a design size that, scaled again, holds all of it, and no more
    // than one design pixel beyond.
    for (int measured = 1; measured <= 600; ++measured) {
        const int design = scale.toDesignCovering({measured, measured}).width;
        ASSERT_GE(scale.toNative(design), measured) << measured;
        ASSERT_LT(scale.toNative(design - 1), measured) << measured;
    }
}

INSTANTIATE_TEST_SUITE_P(Settings, DpiScaleTable, ::testing::ValuesIn(dpiCases), dpiName);

struct ScaledWindow : Window {
    explicit ScaledWindow(Application& app)
        : Window(app, "Scaled") {
        setCaption("Maßstab");
        setBorderStyle(BorderStyle::Single);
        setPlacement(Placement::Designed);
        setBounds({40, 30, 0, 0});
        setClientSize({300, 200});
        Go.setBounds({220, 161, 75, 25});
        Go.setCaption("Installieren!");
        Title.setBounds({10, 10, 0, 0});
        Title.setAutoSize(true);
        Title.setCaption("Nutzungsbedingungen");
        List.setBounds({10, 40, 120, 80});
        List.setItemHeight(17);
        List.addItem("eins");
        List.addItem("zwei");
        Tree.setBounds({140, 40, 150, 80});
        Tree.setIndent(19);
        Box.setBounds({10, 130, 100, 60});
        Inside.setBounds({8, 6, 60, 20});
        Inside.setCaption("innen");
        Checks.setBounds({190, 130, 100, 60});
        Checks.setItemHeight(17);
        Checks.addItem("Radar");
        Photo.setBounds({140, 130, 40, 40});
        Photo.setCenter(true);
        Photo.setPicture(Picture(10, 10, red));
    }
    Button Go{*this, "Go"};
    Label Title{*this, "Title"};
    ListBox List{*this, "List"};
    TreeView Tree{*this, "Tree"};
    Panel Box{*this, "Box"};
    Label Inside{Box, "Inside"};
    CheckListBox Checks{*this, "Checks"};
    Image Photo{*this, "Photo"};
    static constexpr std::uint32_t red = 0xFF0000;
};

// The window at a chosen dpi, whatever the screen's.
struct ScaledFixture {
    explicit ScaledFixture(int dpi)
        : peers(DpiPolicy::startingAt(dpi)) {
        app.setPeerFactory(&peers);
        app.setScreen([] { return Size{1920, 1080}; });
        window.create();
        window.show();
    }

    Win32EventLoop loop;
    ScriptedDialogs dialogs;
    Win32PeerFactory peers;
    Application app{loop, dialogs};
    ScaledWindow window{app};
};

RECT placeInParent(HWND child) {
    RECT r{};
    GetWindowRect(child, &r);
    MapWindowPoints(HWND_DESKTOP, GetParent(child), reinterpret_cast<POINT*>(&r), 2);
    return r;
}

Rect asRect(const RECT& r) {
    return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

int fontHeightOf(HWND control) {
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)), sizeof font, &font);
    return -font.lfHeight;
}

// The native extent of a text in the font a control of the window would draw it with.
SIZE textExtent(const std::wstring& text, HWND fontOf) {
    HDC dc = GetDC(nullptr);
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(fontOf, WM_GETFONT, 0, 0)));
    SIZE extent{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    return extent;
}

// What the native side of the window shows at the case's dpi: the table's rows, and the model still in
// the design's pixels.
void expectScaledAs(const ScaledWindow& window, const DpiCase& c) {
    const DpiScale scale(c.dpi);
    RECT client{};
    GetClientRect(handleOf(window), &client);
    EXPECT_EQ((Size{client.right, client.bottom}), c.client);
    EXPECT_EQ(window.clientSize(), (Size{300, 200}));
    EXPECT_EQ(asRect(placeInParent(handleOf(window.Go))), c.button);
    EXPECT_EQ(fontHeightOf(handleOf(window.Go)), c.font11);
    EXPECT_EQ(SendMessageW(handleOf(window.List), LB_GETITEMHEIGHT, 0, 0), c.listItem);
    // A check list's lines, measured by the peer as the system creates them, and their check boxes.
    EXPECT_EQ(SendMessageW(handleOf(window.Checks), LB_GETITEMHEIGHT, 0, 0), c.listItem);
    EXPECT_EQ(static_cast<int>(TreeView_GetIndent(handleOf(window.Tree))), scale.toNative(19));
    EXPECT_EQ(asRect(placeInParent(handleOf(window.Box))), scale.toNative(Rect{10, 130, 100, 60}));
    // The label measured its caption in the scaled font; its design size holds the whole of it.
    const SIZE caption = textExtent(L"Nutzungsbedingungen", handleOf(window.Go));
    EXPECT_GE(scale.toNative(window.Title.width()), caption.cx);
    EXPECT_LE(scale.toNative(window.Title.width() - 1), caption.cx);
    EXPECT_GE(scale.toNative(window.Title.height()), caption.cy);
}

class ScaledPeers : public ::testing::TestWithParam<DpiCase> {};

TEST_P(ScaledPeers, DesignBecomesNativeAtTheWindowsDpi) {
    ScaledFixture fixture(GetParam().dpi);
    expectScaledAs(fixture.window, GetParam());
    // The screen the model lays out in (a maximised window fills it) is the design's; the frame the
    // system gives a maximised window comes back as that.
    EXPECT_EQ(fixture.app.screenSize(), GetParam().fullHdInDesign);
}

TEST_P(ScaledPeers, PicturesAreDrawnAtTheScaledSizeAndCapturedInTheScreensPixels) {
    ScaledFixture fixture(GetParam().dpi);
    ScaledWindow& w = fixture.window;
    const DpiScale scale(GetParam().dpi);
    EXPECT_EQ(w.surface()->capture(w.Go).size(), (Size{GetParam().button.width, GetParam().button.height}));

    SetForegroundWindow(handleOf(w));
    RedrawWindow(handleOf(w), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    const Picture box = w.surface()->capture(w.Photo);
    ASSERT_EQ(box.size(), scale.toNative(Size{40, 40}));
    // The 10 x 10 design picture covers its scaled size, in the middle of the scaled box.
    const int shown = scale.toNative(10);
    int red = 0;
    for (std::uint32_t pixel : box.pixels())
        red += pixel == ScaledWindow::red;
    EXPECT_EQ(red, shown * shown);
    EXPECT_EQ(box.at(box.width() / 2, box.height() / 2), ScaledWindow::red);
    EXPECT_NE(box.at(box.width() / 2 - shown / 2 - 2, box.height() / 2), ScaledWindow::red);
}

// A picture as a 24-bit BMP file, which the system's decoder reads without loss.
void saveBmp(const Picture& picture, const std::filesystem::path& file) {
    const int rowBytes = (picture.width() * 3 + 3) / 4 * 4;
    const DWORD pixelBytes = DWORD(rowBytes) * DWORD(picture.height());
    const BITMAPINFOHEADER info{sizeof info, picture.width(), picture.height(), 1, 24, BI_RGB, 0, 0, 0, 0, 0};
    const BITMAPFILEHEADER head{0x4D42, DWORD(sizeof head + sizeof info + pixelBytes), 0, 0,
                                DWORD(sizeof head + sizeof info)};
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(&head), sizeof head);
    out.write(reinterpret_cast<const char*>(&info), sizeof info);
    std::string row(static_cast<std::size_t>(rowBytes), '\0');
    for (int y = picture.height() - 1; y >= 0; --y) {
        for (int x = 0; x < picture.width(); ++x)
            for (int channel = 0; channel < 3; ++channel)
                row[std::size_t(x * 3 + channel)] = static_cast<char>(picture.at(x, y) >> (8 * channel));
        out.write(row.data(), rowBytes);
    }
}

// An 800 x 600 picture of fine lines asked for in a 40 x 30 design box: decoded on the worker at the
// image's screen pixels, each the area mean of what it covers, and drawn pixel for pixel.
TEST_P(ScaledPeers, PicturesAreAveragedOnTheWorkerToTheImagesScreenPixelsAndDrawnPixelForPixel) {
    ScaledFixture fixture(GetParam().dpi);
    ScaledWindow& w = fixture.window;
    const DpiScale scale(GetParam().dpi);
    const Picture lines = ::velmora::testing::fineLines({800, 600});
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "velmora-fine-lines.bmp";
    saveBmp(lines, file);

    WicPictureWorkers workers;
    const std::unique_ptr<PictureWorker> worker = workers.make(fixture.app);
    std::optional<Picture> decoded;
    bool done = false;
    worker->decode({.path = file.string(), .box = {40, 30}, .shownIn = &w.Photo},
                   [&](std::optional<Picture> picture) {
                       decoded = std::move(picture);
                       done = true;
                   });
    for (int i = 0; i < 100 && !done; ++i)
        ::velmora::testing::runFor(fixture.loop, 50);
    std::filesystem::remove(file);
    ASSERT_TRUE(decoded) << "the picture was not decoded";
    EXPECT_EQ(decoded->size(), fittedSize({800, 600}, scale.toNative(Size{40, 30})));
    EXPECT_EQ(decoded->shownSize(), (Size{40, 30})) << "it covers the design's box";
    EXPECT_LE(::velmora::testing::largestErrorFromAreaMean(lines, *decoded), 0.5 + 1e-6);

    w.Photo.setPicture(*decoded);
    SetForegroundWindow(handleOf(w));
    RedrawWindow(handleOf(w), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    const Picture box = w.surface()->capture(w.Photo);
    const int left = (box.width() - decoded->width()) / 2;
    const int top = (box.height() - decoded->height()) / 2;
    int differing = 0;
    for (int y = 0; y < decoded->height(); ++y)
        for (int x = 0; x < decoded->width(); ++x)
            differing += box.at(left + x, top + y) != decoded->at(x, y);
    EXPECT_EQ(differing, 0) << "drawn stretched, not pixel for pixel";
}

// Three buttons of one caption in the designs' 11-pixel Tahoma: one with room for it, one 6 % too narrow
// (it fits at 10 pixels) and one far too narrow, whose caption stays cut at the smallest size allowed.
struct CaptionWindow : Window {
    CaptionWindow(Application& app, int captionWidth)
        : Window(app, "Captions") {
        setBorderStyle(BorderStyle::Single);
        setPlacement(Placement::Designed);
        setBounds({40, 30, 0, 0});
        setClientSize({400, 120});
        const struct {
            Button& button;
            int width;
        } widths[] = {
            {Roomy, captionWidth + 20}, {Tight, captionWidth * 94 / 100}, {Hopeless, captionWidth / 2}};
        int top = 5;
        for (const auto& w : widths) {
            w.button.setBounds({10, top, w.width + buttonEdges, 25});
            w.button.setCaption(caption);
            top += 35;
        }
    }
    static constexpr const char* caption = "Verbesserungsvorschlag Senden";
    Button Roomy{*this, "Roomy"};
    Button Tight{*this, "Tight"};
    Button Hopeless{*this, "Hopeless"};
};

TEST(FittedCaptions, ACaptionTooWideForItsButtonIsDrawnAtTheLargestSizeThatFitsAndLogged) {
    const int captionWidth = ::velmora::testing::textExtent(L"Tahoma", 11, CaptionWindow::caption).cx;
    Win32EventLoop loop;
    ScriptedDialogs dialogs;
    Win32PeerFactory peers(DpiPolicy::startingAt(96));
    Application app{loop, dialogs};
    std::vector<std::string> lines;
    RecordingLog log(lines);
    app.setLog(log);
    app.setPeerFactory(&peers);
    CaptionWindow window(app, captionWidth);
    window.create();
    window.makePeers();

    EXPECT_EQ(fontHeightOf(handleOf(window.Roomy)), 11) << "a caption with room keeps its size";
    const int tight = fontHeightOf(handleOf(window.Tight));
    EXPECT_LT(tight, 11);
    EXPECT_GE(tight, 10) << "never below 85 %";
    EXPECT_LE(textExtent(L"Verbesserungsvorschlag Senden", handleOf(window.Tight)).cx,
              window.Tight.width() - buttonEdges)
        << "it fits at the size chosen";
    EXPECT_GT(::velmora::testing::textExtent(L"Tahoma", tight + 1, CaptionWindow::caption).cx,
              window.Tight.width() - buttonEdges)
        << "one pixel larger would not fit";
    EXPECT_EQ(fontHeightOf(handleOf(window.Hopeless)), 10) << "cut all the same: the smallest allowed";

    const auto logged = [&lines](const std::string& part) {
        return std::any_of(lines.begin(), lines.end(),
                           [&part](const std::string& line) { return line.find(part) != std::string::npos; });
    };
    EXPECT_TRUE(logged("Beschriftung Captions.Tight \"Verbesserungsvorschlag Senden\" verkleinert: 11 → " +
                       std::to_string(tight) + " px"));
    EXPECT_TRUE(logged("Beschriftung Captions.Hopeless \"Verbesserungsvorschlag Senden\" passt auch mit 10 "
                       "statt 11 px nicht"));
    EXPECT_FALSE(logged("Captions.Roomy"));
}

struct TabWindow : Window {
    explicit TabWindow(Application& app)
        : Window(app, "Tabs") {
        setBorderStyle(BorderStyle::Single);
        setPlacement(Placement::Designed);
        setBounds({40, 30, 0, 0});
        setClientSize({300, 200});
        Pages.setBounds({5, 5, 290, 190});
    }
    PageControl Pages{*this, "Pages"};
    TabSheet First{Pages, "First", "vending.cs"};
    TabSheet Second{Pages, "Second", "Teleport.cs"};
};

// The tab row holds its captions' line, descenders included, with the margins of 96 dpi scaled.
TEST_P(ScaledPeers, TheTabRowIsAsHighAsItsFontsLineWithAMargin) {
    Win32EventLoop loop;
    ScriptedDialogs dialogs;
    Win32PeerFactory peers(DpiPolicy::startingAt(GetParam().dpi));
    Application app{loop, dialogs};
    app.setPeerFactory(&peers);
    TabWindow window(app);
    window.create();
    window.makePeers();
    HWND tabs = handleOf(window.Pages);
    RECT tab{};
    ASSERT_TRUE(TabCtrl_GetItemRect(tabs, 0, &tab));
    HDC dc = GetDC(nullptr);
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(tabs, WM_GETFONT, 0, 0)));
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    EXPECT_GE(tab.bottom - tab.top, metrics.tmHeight + DpiScale(GetParam().dpi).toNative(5));
    // The pages begin below the taller row.
    EXPECT_GE(DpiScale(GetParam().dpi).toNative(window.First.top()), tab.bottom);
}

TEST_P(ScaledPeers, MovingToAScreenOfAnotherDpiRescales) {
    ScaledFixture fixture(96);
    const DpiCase& c = GetParam();
    HWND hwnd = handleOf(fixture.window);
    RECT frame{};
    GetWindowRect(hwnd, &frame);
    const DWORD style = static_cast<DWORD>(GetWindowLongPtrW(hwnd, GWL_STYLE));
    const DWORD exStyle = static_cast<DWORD>(GetWindowLongPtrW(hwnd, GWL_EXSTYLE));
    // The system suggests the frame that keeps the client area's design size at the new dpi.
    const SIZE outer = outerSize(hwnd, {c.client.width, c.client.height}, style, exStyle);
    RECT suggested{frame.left, frame.top, frame.left + outer.cx, frame.top + outer.cy};
    SendMessageW(hwnd, 0x02E0 /* WM_DPICHANGED */, MAKEWPARAM(c.dpi, c.dpi),
                 reinterpret_cast<LPARAM>(&suggested));
    RECT now{};
    GetWindowRect(hwnd, &now);
    EXPECT_EQ(asRect(now), asRect(suggested));
    expectScaledAs(fixture.window, c);
}

INSTANTIATE_TEST_SUITE_P(Settings, ScaledPeers, ::testing::ValuesIn(dpiCases), dpiName);

} // namespace
} // namespace win32
} // namespace velmora::ui
