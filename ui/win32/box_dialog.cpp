/*
 * Shows a modal message box from a template built in memory and returns the id of the button that
 * ended it. showBox makes the template, whose controls get their places later, and runs the
 * system's dialog loop. boxProcedure passes the messages to the BoxSession, which sets the font,
 * measures the texts, places the controls and paints the background. An exception inside a message
 * is kept in the session and thrown again by result, once the loop has returned.
 */
#include "ui/win32/box_dialog.h"

#include "platform/win32/system_failure.h"
#include "platform/win32/window_data.h"
#include "ui/win32/box_layout.h"
#include "ui/win32/dialog_template.h"
#include "ui/win32/message_font.h"
#include "ui/win32/selected_object.h"
#include "ui/win32/thread_windows_disabler.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

namespace velmora::ui::win32 {

namespace {

// Buttons share this number space: controls are looked up by id, so a button numbered 20 or 21
// would be confused with the icon or the text.
constexpr WORD iconId = 20;
constexpr WORD textId = 21;

// The static control draws with the same flags, so the measured text is the text shown.
constexpr UINT textFormat = DT_LEFT | DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX | DT_EDITCONTROL;
constexpr DWORD textStyle = WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX | SS_EDITCONTROL;
constexpr DWORD boxStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFOREGROUND;

DialogTemplate boxTemplate(const BoxDescription& box) {
    DialogTemplate dialog(boxStyle, box.title);
    if (box.icon) {
        dialog.addControl(ControlClass::Static, iconId, WS_CHILD | WS_VISIBLE | SS_ICON, L"");
    }
    dialog.addControl(ControlClass::Static, textId, textStyle, box.text);
    // Only the first button opens a group, so the arrow keys move among all the buttons.
    DWORD group = WS_GROUP;
    for (const BoxButton& button : box.buttons) {
        const DWORD kind = button.id == box.defaultButton ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
        dialog.addControl(ControlClass::Button, static_cast<WORD>(button.id),
                          WS_CHILD | WS_VISIBLE | WS_TABSTOP | group | kind, button.caption);
        group = 0;
    }
    return dialog;
}

// DT_CALCRECT draws nothing and sets the rectangle to the size of the text. With word breaks
// widthLimit is where the lines wrap; a single line is measured at its full width whatever the
// limit, which is why captions can pass 0.
Size measure(HDC dc, const std::wstring& text, UINT format, int widthLimit) {
    RECT bounds{0, 0, widthLimit, 0};
    DrawTextW(dc, text.c_str(), -1, &bounds, format | DT_CALCRECT);
    return {bounds.right - bounds.left, bounds.bottom - bounds.top};
}

// The work area leaves out the taskbar. Without an owner the primary monitor is used.
RECT workAreaFor(HWND owner) {
    const HMONITOR monitor = owner ? MonitorFromWindow(owner, MONITOR_DEFAULTTONEAREST)
                                   : MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY);
    MONITORINFO info{};
    info.cbSize = sizeof(info);
    if (!GetMonitorInfoW(monitor, &info)) {
        throw platform::systemFailure("Der Bildschirm für die Meldung ist nicht bekannt");
    }
    return info.rcWork;
}

void place(HWND control, const Rect& where) {
    SetWindowPos(control, nullptr, where.left, where.top, where.width, where.height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

// Everything one open box needs; it reaches the dialog procedure through the dialog's lParam.
class BoxSession {
public:
    BoxSession(const BoxDescription& box, HWND owner, ThreadWindowsDisabler& modality)
        : box_(box)
        , owner_(owner)
        , modality_(modality) {}

    INT_PTR handle(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
    // The box ends at once; the caller sees the exception when showBox returns.
    void fail(HWND dialog, std::exception_ptr error) noexcept {
        // Kept rather than thrown, as an exception must not pass through the system's dialog code.
        failure_ = error;
        finish(dialog, IDCANCEL);
    }
    int result() const {
        if (failure_) {
            std::rethrow_exception(failure_);
        }
        return pressed_;
    }

private:
    void initialise(HWND dialog);
    void layOut(HWND dialog);
    void paintBackground(HWND dialog, HDC dc) const;
    bool hasButton(int id) const {
        return std::any_of(box_.buttons.begin(), box_.buttons.end(),
                           [id](const BoxButton& button) { return button.id == id; });
    }
    void finish(HWND dialog, int pressed) noexcept {
        pressed_ = pressed;
        // Enabled again before the box goes, so that the system activates the owner, not another program.
        modality_.restore();
        EndDialog(dialog, pressed);
    }

    const BoxDescription& box_;
    HWND owner_;
    ThreadWindowsDisabler& modality_;
    FontHandle font_;
    // Where the content area ends and the band with the buttons begins, in client pixels; set by
    // layOut and read when painting.
    int bandTop_ = 0;
    int pressed_ = IDCANCEL;
    std::exception_ptr failure_;
};

INT_PTR BoxSession::handle(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG:
        initialise(dialog);
        return FALSE; // the focus is set already
    case WM_COMMAND:
        // Escape arrives as IDCANCEL even when no button has that id, so a caller can get IDCANCEL
        // from a box without such a button. Other ids that belong to no button are ignored.
        if (const int id = LOWORD(wParam); id == IDCANCEL || hasButton(id)) {
            finish(dialog, id);
        }
        return TRUE;
    case WM_CLOSE:
        finish(dialog, IDCANCEL);
        return TRUE;
    // A dialog procedure hands back most results through DWLP_MSGRESULT; TRUE there says that the
    // background is done.
    case WM_ERASEBKGND:
        paintBackground(dialog, reinterpret_cast<HDC>(wParam));
        // Refused, the dialog paints its background a second time: a flicker, nothing lost.
        static_cast<void>(platform::setWindowData(dialog, DWLP_MSGRESULT, TRUE));
        return TRUE;
    // For this message the brush is the return value itself, without DWLP_MSGRESULT. It matches
    // the content area, so icon and text do not stand on a patch of another colour.
    case WM_CTLCOLORSTATIC: {
        const HDC dc = reinterpret_cast<HDC>(wParam);
        SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
        SetBkColor(dc, GetSysColor(COLOR_WINDOW));
        return reinterpret_cast<INT_PTR>(GetSysColorBrush(COLOR_WINDOW));
    }
    default:
        return FALSE;
    }
}

void BoxSession::initialise(HWND dialog) {
    // Made first, since layOut measures with this font; the session outlives the dialog, so the
    // controls can use it until they are gone.
    font_ = createMessageFont();
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), FALSE);
    }
    if (box_.icon) {
        // A shared system icon: the system owns it, nothing to destroy.
        SendDlgItemMessageW(dialog, iconId, STM_SETICON,
                            reinterpret_cast<WPARAM>(LoadIconW(nullptr, box_.icon)), 0);
    }
    layOut(dialog);
    // Played as the box appears, as the system's own boxes do; MessageBeep returns at once and follows
    // the player's sound scheme.
    MessageBeep(box_.sound);
    SetFocus(GetDlgItem(dialog, box_.defaultButton));
}

