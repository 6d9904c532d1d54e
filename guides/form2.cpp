/*
 * Builds the window for the manual installation and connects its controls. Choosing a topic takes
 * the item's absolute index in the tree and uses it to fetch lines from guideInstructions() for
 * the text pane. The topic table and the instruction table are therefore tied by position alone
 * and must be changed together. The check list is filled once and has no handler. Both ways of
 * leaving the window, the button and the close box, end in the same call that brings the launcher
 * back.
 */
#include "guides/form2.h"

#include "ui/window_design.h"
#include "windowset/return_to_launcher.h"
#include "windowset/window_set.h"

namespace velmora::guides {

namespace {

// The level is the depth in the tree: 0 for a main topic, 1 for an item beneath the main topic
// before it.
struct Topic {
    int level;
    const char* caption;
};

// In depth-first order: a topic, then its sub-items.
constexpr Topic topics[] = {
    {0, "Vorbereitung"},
    {1, "Wichtiger Hinweis!"},
    {1, "Notwendige Programme"},
    {0, "Maps Einbauen"},
    {1, "Kopieren und Einsetzen"},
    {0, "Scripte Einsetzen"},
    {1, "Einsetzen"},
    {0, "Modele Einsetzen"},
    {1, "Mit dem IMG-Tool 2.0"},
    {1, "Mit Spark"},
    {0, "Andere dateien..."},
    {1, "Handling.cfg"},
    {1, ""},
    {0, "Fertistellung"},
};

// These stages are not tied to the topics by any index, so their number and order can change
// without touching the tree or the instructions.
constexpr const char* stages[] = {"Vorbereitung", "Maps eingefügt", "Scripte Eingesetzt", "Modele Ersetzt",
                                  "Fertigstellung"};

const ui::Font hintFont{.face = "Comic Sans MS", .pixelHeight = 15, .color = ui::colors::black};

} // namespace

// The table is built on the first call and then shared, so the returned reference stays valid
// until the program ends. It holds 13 entries for the 14 topics. Adjacent string literals join
// into one line; only a comma starts a new line, and only a new pair of braces starts the next
// topic. For example, "Mit Spark" is the tenth topic, index 9, and gets the tenth entry.
const std::vector<std::vector<std::string>>& guideInstructions() {
    static const std::vector<std::vector<std::string>> lines{
        {"Hier Kommen wichtige Hinweise zur Vorbereitung"},
        {"Also, Ich sag es immer wieder... Backups nicht Vergessen, es können immer fehler oder so "
         "passieren, "
         "und dann geht garnichts mehr, deswegen ist es gut eine kopie zu haben, ich empfehle einfach mal "
         "den "
         "data ordner zu kopieren(ist ja nicht so groß) und die gta3.img, gut ist aber auch wenn ihr den "
         "ganzen S.A. ordner kopiert",
         "Und Auch Noch Ganz Wichtig, du brauchst San Andreas V.1.0, ihr könnt das im hauptmenu unten in der "
         "ecke lesen, wenn nichts da steht, dann ist gut"},
        {"Also, kommen wir zu den programmen, die für den Mod benötigt werden, Ich Zähle sie mal auf:",
         "-Spark oder IMG Tool 2.0", "-Cleo3", "-Windows^^", "Also eigentlich waren das schon alle..."},
        {"Hier Kommt eine kurze erklärung zum Maps Einbauen!"},
        {"Das ist das einfachste am ganzen Mod...",
         "Einfach die dateien aus Dem ordner Files/maps in \"San Andreas/data/maps\" packen, das wars dann "
         "auch "
         "schon...",
         "Dann noch alle Dateien aus dem ordner \"models/gta3.img/maps\" mit dem IMG Tool bzw. Spark in "
         "deine "
         "gta3.img einsetzen"},
        {"Hier stehen infos zum scripte einsetzen"},
        {"Ab hier benötigst du Cleo3, sonst gehen die scripte nicht...",
         "Alle dateien die du willst (Beschreibung im Menü unter \"Infos zu den einzelnen Modteilen\") aus "
         "Dem "
         "ordner Files/cleo in \"dein san andreas ordner/cleo\" kopieren, dann sind die scripte auch schon "
         "eingebaut...",
         "dann noch die dateien aus dem ordner Files\\cleo\\text in den ordner dein san andreas "
         "ordner/cleo/text und die gxthook.cleo aus Files/cleo ind dein san andreas ordner/cleo"},
        {"Jetzt wird es etwas komplizierter, hier brauchst du einen IMG editor, ich empfehle Spark, aber mit "
         "dem img tool 2.0 gehts auch"},
        {"Du willst den IMG Tool 2.0 nutzen, ok, dann pass auf:",
         "Als Erstes solltest du alle dateien die du einsetzen willst aus dem ordner files/models/gta3.img "
         "in "
         "deiner Gta3.img wiederfinden und löschen",
         "Dann importierst du alle dateien die du möchtest aus files/models/gta3.img in deine gta3.img, und "
         "drückst auf actions->Rebuild, wenn er fertig ist, hast du es geschaft"},
        {"Du nimmst spark, Gute Wahl!:", "Also, du importierst einfach alle datein aus dem ordner "
                                         "files/models/gta3.img in deine gta3.img, und "
                                         "drückst auf speichern, dann isses fertig!"},
        {"Hier stehen infos zu anderen Dateien"},
        {"Die packst du einfach vom ordner files in den ordner \"san andreas/data\", schon fertig!"},
        {"Diese Datei Auch, also packst du sie einfach in den ordner \"san andreas/data\"!"},
    };
    return lines;
}

// The window set is kept as a reference for the closing handlers, so it must outlive this window.
TForm2::TForm2(windowset::WindowSet& windows)
    : ui::Window(windows.application(), instance)
    , windows_(windows) {
    ui::applyDesign(*this,
                    {.caption = "Manuelle installation", .clientSize = {594, 537}, .font = ui::Font{}});

    Label1.setBounds({8, 8, 357, 35});
    Label1.setCaption("Manuelle Installation:");
    Label1.setFont({.face = "Verdana", .pixelHeight = 29, .bold = true, .color = ui::Color::rgb(0, 128, 0)});
    // The reference lets the loop below set up the label members themselves, although the Hint
    // objects are temporaries that last only for the loop.
    struct Hint {
        ui::Label& label;
        ui::Rect place;
        const char* caption;
    };
    for (const Hint& h : {
             Hint{Label2, {8, 78, 275, 20}, "Hier kannst du dir das Thema ausuchen:"},
             Hint{Label3, {320, 85, 213, 20}, "Hier stehen Die Instruktionen:"},
             Hint{Label4, {8, 279, 363, 20}, "Hier Kannst Du ankreuzen, was du schon fertig hast:"},
         }) {
        h.label.setBounds(h.place);
        h.label.setCaption(h.caption);
        h.label.setFont(hintFont);
    }

    TreeView1.setBounds({8, 104, 275, 153});
    TreeView1.setFont({.face = "Tahoma", .pixelHeight = 19, .bold = true});
    TreeView1.setIndent(19);
    // Table order matters here: TreeView1Change() takes an item's position as its index into the
    // instructions, so an item added earlier or in between would shift the texts of those after
    // it.
    for (const Topic& t : topics)
        TreeView1.addItem(t.caption, t.level);

    RichEdit1.setBounds({320, 104, 225, 153});
    RichEdit1.setScrollBars(ui::ScrollBars::Vertical);

    CheckListBox1.setBounds({8, 305, 209, 161});
    CheckListBox1.setItemHeight(13);
    for (const char* stage : stages)
        CheckListBox1.addItem(stage);

    Button1.setBounds({223, 464, 142, 73});
    Button1.setCaption("Schließen");

    // The handlers are connected after the tree is filled, so a change event during filling would
    // find none of them. They capture the bare this pointer, which holds because the controls are
    // members of this window.
    TreeView1.onChange = [this] { TreeView1Change(); };
    Label2.onClick = [this] { Label2Click(); };
    Label3.onClick = [this] { Label3Click(); };
    Label4.onClick = [this] { Label4Click(); };
    Button1.onClick = [this] { Button1Click(); };
    onClose = [this] { FormClose(); };
}

// The topic is known by its absolute index alone, so expanding or collapsing the tree changes nothing.
void TForm2::TreeView1Change() {
    const auto& instructions = guideInstructions();
    const int selected = TreeView1.selected();
    // The size is cast to int so that a negative index compares as negative instead of turning
    // into a huge unsigned number. Index 13, the last topic, also fails the test. In both cases
    // the pane keeps the lines it showed before.
    if (selected >= 0 && selected < static_cast<int>(instructions.size()))
        RichEdit1.setLines(instructions[static_cast<std::size_t>(selected)]);
}

// Replaces the black of hintFont on this one label. No handler sets it back, so the label stays
// green and further clicks change nothing.
void TForm2::Label2Click() {
    Label2.setFontColor(ui::Color::rgb(0, 255, 0));
}

// Works like Label2Click(), with magenta.
void TForm2::Label3Click() {
    Label3.setFontColor(ui::Color::rgb(255, 0, 255));
}

// Works like Label2Click(), with red.
void TForm2::Label4Click() {
    Label4.setFontColor(ui::Color::rgb(255, 0, 0));
}

// Leaves by hiding the window first and then calling the launcher; the close box reaches the same
// call through FormClose().
void TForm2::Button1Click() {
    hide();
    windows_.returnToLauncher().bringLauncherBack();
}

// The close box hands back to the launcher as "Schließen" does, so that the launcher is not left dimmed
// with no window to bring it back.
void TForm2::FormClose() {
    // There is no hide() here, since this runs when the window is already closing.
    windows_.returnToLauncher().bringLauncherBack();
}

} // namespace velmora::guides
