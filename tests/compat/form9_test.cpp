// The compatibility window on the virtual clock with a fake computer: its table before and after a
// check, the pauses that hold the thread between the rows, what a second check keeps, what a failed
// step leaves, and how closing hands back to the launcher.

#include "compat/form9.h"
#include "tests/support/recording_faces.h"
#include "tests/support/window_set_fixture.h"
#include "ui/timer.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace velmora::compat {
namespace {

// Holds only a "FriendlyName" and no "DeviceDesc", so this computer's card is shown under the
// friendly name.
const std::string displayKey = "SYSTEM\\CurrentControlSet\\Enum\\PCI\\VEN_1002&DEV_73BF\\4&2f1e0d9c&0&0009";

// The three texts of one table row, used both for what the form shows and for what a test expects.
struct Row {
    std::string label;
    std::string value;
    std::string verdict;
};

// A computer that sits just below several limits: 1,499,999,999 bytes of memory, 24-bit colour and
// a width of 1023. Tests choose the processor's speed with measures() and run the check with
// check(), so each has to load readings before it presses the button.
class Form9Test : public ::testing::Test {
protected:
    Form9Test() {
        platform::FakeRegistry& registry = f.computer.registry;
        registry.setString("SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion", "ProductName",
                           "Windows 7 Home");
        registry.setString("HARDWARE\\DESCRIPTION\\System\\CentralProcessor\\0", "ProcessorNameString",
                           "Intel(R) Pentium(R) 4 CPU 1.40GHz");
        registry.setString(displayKey, "Class", "Display");
        registry.setString(displayKey, "FriendlyName", "Radeon RX 6800");
        f.computer.system.languageNames = {{0x0407, "Deutsch"}};
        f.computer.system.user = "Mondfahrer";
        f.computer.system.physicalMemoryBytes = 1'499'999'999;
        f.computer.display.bits = 24;
        f.computer.display.size = {1023, 768};
        f.computer.display.refreshRate = 75;
        // The recording faces take the place of the other windows' faces before start-up, so that
        // the test about closing can count what this form asks of the launcher.
        f.windows.standIn(others.standIns());
        f.startUp();
        form().show();
    }

    TForm9& form() { return f.windows.reach<compat::TForm9>(); }
    // The counter ticks that the next speed measurement counts over its half second.
    void measures(std::uint64_t ticks) { f.computer.processor.counterReadings = {0, ticks}; }
    // The click runs the complete check before it returns, so the table can be read straight
    // afterwards.
    void check() { form().Button1.click(); }
    // Returns copies of the texts, so a snapshot stays as it is when a later check rewrites the
    // table.
    std::vector<Row> rows() {
        std::vector<Row> table;
        for (int row = 0; row < form().Value.rowCount(); ++row)
            table.push_back({form().Value.cell(row, labelColumn), form().Value.cell(row, valueColumn),
                             form().Value.cell(row, verdictColumn)});
        return table;
    }

    testing::WindowSetFixture f;
    testing::RecordingFaces others;
};

void expectRows(const std::vector<Row>& actual, const std::vector<Row>& expected) {
    // A failed ASSERT leaves only this helper and not the calling test. It is needed here because
    // the loop uses one index for both lists.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t row = 0; row < expected.size(); ++row) {
        SCOPED_TRACE("row " + std::to_string(row));
        EXPECT_EQ(actual[row].label, expected[row].label);
        EXPECT_EQ(actual[row].value, expected[row].value);
        EXPECT_EQ(actual[row].verdict, expected[row].verdict);
    }
}

