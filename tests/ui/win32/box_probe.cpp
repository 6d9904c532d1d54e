#include "tests/ui/win32/box_probe.h"

#include "platform/win32/wide_string.h"
#include "ui/win32/gdi_handles.h"
#include "ui/win32/selected_object.h"
#include "ui/win32/window_text.h"

#include <algorithm>
#include <utility>

namespace velmora::ui::win32::test {

namespace {

using namespace std::chrono_literals;

constexpr auto boxTimeout = 10s;

std::wstring className(HWND window) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, static_cast<int>(std::size(name)));
    return name;
}

LONG_PTR style(HWND window) {
    return GetWindowLongPtrW(window, GWL_STYLE);
}

std::vector<HWND> children(HWND parent) {
    std::vector<HWND> found;
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        found.push_back(child);
    }
    return found;
}

Rect clientPlace(HWND box, HWND control) {
    RECT bounds{};
    GetWindowRect(control, &bounds);
    MapWindowPoints(nullptr, box, reinterpret_cast<POINT*>(&bounds), 2);
    return {bounds.left, bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top};
}

// Measured here, independently of the box, with the font and width the text control has.
int neededHeight(HWND text) {
    const MemoryDc dc(CreateCompatibleDC(nullptr));
    const SelectedObject font(dc.get(), reinterpret_cast<HGDIOBJ>(SendMessageW(text, WM_GETFONT, 0, 0)));
    RECT client{};
    GetClientRect(text, &client);
    const std::wstring shown = platform::toWide(windowText(text));
    DrawTextW(dc.get(), shown.c_str(), -1, &client,
              DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX | DT_EDITCONTROL);
    return client.bottom - client.top;
}

ShownBox read(HWND box, DWORD thread) {
    ShownBox shown;
    shown.window = box;
    shown.owner = GetWindow(box, GW_OWNER);
    shown.title = windowText(box);
    GUITHREADINFO state{};
    state.cbSize = sizeof(state);
    GetGUIThreadInfo(thread, &state);
    shown.active = state.hwndActive == box;
    shown.focusId = state.hwndFocus ? GetDlgCtrlID(state.hwndFocus) : 0;
    const LRESULT defaultId = SendMessageW(box, DM_GETDEFID, 0, 0);
    shown.defaultId = HIWORD(defaultId) == DC_HASDEFID ? LOWORD(defaultId) : 0;
    RECT frame{};
    GetWindowRect(box, &frame);
    shown.frame = {frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top};
    RECT client{};
    GetClientRect(box, &client);
    shown.client = {client.right, client.bottom};
    for (HWND child : children(box)) {
        const std::wstring kind = className(child);
        if (kind == L"Static" && (style(child) & SS_TYPEMASK) == SS_ICON) {
            shown.icon = reinterpret_cast<HICON>(SendMessageW(child, STM_GETICON, 0, 0));
            shown.iconPlace = clientPlace(box, child);
        } else if (kind == L"Static") {
            shown.text = windowText(child);
            shown.textPlace = clientPlace(box, child);
            shown.textNeededHeight = neededHeight(child);
        } else if (kind == L"Button") {
            shown.buttons.push_back({GetDlgCtrlID(child), windowText(child),
                                     (style(child) & BS_TYPEMASK) == BS_DEFPUSHBUTTON,
                                     clientPlace(box, child)});
        }
    }
    return shown;
}

void answer(const ShownBox& box, const Action& action, DWORD thread) {
    GUITHREADINFO state{};
    state.cbSize = sizeof(state);
    GetGUIThreadInfo(thread, &state);
    const HWND focus = state.hwndFocus ? state.hwndFocus : box.window;
    switch (action.kind) {
    case Action::Kind::Click:
        PostMessageW(GetDlgItem(box.window, action.buttonId), BM_CLICK, 0, 0);
        break;
    case Action::Kind::Enter:
    case Action::Kind::Escape: {
        const WPARAM key = action.kind == Action::Kind::Enter ? VK_RETURN : VK_ESCAPE;
        PostMessageW(focus, WM_KEYDOWN, key, 1);
        PostMessageW(focus, WM_KEYUP, key, 0xC0000001);
        break;
    }
    case Action::Kind::Mnemonic:
        // Bit 29: the Alt key is held.
        PostMessageW(focus, WM_SYSCHAR, action.mnemonic, 1 | (1 << 29));
        break;
    case Action::Kind::CloseBox:
        PostMessageW(box.window, WM_SYSCOMMAND, SC_CLOSE, 0);
        break;
    case Action::Kind::CloseMessage:
        PostMessageW(box.window, WM_CLOSE, 0, 0);
        break;
    }
}

} // namespace

const ShownButton* ShownBox::button(int id) const {
    const auto found = std::find_if(buttons.begin(), buttons.end(),
                                    [id](const ShownButton& shown) { return shown.id == id; });
    return found == buttons.end() ? nullptr : &*found;
}

std::vector<HWND> openBoxes(DWORD thread) {
    std::vector<HWND> found;
    EnumThreadWindows(
        thread,
        [](HWND window, LPARAM into) -> BOOL {
            if (IsWindowVisible(window) && className(window) == L"#32770") {
                reinterpret_cast<std::vector<HWND>*>(into)->push_back(window);
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

BoxDriver::BoxDriver(Action action, std::function<void(const ShownBox&)> whileOpen)
    : action_(action)
    , whileOpen_(std::move(whileOpen))
    , thread_([this, boxThread = GetCurrentThreadId()] { run(boxThread); }) {}

BoxDriver::~BoxDriver() {
    if (thread_.joinable()) {
        thread_.join();
    }
}

std::optional<ShownBox> BoxDriver::finish() {
    thread_.join();
    return seen_;
}

void BoxDriver::run(DWORD boxThread) {
    const auto deadline = std::chrono::steady_clock::now() + boxTimeout;
    std::vector<HWND> boxes = openBoxes(boxThread);
    while (boxes.empty() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(10ms);
        boxes = openBoxes(boxThread);
    }
    if (boxes.size() != 1) {
        return;
    }
    seen_ = read(boxes.front(), boxThread);
    if (whileOpen_) {
        whileOpen_(*seen_);
    }
    answer(*seen_, action_, boxThread);
}

} // namespace velmora::ui::win32::test
