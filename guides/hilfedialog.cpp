/*
 * Leads the user through two steps of buttons to an answer. The first three buttons call ask(),
 * which swaps the heading and shows the follow-up buttons; those call answer(), which enlarges the
 * window and fills the list from helpAnswers(). A double click in the list goes through
 * pageToOpen(), which lets one known address pass to the mini browser. The dialog keeps no state
 * of its own beyond what its controls show, and no handler leads back to the first question.
 */
#include "guides/hilfedialog.h"

#include "ui/control_design.h"
#include "ui/window_design.h"
#include "windowset/mini_browser.h"
#include "windowset/web_addresses.h"
#include "windowset/window_set.h"

#include <vector>

namespace velmora::guides {

// The order is that of the follow-up buttons: Button4 takes entry 0 and Button9 entry 5. Each
// answer has six lines, and the address must stay the sixth, since pageToOpen() looks for it at
// index 5.
const std::array<Answer, 6>& helpAnswers() {
    static const std::array<Answer, 6> answers{{
        {"Lösung",
         "Wenn dein Ladebalken bei 50% stehenbleibt, liegt es höchst wahrscheinlich daran, dass Du Version "
         "2.00 des Spiels hast.",
         "Diese ist leider gegen Mods geschützt (Prüft Dateigrößen).",
         "In diesem Fall hilft ein sogenannter \"Downgrader\"", "Link:", windowset::downgraderSearchAddress},
        {"Dieser Fehler tritt auf,", "Wenn ein fehler mit dem Maps Vorliegt", "Dazu gibt es 2 Lösungen:",
         "SA Alles auf Original setzen (Vorallem die maps) und dann neuinstallieren",
         "Oder Manuelle Installation Testen...", ""},
        {"Das kann 2 Gründe Haben", "Entweder ein Defekt-Installiertes Objekt in Spawning-Nähe",
         "Oder eine Komplikation mit einem Der Cleo Scripte",
         "Lösche mal die Cleo Scripte und guck obs geht,", "falls nein, Installier den Mod nochmal",
         "Falls das immernoch nicht Geht, empfehle ich Andere Mods zu entfernen..."},
        {"Drücke im Spiel \"strg(ctrl) + M\" wenn du im shuttle bist, um nähere Anleitungen zu erhalten", "",
         "", "", "", ""},
        {"In Verdant Meadows Steht das shuttle im Hangar, einfach Drunter stellen",
         "(am besten an die spitze) und \"f\" bzw. \"Enter\"(standartbelegung) und CJ Steigt ein",
         "in 90% der Fälle Klappt das auch", "", "", ""},
        {"", "", "", "", "", ""},
    }};
    return answers;
}

std::optional<std::string> pageToOpen(const ui::ListBox& answerLines) {
    constexpr int addressLine = 5;
    // The count is tested first because the list is empty until an answer is chosen, and reading
    // item 5 would then go past its end. The selected line must also be the address line itself.
    if (answerLines.count() <= addressLine || answerLines.itemIndex() != addressLine)
        return std::nullopt;
    const std::string& line = answerLines.items()[addressLine];
    // The position alone does not prove an address: the answer for Button6 has an ordinary
    // sentence at index 5. Only an exact match with the known address gets through.
    if (line != windowset::downgraderSearchAddress)
        return std::nullopt;
    return line;
}

// Where a question button leads: the first label is hidden, the second shows the next question (or is
// hidden), and the question's own buttons give way to the next ones.
struct THilfedialog::Question {
    std::optional<std::string> label2;
    // These point to button members of the dialog and do not own them.
    std::vector<ui::Button*> shown;
};

THilfedialog::THilfedialog(windowset::WindowSet& windows)
    : ui::Window(windows.application(), instance)
    , windows_(windows) {
    ui::applyDesign(*this, {.caption = "Hilfedialog", .clientSize = {554, 503}, .font = ui::Font{}});

    // Both labels size themselves to their text: the texts that replace the first question are longer
    // than the window is wide, and an enlarged window shows them whole.
    const ui::Font headingFont{.face = "Tahoma", .pixelHeight = 27, .color = ui::colors::black};
    Label1.setBounds({96, 8, 324, 33});
    Label1.setAutoSize(true);
    Label1.setCaption("Willkommen im Hilfedialog:");
    Label1.setFont(headingFont);
    Label2.setBounds({96, 104, 314, 33});
    Label2.setAutoSize(true);
    Label2.setCaption("1. Frage: Was ist passiert?");
    Label2.setFont(headingFont);

    // The buttons form three groups of three, and only the first is visible at the start. Button1
    // to Button3 (top 200) and Button4 to Button6 (top 208) overlap, so the two groups must not be
    // visible together.
    ui::applyDesign<ui::Button>({
        {.control = Button1, .place = {97, 200, 75, 25}, .caption = "Absturz", .visible = true},
        {.control = Button2,
         .place = {178, 200, 139, 25},
         .caption = "Frage zur Tastenbelegung",
         .visible = true},
        {.control = Button3, .place = {323, 200, 87, 25}, .caption = "Andere Frage", .visible = true},
        {.control = Button4,
         .place = {96, 208, 156, 25},
         .caption = "Bei der Hälfte Des Ladebalkens",
         .visible = false},
        {.control = Button5, .place = {262, 208, 55, 25}, .caption = "Bei 3/4", .visible = false},
        {.control = Button6, .place = {323, 208, 87, 25}, .caption = "Nach Dem Laden", .visible = false},
        {.control = Button7, .place = {97, 169, 104, 25}, .caption = "Wo ist der Mond?", .visible = false},
        {.control = Button8,
         .place = {207, 169, 138, 25},
         .caption = "Wie Komm ich ins Shuttle?",
         .visible = false},
        {.control = Button9, .place = {351, 169, 82, 25}, .caption = "Wo ist das LRV", .visible = false},
    });

    ListBox1.setBounds({0, 398, 553, 107});
    ListBox1.setItemHeight(13);

    // FormCreate() is only registered here; its smaller size replaces the client size set above
    // once the create event runs.
    onCreate = [this] { FormCreate(); };
    Button1.onClick = [this] { Button1Click(); };
    Button2.onClick = [this] { Button2Click(); };
    Button3.onClick = [this] { Button3Click(); };
    Button4.onClick = [this] { Button4Click(); };
    Button5.onClick = [this] { Button5Click(); };
    Button6.onClick = [this] { Button6Click(); };
    Button7.onClick = [this] { Button7Click(); };
    Button8.onClick = [this] { Button8Click(); };
    Button9.onClick = [this] { Button9Click(); };
    ListBox1.onDoubleClick = [this] { ListBox1DblClick(); };
}

// The window opens on the questions; the list lies below its lower edge until an answer is chosen.
void THilfedialog::FormCreate() {
    setHeight(328);
    setWidth(570);
}

// Hides only Button1 to Button3, which is enough because they are the only callers. The old group
// goes before the new one appears, as their places overlap.
void THilfedialog::ask(const Question& next) {
    Label1.setVisible(false);
    if (next.label2)
        Label2.setCaption(*next.label2);
    else
        Label2.setVisible(false);
    for (ui::Button* b : {&Button1, &Button2, &Button3})
        b->setVisible(false);
    for (ui::Button* b : next.shown)
        b->setVisible(true);
}

// Changes the second label to the new question and replaces the first group with Button4 to
// Button6.
void THilfedialog::Button1Click() {
    ask({"Wo ist es Abgestürzt?", {&Button4, &Button5, &Button6}});
}

void THilfedialog::Button2Click() {
    ask({"Du wirst zur Tastenbelegung Weitergeleitet...", {}});
}

// Passing no text hides the second label as well, so Button7 to Button9 stand without a heading.
void THilfedialog::Button3Click() {
    ask({std::nullopt, {&Button7, &Button8, &Button9}});
}

// The index must lie between 0 and 5, since operator[] does not check it; the callers pass their
// button number minus 4.
void THilfedialog::answer(int which) {
    // The list reaches from 398 to 505, below the height of 328 set at creation, so the window has
    // to grow before the answer can be seen.
    setHeight(541);
    const Answer& lines = helpAnswers()[static_cast<std::size_t>(which)];
    // Replaces the earlier lines with a copy of the chosen ones. The follow-up buttons stay
    // visible, so the user can go from one answer straight to another.
    ListBox1.setItems({lines.begin(), lines.end()});
}

void THilfedialog::Button4Click() {
    answer(0);
}
void THilfedialog::Button5Click() {
    answer(1);
}
void THilfedialog::Button6Click() {
    answer(2);
}
void THilfedialog::Button7Click() {
    answer(3);
}
void THilfedialog::Button8Click() {
    answer(4);
}
void THilfedialog::Button9Click() {
    answer(5);
}

// On any line but the address, pageToOpen() returns nothing and the double click has no effect.
void THilfedialog::ListBox1DblClick() {
    if (const auto page = pageToOpen(ListBox1)) {
        windows_.miniBrowser().openPage(*page);
    }
}

} // namespace velmora::guides