void BoxSession::layOut(HWND dialog) {
    const MemoryDc dc(CreateCompatibleDC(nullptr));
    if (!dc) {
        throw std::runtime_error("Die Meldung konnte nicht vermessen werden");
    }
    const SelectedObject selected(dc.get(), font_.get());
    const BoxLayout layout(GetDeviceCaps(dc.get(), LOGPIXELSY));

    // An empty client area grown by the borders: a result of -8, -31, 8, 8 would mean 16 pixels of
    // width and 39 of height to add to the client size.
    RECT frame{0, 0, 0, 0};
    AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongPtrW(dialog, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongPtrW(dialog, GWL_EXSTYLE)));
    const RECT work = workAreaFor(owner_);

    BoxParts parts;
    if (box_.icon) {
        parts.icon = {GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON)};
    }
    // Width and height are taken separately from the largest caption, so one size fits every
    // button: 40 by 15 and 62 by 15 give 62 by 15.
    for (const BoxButton& button : box_.buttons) {
        const Size caption = measure(dc.get(), button.caption, DT_SINGLELINE, 0);
        parts.buttonCaption = {std::max(parts.buttonCaption.width, caption.width),
                               std::max(parts.buttonCaption.height, caption.height)};
    }
    parts.buttonCount = static_cast<int>(box_.buttons.size());
    parts.text =
        measure(dc.get(), box_.text, textFormat, layout.textWidthLimit(work.right - work.left, parts.icon));
    // The text gets no more height than the layout allows within the work area: a very long text
    // is cut at the bottom instead of pushing the buttons off the screen.
    const int availableHeight = (work.bottom - work.top) - (frame.bottom - frame.top);
    parts.text.height =
        std::min(parts.text.height, layout.textHeightLimit(availableHeight, parts.buttonCaption));

    const BoxPlacement placement = layout.place(parts);
    if (box_.icon) {
        place(GetDlgItem(dialog, iconId), placement.icon);
    }
    place(GetDlgItem(dialog, textId), placement.text);
    for (std::size_t index = 0; index < box_.buttons.size(); ++index) {
        place(GetDlgItem(dialog, box_.buttons[index].id), placement.buttons[index]);
    }
    bandTop_ = placement.bandTop;

    const int width = placement.client.width + (frame.right - frame.left);
    const int height = placement.client.height + (frame.bottom - frame.top);
    // Centred, but not starting left of or above the work area: in 1920 pixels a box 400 wide
    // starts at 760, and one 2000 wide at 0 instead of -40.
    const int left = work.left + std::max(0L, (work.right - work.left - width) / 2);
    const int top = work.top + std::max(0L, (work.bottom - work.top - height) / 2);
    SetWindowPos(dialog, nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

void BoxSession::paintBackground(HWND dialog, HDC dc) const {
    RECT client{};
    // Unknown, the area stays as the system erased it: plainer, but the text is still there.
    if (!GetClientRect(dialog, &client))
        return;
    RECT content = client;
    content.bottom = bandTop_;
    RECT band = client;
    band.top = bandTop_;
    FillRect(dc, &content, GetSysColorBrush(COLOR_WINDOW));
    FillRect(dc, &band, GetSysColorBrush(COLOR_3DFACE));
}

INT_PTR CALLBACK boxProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
    // A box that cannot find its session could neither lay itself out nor close: it ends at once, and
    // the caller reports that the message could not be shown.
    if (message == WM_INITDIALOG && !platform::setWindowData(dialog, DWLP_USER, lParam)) {
        // The -1 comes back from DialogBoxIndirectParamW, where showBox takes it for a failure.
        EndDialog(dialog, -1);
        return TRUE;
    }
    auto* session = reinterpret_cast<BoxSession*>(GetWindowLongPtrW(dialog, DWLP_USER));
    if (!session) {
        return FALSE; // messages before WM_INITDIALOG
    }
    // Nothing may leave this procedure: it is noexcept, so an escaping exception would end the
    // program.
    try {
        return session->handle(dialog, message, wParam, lParam);
    } catch (...) {
        session->fail(dialog, std::current_exception());
        return TRUE;
    }
}

} // namespace

int showBox(HWND owner, const BoxDescription& box) {
    const DialogTemplate dialog = boxTemplate(box);
    // Declared before the session, which keeps a reference to it and calls restore when the box
    // ends.
    ThreadWindowsDisabler modality;
    BoxSession session(box, owner, modality);
    const INT_PTR ended = DialogBoxIndirectParamW(GetModuleHandleW(nullptr), dialog.get(), owner,
                                                  boxProcedure, reinterpret_cast<LPARAM>(&session));
    // Button ids have to be positive, because 0 and -1 are the system's failure values. A box
    // stopped by an exception ends with IDCANCEL, which is positive, and so gets as far as result,
    // where the exception is thrown again.
    if (ended <= 0) {
        throw platform::systemFailure("Die Meldung konnte nicht angezeigt werden");
    }
    return session.result();
}

} // namespace velmora::ui::win32