// The start state is what a partial or failed check falls back to: "Noch Leer" in every cell
// waiting for a result, and "Egal" for the user name, which is not judged.
TEST_F(Form9Test, BeforeTheFirstCheckEveryCellIsEmptyButTheUserNamesVerdict) {
    const std::vector<ui::ListColumn>& columns = form().Value.columns();
    ASSERT_EQ(columns.size(), 3u);
    EXPECT_EQ(columns[labelColumn].title, "Art");
    EXPECT_EQ(columns[valueColumn].title, "Wert");
    EXPECT_EQ(columns[verdictColumn].title, "Kompatibel?");
    expectRows(rows(), {
                           {"Windows Version:", "Noch Leer", "Noch Leer"},
                           {"Sprache", "Noch Leer", "Noch Leer"},
                           {"Benutzername", "Noch Leer", "Egal"},
                           {"RAM Größe Gesamt", "Noch Leer", "Noch Leer"},
                           {"Farbtiefe", "Noch Leer", "Noch Leer"},
                           {"Auflösung", "Noch Leer", "Noch Leer"},
                           {"Monitor Frequenz", "Noch Leer", "Noch Leer"},
                           {"Grafik-Karte", "Noch Leer", "Noch Leer"},
                           {"Prozessor", "Noch Leer", "Noch Leer"},
                           {"Prozessor Frequenz", "Noch Leer", "Noch Leer"},
                       });
    EXPECT_EQ(form().SpinEdit1.text(), "0");
    // The field is hidden from the user and only holds the whole MHz, 0 until a measurement
    // succeeds.
    EXPECT_FALSE(form().SpinEdit1.visible());
    form().key(ui::Key::Tab);
    EXPECT_EQ(form().focusedControl(), &form().Button1) << "the button comes first in the tab order";
}

// The picture is 45 high and its place 41, so four rows have no room. With neither stretching nor
// centring, the top left corner stays fixed and the surplus lies at the bottom.
TEST_F(Form9Test, ThePictureIsTallerThanItsPlaceAndDrawnFromTheTopLeft) {
    EXPECT_EQ(form().Image1.picture().size(), (ui::Size{49, 45}));
    EXPECT_EQ(form().Image1.bounds(), (ui::Rect{353, 8, 49, 41}));
    EXPECT_FALSE(form().Image1.stretch());
    EXPECT_FALSE(form().Image1.center());
}

// Values just under a limit must not be rounded up to it: 1,499,999,999 bytes count as 1499 MB,
// and a width of 1023 is too small. The rows for the monitor's frequency and the processor do not
// follow from their own text alone: "75HZ" and the same processor name are judged good in the
// second check below, where the width is 1024 and the speed 1500.
TEST_F(Form9Test, ACheckFillsTheTableAndJudgesItAtTheLimits) {
    measures(749'999'999); // 1499.999998 MHz
    check();
    expectRows(
        rows(),
        {
            {"Windows Version:", "Windows 7 Home", "Ja, Sollte Gehen;)"},
            {"Sprache", "Deutsch", "WSprache Ist Egal"},
            {"Benutzername", "Mondfahrer", "Egal"},
            {"RAM Größe Gesamt", "1499 MB (Nur physikalischer speicher, echter wert liegt etwas höher)",
             "Warscheinlich nicht kompatibel"},
            {"Farbtiefe", "16M Farben (24-Bit Farbtiefe)", "Bitte ändern, sonst sieht es nicht gut aus;)"},
            {"Auflösung", "1023 x 768", "Bitte Ändern, zu Klein"},
            {"Monitor Frequenz", "75HZ", "Bitte Ändern, zu Klein"},
            {"Grafik-Karte", "Radeon RX 6800", "Noch Leer"},
            {"Prozessor", "Intel(R) Pentium(R) 4 CPU 1.40GHz", "Bitte Ändern, zu Klein"},
            {"Prozessor Frequenz", "1499,999998", "Zu schlecht, kann probleme geben"},
        });
    // The fraction is cut off, so 1499.999998 is held as 1499 and not as 1500.
    EXPECT_EQ(form().SpinEdit1.text(), "1499");
    EXPECT_TRUE(f.dialogs.shown().empty());
}

// The timer is due after 1 ms of the virtual clock, so if the pauses let events through, it would
// tick during the 700 ms they last. It is enabled only after its handler is set.
TEST_F(Form9Test, TheCheckHoldsTheThreadBetweenTheRowsAndNoTimerTicksMeanwhile) {
    measures(750'000'000);
    int ticks = 0;
    ui::Timer running{form(), "running", 1, false};
    running.onTimer = [&] { ++ticks; };
    running.setEnabled(true);
    const std::int64_t before = f.clock.now();
    check();
    EXPECT_EQ(f.clock.pauses(), (std::vector<int>(7, 100)));
    // Seven pauses of 100 ms. The measurement's own 500 and 50 are noted by the fake processor and
    // do not move this clock.
    EXPECT_EQ(f.clock.now() - before, 700);
    EXPECT_EQ(ticks, 0) << "a pause inside the handler holds every timer";
    EXPECT_EQ(f.computer.processor.sleeps, (std::vector<unsigned>{500, 50}));
}

