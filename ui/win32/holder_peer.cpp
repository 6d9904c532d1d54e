#include "ui/win32/holder_peer.h"

#include "platform/win32/window_data.h"
#include "ui/win32/buffered_paint.h"
#include "ui/win32/checked_call.h"
#include "ui/win32/device_contexts.h"
#include "ui/win32/dib.h"
#include "ui/win32/gdi_cache.h"
#include "ui/win32/peer_registry.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <utility>

namespace velmora::ui::win32 {

namespace {

// The program's first icon, the one Explorer shows for it.
constexpr int applicationIconId = 1;

void registerClass(const wchar_t* name, WNDPROC proc) {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = proc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hIcon = LoadIconW(wc.hInstance, MAKEINTRESOURCEW(applicationIconId));
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.lpszClassName = name;
    if (!RegisterClassExW(&wc) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
        throw std::runtime_error("Die Fensterklasse konnte nicht angemeldet werden.");
}

// Paints the controls without a window of their own below `parent`, whose top-left corner lies at
// `origin`; a control with a window paints itself and what it holds.
void paintWindowless(const Control& parent, HDC dc, POINT origin) {
    for (const Control* child : parent.children()) {
        NativePeer* peer = nativePeer(*child);
        if (!peer || peer->handle() || !child->visible())
            continue;
        peer->paint(dc, origin);
        paintWindowless(*child, dc, {origin.x + child->left(), origin.y + child->top()});
    }
}

// The topmost control without a window under the point, if any; later controls lie on top.
const Control* windowlessAt(const Control& parent, POINT p, POINT origin) {
    const Control* found = nullptr;
    for (const Control* child : parent.children()) {
        NativePeer* peer = nativePeer(*child);
        if (!peer || peer->handle() || !child->visible())
            continue;
        const Rect b{origin.x + child->left(), origin.y + child->top(), child->width(), child->height()};
        if (b.contains(p.x, p.y))
            found = child;
        if (const Control* inner = windowlessAt(*child, p, {b.left, b.top}))
            found = inner;
    }
    return found;
}

bool isReflected(UINT msg) {
    switch (msg) {
    case WM_COMMAND:
    case WM_NOTIFY:
    case WM_DRAWITEM:
    case WM_MEASUREITEM:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORLISTBOX:
    case WM_HSCROLL:
    case WM_VSCROLL:
        return true;
    default:
        return false;
    }
}

} // namespace

HolderPeer::HolderPeer(Control& control, GdiCache& gdi, PeerRegistry& registry)
    : NativePeer(control)
    , gdi_(gdi)
    , registry_(registry) {}

HolderPeer::~HolderPeer() {
    // The messages of the window's destruction must not reach a half-destroyed peer.
    // The system refuses this only for a window of another thread, which this one never is.
    if (hwnd_)
        static_cast<void>(platform::setWindowData(hwnd_, GWLP_USERDATA, 0));
}

void HolderPeer::createWindow(const WindowSpec& request) {
    registerClass(request.className, &HolderPeer::windowProc);
    const Rect& r = request.bounds;
    HWND created = CreateWindowExW(request.exStyle, request.className, request.text, request.style, r.left,
                                   r.top, r.width, r.height, request.parent,
                                   reinterpret_cast<HMENU>(static_cast<UINT_PTR>(request.id)),
                                   GetModuleHandleW(nullptr), this);
    ownership_.reset(created);
    if (!created || (request.parent && !placeAboveEarlierSiblings(created)))
        throw std::runtime_error("Das Fenster " + control().name() + " konnte nicht angelegt werden.");
}

LRESULT CALLBACK HolderPeer::windowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_NCCREATE) {
        auto* self = static_cast<HolderPeer*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        self->hwnd_ = hwnd;
        // A window that cannot find its peer is not made: the creation reports the failure.
        if (!platform::setWindowData(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self)))
            return FALSE;
    }
    auto* self = reinterpret_cast<HolderPeer*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (!self)
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    // An exception must not unwind through the system's code that called us.
    try {
        return self->handleMessage(msg, wParam, lParam);
    } catch (const std::exception& e) {
        self->control().window().application().showFailure(e);
        return 0;
    }
}

LRESULT HolderPeer::handleMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
    if (auto handled = holderMessage(msg, wParam, lParam))
        return *handled;
    return DefWindowProcW(hwnd_, msg, wParam, lParam);
}

namespace {

// The child window a notification names, and the control id it gives.
struct Sender {
    HWND hwnd = nullptr;
    UINT id = 0;
};

Sender senderOf(UINT msg, LPARAM lParam) {
    switch (msg) {
    case WM_NOTIFY: {
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        return {header->hwndFrom, static_cast<UINT>(header->idFrom)};
    }
    case WM_DRAWITEM: {
        const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        return {item->hwndItem, item->CtlID};
    }
    case WM_MEASUREITEM:
        // Sent while the control is being created: its window is not known yet, only its id.
        return {nullptr, reinterpret_cast<const MEASUREITEMSTRUCT*>(lParam)->CtlID};
    default:
        return {reinterpret_cast<HWND>(lParam), 0};
    }
}

} // namespace

