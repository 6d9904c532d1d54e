#include "ui/win32/win32_dialogs.h"

#include "tests/ui/win32/box_probe.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace velmora::ui::win32 {
namespace {

using test::Action;
using test::BoxDriver;
using test::ShownBox;

std::string repeated(const std::string& piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i)
        out += piece;
    return out;
}

// Shows a box, reads it and closes it.
ShownBox shownFor(const std::function<void(Win32Dialogs&)>& open) {
    BoxDriver driver(Action::key(Action::Kind::CloseBox));
    Win32Dialogs dialogs;
    open(dialogs);
    auto shown = driver.finish();
    EXPECT_TRUE(shown.has_value()) << "no box appeared";
    return shown.value_or(ShownBox{});
}

Rect workArea() {
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    return {work.left, work.top, work.right - work.left, work.bottom - work.top};
}

bool inside(const Rect& inner, const Rect& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right() <= outer.right() &&
           inner.bottom() <= outer.bottom();
}

// What every box must look like: text whole and within the box, buttons of one size in one row at the
// bottom right, the icon (if any) left of the text, and the box within the screen's work area.
void expectMessageBoxLayout(const ShownBox& box) {
    const Rect client{0, 0, box.client.width, box.client.height};
    ASSERT_FALSE(box.buttons.empty());
    EXPECT_TRUE(inside(box.textPlace, client));
    EXPECT_GE(box.textPlace.height, box.textNeededHeight) << "the text is cut off";
    const Rect& first = box.buttons.front().place;
    const Rect& last = box.buttons.back().place;
    for (const auto& button : box.buttons) {
        EXPECT_TRUE(inside(button.place, client)) << button.caption;
        EXPECT_EQ(button.place.top, first.top) << button.caption;
        EXPECT_EQ(button.place.width, first.width) << button.caption;
        EXPECT_EQ(button.place.height, first.height) << button.caption;
        EXPECT_GT(button.place.top, box.textPlace.bottom()) << "buttons overlap the text";
    }
    for (std::size_t i = 1; i < box.buttons.size(); ++i)
        EXPECT_GT(box.buttons[i].place.left, box.buttons[i - 1].place.right()) << "buttons out of order";
    const int rightMargin = client.width - last.right();
    const int bottomMargin = client.height - last.bottom();
    EXPECT_GT(rightMargin, 0);
    EXPECT_LT(rightMargin, first.width / 2) << "buttons are not at the right";
    EXPECT_GT(bottomMargin, 0);
    EXPECT_LT(bottomMargin, first.height) << "buttons are not at the bottom";
    if (box.icon) {
        EXPECT_GT(box.iconPlace.left, 0);
        EXPECT_LT(box.iconPlace.right(), box.textPlace.left) << "the icon is not left of the text";
        EXPECT_LT(box.iconPlace.bottom(), first.top);
    }
    EXPECT_TRUE(inside(box.frame, workArea())) << "the box leaves the screen";
}

TEST(BoxLayout, LooksLikeAMessageBox) {
    const std::string sentence = "Bist du sicher, dass du jetzt das Programm verlassen willst? ";
    const struct {
        const char* name;
        std::function<void(Win32Dialogs&)> open;
    } cases[] = {
        {"question in one line",
         [](Win32Dialogs& d) { d.confirm("Weiter?", ConfirmButtons::YesRetry, Answer::Yes); }},
        {"question over several lines",
         [&](Win32Dialogs& d) { d.confirm(repeated(sentence, 4), ConfirmButtons::YesNo, Answer::No); }},
        {"plain box", [](Win32Dialogs& d) { d.message("Fertig."); }},
        {"plain box with line breaks",
         [](Win32Dialogs& d) { d.message("Erste Zeile\nZweite Zeile\nDritte"); }},
        {"a path longer than the screen is wide",
         [](Win32Dialogs& d) { d.message("C:\\" + repeated("Verzeichnis\\", 80) + "gta_sa.exe"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        expectMessageBoxLayout(shownFor(c.open));
    }
}

TEST(BoxLayout, LongTextWrapsAndSeveralLinesMakeTheBoxTaller) {
    const ShownBox oneLine = shownFor([](Win32Dialogs& d) { d.message("Eine Zeile."); });
    const ShownBox threeLines =
        shownFor([](Win32Dialogs& d) { d.message("Eine Zeile.\nNoch eine.\nUnd eine."); });
    EXPECT_GE(threeLines.textPlace.height, 3 * oneLine.textPlace.height);
    EXPECT_GT(threeLines.client.height, oneLine.client.height);

    const ShownBox wrapped = shownFor([](Win32Dialogs& d) { d.message(repeated("Wort ", 200)); });
    EXPECT_GE(wrapped.textPlace.height, 3 * oneLine.textPlace.height) << "a long text was not wrapped";
    EXPECT_LE(wrapped.client.width, workArea().width);
}

TEST(BoxLayout, TextTooLongForTheScreenIsCutSoThatTheButtonsStayVisible) {
    const ShownBox box =
        shownFor([](Win32Dialogs& d) { d.message(repeated("Eine Zeile von vielen.\n", 400)); });
    EXPECT_TRUE(inside(box.frame, workArea()));
    ASSERT_EQ(box.buttons.size(), 1u);
    EXPECT_LE(box.buttons.front().place.bottom(), box.client.height);
}

} // namespace
} // namespace velmora::ui::win32