// Both checks write into the same table, so whatever the second one does not write still shows the
// first one's result.
TEST_F(Form9Test, ASecondCheckKeepsTheFirstGraphicsCardWhenItFindsNone) {
    measures(750'000'000);
    check();
    f.computer.registry.setString(displayKey, "Class", "Net");
    f.computer.system.user = "Gast";
    // The width now reaches 1024 while the height drops to 600, and the row is judged good; in the
    // test above, 1023 x 768 was not.
    f.computer.display.size = {1024, 600};
    // 750,000,000 ticks in half a second are 1500 MHz, the speed at which the verdict is "Sollte
    // gehen".
    measures(750'000'000);
    check();
    const std::vector<Row> table = rows();
    EXPECT_EQ(table[rowIndex(CheckRow::graphicsCard)].value, "Radeon RX 6800");
    EXPECT_EQ(table[rowIndex(CheckRow::userName)].value, "Gast");
    EXPECT_EQ(table[rowIndex(CheckRow::resolution)].value, "1024 x 600");
    EXPECT_EQ(table[rowIndex(CheckRow::resolution)].verdict, "Ja, Gut;)");
    EXPECT_EQ(table[rowIndex(CheckRow::refreshRate)].verdict, "Ja, Gut;)");
    EXPECT_EQ(table[rowIndex(CheckRow::processorSpeed)].value, "1500");
    EXPECT_EQ(table[rowIndex(CheckRow::processorSpeed)].verdict, "Sollte gehen");
    EXPECT_EQ(table[rowIndex(CheckRow::processor)].verdict, "Ja, Gut;)");
    EXPECT_EQ(form().SpinEdit1.text(), "1500");
}

// The exception does not leave the click: it ends in one error box, and the form stays usable.
// Rows written before the measurement keep their new values, while the speed, the verdicts and the
// hidden field still show the start state.
TEST_F(Form9Test, AFailedMeasurementIsReportedAndKeepsTheRowsWrittenBefore) {
    f.computer.processor.counterReadings = {0};
    check();
    ASSERT_EQ(f.dialogs.shown().size(), 1u) << "the program's error box";
    const std::vector<Row> table = rows();
    EXPECT_EQ(table[rowIndex(CheckRow::processor)].value, "Intel(R) Pentium(R) 4 CPU 1.40GHz");
    EXPECT_EQ(table[rowIndex(CheckRow::processorSpeed)].value, "Noch Leer");
    EXPECT_EQ(table[rowIndex(CheckRow::windowsVersion)].verdict, "Noch Leer");
    EXPECT_EQ(form().SpinEdit1.text(), "0");
    EXPECT_TRUE(form().visible()) << "the window stays open for another try";
}

// Closing by the user and closing by the program must behave alike: one more fade-in of the
// launcher, no call to bring it back, and a table that still holds its results at the next show.
TEST_F(Form9Test, EveryWayOfClosingStartsTheLaunchersFadeInAndKeepsTheResults) {
    struct Case {
        const char* name;
        void (*close)(TForm9&);
    };
    const Case cases[] = {
        {"close box", [](TForm9& w) { w.closeBox(); }},
        {"closed by the program", [](TForm9& w) { w.close(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A copy of the counters before the case runs. The recorder keeps counting across the
        // cases, so only the difference tells what this closing did.
        const testing::RecordingLauncher launcher = others.launcher;
        // The previous case left the form closed, so it has to be shown again before it can be
        // checked and closed.
        form().show();
        measures(1'200'000'000);
        check();
        c.close(form());
        EXPECT_FALSE(form().visible());
        EXPECT_EQ(others.launcher.fadesIn, launcher.fadesIn + 1);
        EXPECT_EQ(others.launcher.bringsBack, launcher.bringsBack)
            << "the launcher is faded in, not shown by this window";
        form().show();
        // 1,200,000,000 ticks in half a second are 2400 MHz. The value is read after the form is
        // shown again, with no new check in between.
        EXPECT_EQ(form().Value.cell(rowIndex(CheckRow::processorSpeed), valueColumn), "2400");
    }
}

} // namespace
} // namespace velmora::compat
