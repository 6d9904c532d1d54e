#pragma once
// Drives a box from a second thread, as a player would: waits for the box that the test's thread opens,
// reads what it shows, then answers it. The test's thread stays inside the box meanwhile.

#include "ui/geometry.h"

#include <windows.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace velmora::ui::win32::test {

struct ShownButton {
    int id = 0;
    std::string caption;
    bool defaultStyle = false;
    Rect place; // in the box's client area
};

struct ShownBox {
    HWND window = nullptr;
    HWND owner = nullptr;
    bool active = false; // the box is the active window of its thread
    std::string title;
    std::string text;
    HICON icon = nullptr; // what the icon control shows, if there is one
    std::vector<ShownButton> buttons;
    int defaultId = 0; // the dialog's default button
    int focusId = 0;   // the control with the keyboard focus
    Rect frame;        // the whole window, on the screen
    Size client;
    Rect iconPlace;
    Rect textPlace;
    int textNeededHeight = 0; // the height the text needs at the width it was given

    const ShownButton* button(int id) const;
};

// How the player answers.
struct Action {
    enum class Kind { Click, Enter, Escape, Mnemonic, CloseBox, CloseMessage };
    Kind kind = Kind::Enter;
    int buttonId = 0;        // Click: the button
    wchar_t mnemonic = L'j'; // Mnemonic: the letter typed with Alt

    static Action click(int id) { return {Kind::Click, id, 0}; }
    static Action key(Kind kind) { return {kind, 0, 0}; }
    static Action alt(wchar_t letter) { return {Kind::Mnemonic, 0, letter}; }
};

class BoxDriver {
public:
    // `whileOpen` runs on the driver's thread after the box was read and before it is answered.
    explicit BoxDriver(Action action, std::function<void(const ShownBox&)> whileOpen = {});
    BoxDriver(const BoxDriver&) = delete;
    BoxDriver& operator=(const BoxDriver&) = delete;
    ~BoxDriver();

    // Waits for the driver; empty when no box appeared.
    std::optional<ShownBox> finish();

private:
    void run(DWORD boxThread);

    Action action_;
    std::function<void(const ShownBox&)> whileOpen_;
    std::optional<ShownBox> seen_;
    std::thread thread_;
};

// The visible dialog-class windows of a thread.
std::vector<HWND> openBoxes(DWORD thread);

} // namespace velmora::ui::win32::test
