#pragma once
// Plays a video file into a window of the program and reports the end of the playback.

#include <functional>
#include <optional>
#include <string>

namespace velmora::platform {

class MediaPlayer {
public:
    virtual ~MediaPlayer() = default;
    // Opens the file (a relative name is looked for in the current folder) with the device its type
    // asks for, closing whatever was open. Returns the system's German or English error text on failure.
    virtual std::optional<std::string> open(const std::string& file) = 0;
    // The opened video's length in milliseconds, when the device can tell it.
    virtual std::optional<int> lengthMs() const = 0;
    // Starts the opened video in the given system window (an HWND on Windows), filling `width` × `height`
    // at its top-left corner. `ended` runs once when the playback ends by itself; returns whether it began.
    virtual bool play(void* display, int width, int height, std::function<void()> ended) = 0;
    // Stops and closes the video; its end is not reported then.
    virtual void close() = 0;
};

} // namespace velmora::platform
