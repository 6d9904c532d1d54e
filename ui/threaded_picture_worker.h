#pragma once

#include "ui/picture_files.h"
#include "ui/picture_hand_back.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace velmora::ui {

class DiagnosticLog;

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
// memory left for a huge picture), or where there is no decoder (`files` null, for `noDecoder`). A
// picture passed over for an exception or for want of a decoder is told to `log` with the reason.
std::optional<Picture> decodeRequest(PictureFiles* files, const PictureRequest& request, DiagnosticLog& log,
                                     const std::string& noDecoder = {});

} // namespace velmora::ui