std::optional<LRESULT> HolderPeer::holderMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
    if (isReflected(msg)) {
        const Sender sender = senderOf(msg, lParam);
        NativePeer* child = nullptr;
        if (msg == WM_MEASUREITEM)
            child = registry_.byId(sender.id);
        else if (sender.hwnd)
            child = registry_.sender(hwnd_, sender.hwnd);
        LRESULT result = 0;
        if (child && child->reflect(msg, wParam, lParam, result))
            return result;
        return std::nullopt;
    }
    switch (msg) {
    case WM_PAINT:
        paint();
        return 0;
    case WM_ERASEBKGND:
        return 1; // the background is painted with the controls, off screen
    case WM_SETCURSOR:
        if (setCursor(reinterpret_cast<HWND>(wParam), LOWORD(lParam)))
            return TRUE;
        return std::nullopt;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_LBUTTONUP:
        mouseButton(msg != WM_LBUTTONUP, lParam);
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

Color HolderPeer::background() const {
    for (const Control* c = &control(); c; c = c->parent())
        if (c->color())
            return *c->color();
    return colors::buttonFace;
}

void HolderPeer::paint() {
    PaintScope scope(hwnd_);
    const RECT& area = scope.area();
    if (!scope || area.right <= area.left || area.bottom <= area.top)
        return;
    BufferedPaint buffer(scope.dc(), area, control());
    FillRect(buffer.dc(), &area, gdi_.brush(background()));
    paintFrame(buffer.dc());
    paintWindowless(control(), buffer.dc(), {0, 0});
}

bool HolderPeer::setCursor(HWND over, WORD hitTest) {
    if (hitTest != HTCLIENT)
        return false;
    const Control* under = nullptr;
    if (over == hwnd_) {
        POINT p{};
        // Without the pointer's place the system's own cursor stays.
        if (!GetCursorPos(&p) || !ScreenToClient(hwnd_, &p))
            return false;
        under = windowlessAt(control(), p, {0, 0});
        if (!under)
            under = &control();
    } else if (NativePeer* child = registry_.byHandle(over)) {
        under = &child->control();
    }
    if (!under || under->cursor() != Cursor::Hand)
        return false;
    SetCursor(LoadCursorW(nullptr, IDC_HAND));
    return true;
}

void HolderPeer::mouseButton(bool down, LPARAM at) {
    const POINT p{static_cast<short>(LOWORD(at)), static_cast<short>(HIWORD(at))};
    const Control* under = windowlessAt(control(), p, {0, 0});
    if (down) {
        pressed_ = under;
        return;
    }
    const Control* pressed = std::exchange(pressed_, nullptr);
    if (pressed && pressed == under)
        if (NativePeer* peer = nativePeer(*pressed))
            peer->clicked();
}

POINT HolderPeer::originOf(const Control& child) const {
    POINT origin{child.left(), child.top()};
    for (const Control* c = child.parent(); c && c != &control(); c = c->parent()) {
        origin.x += c->left();
        origin.y += c->top();
    }
    return origin;
}

Picture HolderPeer::capture(const Control& child) {
    if (child.width() <= 0 || child.height() <= 0)
        return {};
    NativePeer* peer = nativePeer(child);
    const bool ownWindow = peer && peer->handle();
    HWND source = ownWindow ? peer->handle() : hwnd_;
    const POINT from = ownWindow ? POINT{0, 0} : originOf(child);
    WindowDc screen(source);
    if (!screen)
        throw std::runtime_error("Das Bild von " + child.name() + " konnte nicht aufgenommen werden.");
    DibCanvas canvas(screen.get(), child.width(), child.height());
    // A picture that was not copied would blend black into the effect: the effect fails instead.
    if (!checkedCall(BitBlt(canvas.dc(), 0, 0, child.width(), child.height(), screen.get(), from.x, from.y,
                            SRCCOPY) != FALSE,
                     control(), "BitBlt"))
        throw std::runtime_error("Das Bild von " + child.name() + " konnte nicht aufgenommen werden.");
    return canvas.toPicture();
}

void HolderPeer::repaintNow(const Rect& area) {
    const RECT r{area.left, area.top, area.right(), area.bottom()};
    // Refused, the area is painted with the next ordinary repaint instead of at once.
    checkedCall(RedrawWindow(hwnd_, &r, nullptr, RDW_INVALIDATE | RDW_UPDATENOW) != FALSE, control(),
                "RedrawWindow");
}

void HolderPeer::blend(const Picture& picture, const Rect& area, int opacity) {
    if (picture.empty() || area.width <= 0 || area.height <= 0 || !picture.covers({area.width, area.height}))
        return;
    WindowDc target(hwnd_);
    if (!target)
        return;
    DibCanvas source(target.get(), picture.width(), picture.height());
    const BLENDFUNCTION constant{AC_SRC_OVER, 0, static_cast<BYTE>(std::clamp(opacity, 0, 255)), 0};
    if (checkedCall(drawPicture(source.dc(), picture, {0, 0, picture.width(), picture.height()}), control(),
                    "StretchDIBits") &&
        checkedCall(AlphaBlend(target.get(), area.left, area.top, area.width, area.height, source.dc(), 0, 0,
                               area.width, area.height, constant) != FALSE,
                    control(), "AlphaBlend"))
        return;
    // This step of the effect is lost: the area shows its controls as they are instead of a half frame.
    const RECT r{area.left, area.top, area.right(), area.bottom()};
    InvalidateRect(hwnd_, &r, FALSE);
}

void HolderPeer::invalidateAll() {
    InvalidateRect(hwnd_, nullptr, FALSE);
}

} // namespace velmora::ui::win32
