#pragma once
// Picture workers for tests, without threads: a request is decoded by the test's picture files on the
// window thread when the test finishes it, or at once unless the test holds the requests. Either way the
// picture comes back as work posted to the loop, as from a real worker.

#include "ui/picture_files.h"
#include "ui/picture_worker.h"

#include <cstddef>
#include <vector>

namespace velmora::ui {

class FakePictureWorkers : public PictureWorkers {
public:
    std::unique_ptr<PictureWorker> make(Application& app) override;

    // The files the workers decode; set before the first request.
    void decodeWith(PictureFiles& files) { files_ = &files; }
    // Held requests wait for finishOldest; switching holding off finishes the waiting ones.
    void hold(bool on);
    // Decodes the oldest request still waiting and posts its picture; false when none waits.
    bool finishOldest();
    std::size_t waiting() const { return requests_.size(); }
    // The workers that have not been destroyed.
    int alive() const { return alive_; }

private:
    class Worker;
    struct Held {
        Worker* worker;
        std::uint64_t id;
        PictureRequest request;
    };
    void finish(const Held& held);

    PictureFiles* files_ = nullptr;
    bool holding_ = false;
    int alive_ = 0;
    std::vector<Held> requests_;
};

} // namespace velmora::ui
