/*
 * Queues requests in one list shared by the workers and decodes them on the calling thread. A
 * worker's handBack_ takes the callback and gives an id; finish decodes and posts the picture with
 * that id, which ties the result to its callback.
 */
#include "ui/fake/fake_picture_workers.h"

#include "ui/picture_hand_back.h"
#include "ui/threaded_picture_worker.h"

namespace velmora::ui {

class FakePictureWorkers::Worker final : public PictureWorker {
public:
    Worker(FakePictureWorkers& owner, Application& app)
        : owner_(owner)
        , handBack_(app) {
        ++owner_.alive_;
    }
    ~Worker() override {
        cancel();
        --owner_.alive_;
    }

    void decode(PictureRequest request, Done done) override {
        const std::uint64_t id = handBack_.add(madeForScreen(request, std::move(done)));
        owner_.requests_.push_back({this, id, std::move(request)});
        // With holding off the queue was empty, so the oldest request is this one.
        if (!owner_.holding_)
            owner_.finishOldest();
    }
    // Drops both halves, callbacks and queued requests; the destructor relies on it so that no
    // entry points to a dead worker.
    void cancel() override {
        handBack_.clear();
        std::erase_if(owner_.requests_, [this](const Held& held) { return held.worker == this; });
    }
    PictureHandBack& handBack() { return handBack_; }

private:
    FakePictureWorkers& owner_;
    PictureHandBack handBack_;
};

std::unique_ptr<PictureWorker> FakePictureWorkers::make(Application& app) {
    return std::make_unique<Worker>(*this, app);
}

void FakePictureWorkers::hold(bool on) {
    holding_ = on;
    if (!on)
        while (finishOldest()) {
        }
}

bool FakePictureWorkers::finishOldest() {
    if (requests_.empty())
        return false;
    const Held held = std::move(requests_.front());
    requests_.erase(requests_.begin());
    finish(held);
    return true;
}

void FakePictureWorkers::finish(const Held& held) {
    PictureHandBack& handBack = held.worker->handBack();
    handBack.post(held.id, decodeRequest(files_, held.request, handBack.log(), "kein Decoder"));
}

} // namespace velmora::ui
