#pragma once
// The media player over MCI (winmm): the device is chosen by the file's type, the video is drawn into the
// given window, and the end of the playback arrives as a notification at a message-only window.

#include "platform/media_player.h"
#include "platform/win32/unique_handle.h"

#include <windows.h>

namespace velmora::platform {

class MciMediaPlayer final : public MediaPlayer {
public:
    MciMediaPlayer();
    ~MciMediaPlayer() override;

    std::optional<VideoOpenFailure> open(const std::string& path) override;
    std::optional<int> lengthMs() const override;
    bool play(void* display, int width, int height, std::function<void()> ended) override;
    void close() override;

private:
    static LRESULT CALLBACK notifyProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
    void playbackEnded(UINT device) noexcept;

    UniqueHandle<HWND, DestroyWindow> notifyWindow_;
    UINT device_ = 0;
    std::function<void()> ended_;
};

} // namespace velmora::platform
