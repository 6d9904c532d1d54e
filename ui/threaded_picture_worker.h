#pragma once

#include "ui/picture_files.h"
#include "ui/picture_hand_back.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace velmora::ui {

// A worker with one thread of its own, which opens its picture files on that thread (where a system
// decoder needs its own set-up) and decodes the requests one after another, oldest first.
class ThreadedPictureWorker final : public PictureWorker {
public:
    using OpenFiles = std::function<std::unique_ptr<PictureFiles>()>;
    ThreadedPictureWorker(Application& app, OpenFiles openOnWorker);
    ThreadedPictureWorker(const ThreadedPictureWorker&) = delete;
    ThreadedPictureWorker& operator=(const ThreadedPictureWorker&) = delete;
    ~ThreadedPictureWorker() override;

    void decode(PictureRequest request, Done done) override;
    void cancel() override;

private:
    struct Job {
        std::uint64_t id;
        PictureRequest request;
    };

    void work(const OpenFiles& open);

    PictureHandBack handBack_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    bool stopping_ = false;
    std::thread thread_;
};

// The picture a request names, as `files` decodes it; none where it cannot (an exception included: no
// memory left for a huge picture).
std::optional<Picture> decodeRequest(PictureFiles& files, const PictureRequest& request);

} // namespace velmora::ui
