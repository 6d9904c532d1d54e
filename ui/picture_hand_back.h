#pragma once

#include "ui/picture_worker.h"

#include <cstdint>
#include <map>
#include <memory>

namespace velmora::ui {

class DiagnosticLog;

// The handlers of a worker's requests until their pictures are handed back on the window thread. The map
// is touched on the window thread only; work posted to it keeps it alive, so a picture that arrives after
// its worker has gone finds no handler and is dropped.
class PictureHandBack {
public:
    explicit PictureHandBack(Application& app)
        : app_(app) {}

    // Window thread: the request's number.
    std::uint64_t add(PictureWorker::Done done);
    // Window thread: no handler added so far runs any more.
    void clear() { waiting_->clear(); }
    // Any thread: the request's handler gets the picture on the window thread, unless cleared before.
    void post(std::uint64_t id, std::optional<Picture> picture);
    // Any thread: where a picture passed over is told.
    DiagnosticLog& log() const;

private:
    using Waiting = std::map<std::uint64_t, PictureWorker::Done>;
    Application& app_;
    const std::shared_ptr<Waiting> waiting_ = std::make_shared<Waiting>();
    std::uint64_t lastId_ = 0;
};

} // namespace velmora::ui
