#pragma once
// Plays a video file into a window of the program and reports the end of the playback.

#include <functional>
#include <optional>
#include <string>

namespace velmora::platform {

// Why a video did not open: the file is not there, or the device could not open it (its text then says
// why, in German or English as the system gives it).
struct VideoOpenFailure {
    bool missing = false;
    std::string reason;
};

class MediaPlayer {
public:
    virtual ~MediaPlayer() = default;
    using Opened = std::function<void(std::optional<VideoOpenFailure>)>;
    // Begins to open the file, given by its full path, with the device its type asks for, closing
    // whatever was open, and returns at once: opening a video can load a whole decoding framework.
    // `opened` runs once, on a thread of the player's own, when the device has the file or has refused
    // it; the other calls are made only after that.
    virtual void open(const std::string& path, Opened opened) = 0;
    // The opened video's length in milliseconds, when the device can tell it.
    virtual std::optional<int> lengthMs() const = 0;
    // Starts the opened video in the given system window (an HWND on Windows), filling `width` × `height`
    // at its top-left corner. `ended` runs once when the playback ends by itself; returns whether it began.
    virtual bool play(void* display, int width, int height, std::function<void()> ended) = 0;
    // Stops and closes the video; its end is not reported then. An opening under way is waited for, so
    // that no `opened` runs afterwards.
    virtual void close() = 0;
};

} // namespace velmora::platform
