#pragma once
// A media player whose files, lengths and end of playback the test controls.

#include "platform/media_player.h"

#include <map>
#include <utility>

namespace velmora::platform {

class FakeMediaPlayer final : public MediaPlayer {
public:
    // A file that opens, by its full path, with its length if the device can tell it.
    void add(const std::string& file, std::optional<int> lengthMs) { files_[file] = lengthMs; }

    // A file that is there but that the device cannot open, with the device's text.
    void addUnplayable(const std::string& file, std::string reason) { unplayable_[file] = std::move(reason); }

    // Opens at once, on the caller's thread, or, with `opensLater`, when the test says.
    void open(const std::string& path, Opened opened) override {
        opening_ = [this, path, opened = std::move(opened)] { opened(openNow(path)); };
        if (!opensLater)
            finishOpening();
    }
    void finishOpening() {
        if (auto opening = std::exchange(opening_, nullptr))
            opening();
    }
    std::optional<VideoOpenFailure> openNow(const std::string& path) {
        opened_ = false;
        if (const auto bad = unplayable_.find(path); bad != unplayable_.end())
            return VideoOpenFailure{.missing = false, .reason = bad->second};
        const auto found = files_.find(path);
        if (found == files_.end())
            return VideoOpenFailure{.missing = true, .reason = {}};
        opened_ = true;
        length_ = found->second;
        return std::nullopt;
    }
    std::optional<int> lengthMs() const override { return opened_ ? length_ : std::nullopt; }
    bool play(void* /*display*/, int width, int height, std::function<void()> ended) override {
        if (!opened_ || refusesToPlay)
            return false;
        ++plays_;
        area_ = {width, height};
        ended_ = std::move(ended);
        return true;
    }
    // An opening still held back is dropped: its result never arrives.
    void close() override {
        opening_ = nullptr;
        opened_ = false;
        ended_ = nullptr;
        ++closes_;
    }

    // The playback ends by itself: the player reports it.
    void finish() {
        if (auto ended = std::exchange(ended_, nullptr))
            ended();
    }
    bool playing() const { return static_cast<bool>(ended_); }
    bool opensLater = false;
    int plays() const { return plays_; }
    int closes() const { return closes_; }
    struct Area {
        int width = 0;
        int height = 0;
    };
    Area area() const { return area_; }
    bool refusesToPlay = false;

private:
    std::map<std::string, std::optional<int>> files_;
    std::map<std::string, std::string> unplayable_;
    bool opened_ = false;
    std::optional<int> length_;
    Area area_;
    std::function<void()> ended_;
    std::function<void()> opening_;
    int plays_ = 0;
    int closes_ = 0;
};

} // namespace velmora::platform
