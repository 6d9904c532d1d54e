#pragma once
// The media player over MCI (winmm): the device is chosen by the file's type, the video is drawn into the
// given window, and the end of the playback arrives as a notification at a message-only window.

#include "platform/media_player.h"
#include "platform/win32/command_thread.h"
#include "platform/win32/unique_handle.h"

#include <windows.h>

#include <atomic>

namespace velmora::platform {

class MciMediaPlayer final : public MediaPlayer {
public:
    MciMediaPlayer();
    ~MciMediaPlayer() override;

    void open(const std::string& path, Opened opened) override;
    std::optional<int> lengthMs() const override;
    bool play(void* display, int width, int height, std::function<void()> ended) override;
    void close() override;

private:
    static LRESULT CALLBACK notifyProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
    void playbackEnded(UINT device) noexcept;
    // On the device's thread.
    std::optional<VideoOpenFailure> openDevice(const std::string& path);
    bool playOnDevice(HWND display, int width, int height);

    UniqueHandle<HWND, DestroyWindow> notifyWindow_;
    // Opened, played and closed on the device's own thread; its notices come to this one.
    std::atomic<UINT> device_ = 0;
    std::function<void()> ended_;
    mutable CommandThread deviceThread_;
};

} // namespace velmora::platform
