#include "platform/win32/mci_media_player.h"

#include "platform/win32/message_window.h"
#include "platform/win32/window_data.h"

#include "platform/win32/wide_string.h"

#include <mmsystem.h>

#include <digitalv.h>

#include <exception>
#include <stdexcept>
#include <utility>

namespace velmora::platform {

namespace {

constexpr const wchar_t* notifyClassName = L"VelmoraMediaNotify";

std::string errorText(MCIERROR error) {
    wchar_t text[256] = {};
    if (!mciGetErrorStringW(error, text, 256))
        return "Das Video konnte nicht geöffnet werden (MCI-Fehler " + std::to_string(error) + ").";
    return toUtf8(text);
}

} // namespace

MciMediaPlayer::MciMediaPlayer()
    : notifyWindow_(makeMessageWindow(notifyClassName, &MciMediaPlayer::notifyProc, this,
                                      "Der Medienspieler konnte nicht angelegt werden.")) {}

MciMediaPlayer::~MciMediaPlayer() {
    close();
    // Notifications that arrive while the window goes must not reach a destroyed player; the system
    // refuses this only for a window of another thread, which this one never is.
    static_cast<void>(setWindowData(notifyWindow_.get(), GWLP_USERDATA, 0));
}

void MciMediaPlayer::open(const std::string& path, Opened opened) {
    close();
    deviceThread_.post([this, path, opened = std::move(opened)] {
        std::optional<VideoOpenFailure> failure;
        try {
            failure = openDevice(path);
        } catch (const std::exception& e) {
            failure = VideoOpenFailure{.missing = false, .reason = e.what()};
        }
        opened(std::move(failure));
    });
}

std::optional<VideoOpenFailure> MciMediaPlayer::openDevice(const std::string& path) {
    // The structure's fields are not const, though the system only reads them.
    std::wstring name = toWide(path);
    // The fallback device reports a missing file as a playback error; only a file that is there goes to
    // the devices.
    if (GetFileAttributesW(name.c_str()) == INVALID_FILE_ATTRIBUTES) {
        const DWORD why = GetLastError();
        if (why == ERROR_FILE_NOT_FOUND || why == ERROR_PATH_NOT_FOUND)
            return VideoOpenFailure{.missing = true, .reason = {}};
    }
    std::wstring fallbackDevice = L"mpegvideo";
    MCI_DGV_OPEN_PARMSW params{};
    params.lpstrElementName = name.data();
    // The device comes from the file's extension; where the system maps none to this type, the
    // DirectShow device that plays every format the system can decode.
    MCIERROR error =
        mciSendCommandW(0, MCI_OPEN, MCI_OPEN_ELEMENT | MCI_WAIT, reinterpret_cast<DWORD_PTR>(&params));
    if (error == MCIERR_EXTENSION_NOT_FOUND) {
        params.lpstrDeviceType = fallbackDevice.data();
        error = mciSendCommandW(0, MCI_OPEN, MCI_OPEN_ELEMENT | MCI_OPEN_TYPE | MCI_WAIT,
                                reinterpret_cast<DWORD_PTR>(&params));
    }
    if (error)
        return VideoOpenFailure{.missing = false, .reason = errorText(error)};
    device_ = params.wDeviceID;
    MCI_SET_PARMS format{};
    format.dwTimeFormat = MCI_FORMAT_MILLISECONDS;
    mciSendCommandW(params.wDeviceID, MCI_SET, MCI_SET_TIME_FORMAT | MCI_WAIT,
                    reinterpret_cast<DWORD_PTR>(&format));
    return std::nullopt;
}

std::optional<int> MciMediaPlayer::lengthMs() const {
    std::optional<int> length;
    deviceThread_.run([&] {
        MCI_STATUS_PARMS status{};
        status.dwItem = MCI_STATUS_LENGTH;
        if (device_ &&
            !mciSendCommandW(device_, MCI_STATUS, MCI_STATUS_ITEM | MCI_WAIT,
                             reinterpret_cast<DWORD_PTR>(&status)) &&
            status.dwReturn != 0 && status.dwReturn <= 24u * 3600 * 1000)
            length = static_cast<int>(status.dwReturn);
    });
    return length;
}

bool MciMediaPlayer::play(void* display, int width, int height, std::function<void()> ended) {
    if (!display)
        return false;
    // Set before the playback starts: a short video may end before the device's thread is back.
    ended_ = std::move(ended);
    bool playing = false;
    deviceThread_.run([&] { playing = playOnDevice(static_cast<HWND>(display), width, height); });
    if (!playing)
        ended_ = nullptr;
    return playing;
}

bool MciMediaPlayer::playOnDevice(HWND display, int width, int height) {
    if (!device_)
        return false;
    MCI_DGV_WINDOW_PARMSW window{};
    window.hWnd = display;
    if (mciSendCommandW(device_, MCI_WINDOW, MCI_DGV_WINDOW_HWND | MCI_WAIT,
                        reinterpret_cast<DWORD_PTR>(&window)))
        return false;
    MCI_DGV_PUT_PARMS put{};
    put.rc = {0, 0, width, height};
    mciSendCommandW(device_, MCI_PUT, MCI_DGV_PUT_DESTINATION | MCI_DGV_RECT | MCI_WAIT,
                    reinterpret_cast<DWORD_PTR>(&put));
    MCI_PLAY_PARMS playing{};
    playing.dwCallback = reinterpret_cast<DWORD_PTR>(notifyWindow_.get());
    return mciSendCommandW(device_, MCI_PLAY, MCI_NOTIFY, reinterpret_cast<DWORD_PTR>(&playing)) == 0;
}

// Runs after an opening still waiting on the device's thread, so that no `opened` comes afterwards.
void MciMediaPlayer::close() {
    ended_ = nullptr;
    deviceThread_.run([this] {
        if (const UINT device = device_.exchange(0))
            mciSendCommandW(device, MCI_CLOSE, MCI_WAIT, 0);
    });
}

void MciMediaPlayer::playbackEnded(UINT device) noexcept {
    // Notices of an earlier device, or of a playback stopped by close(), are not an end. Wine names no
    // device (0) in its notices.
    if ((device != device_ && device != 0) || !ended_)
        return;
    std::exchange(ended_, nullptr)();
}

LRESULT CALLBACK MciMediaPlayer::notifyProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    auto* self = reinterpret_cast<MciMediaPlayer*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (msg != MM_MCINOTIFY || !self)
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    // A failed playback ends it as well; an aborted one was stopped by the program itself.
    if (wParam == MCI_NOTIFY_SUCCESSFUL || wParam == MCI_NOTIFY_FAILURE)
        self->playbackEnded(static_cast<UINT>(lParam));
    return 0;
}

} // namespace velmora::platform
