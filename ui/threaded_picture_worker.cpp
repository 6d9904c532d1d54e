/*
 * Decodes pictures on one thread of its own and returns the results to the window thread by way of
 * handBack_. decode registers the done under an id and queues a job with that id; work takes the
 * oldest job, runs decodeRequest on it and posts the result under the same id. mutex_ guards jobs_
 * and stopping_, which both threads use.
 */
#include "ui/threaded_picture_worker.h"

#include "ui/diagnostic_log.h"

#include <exception>
#include <string>

namespace velmora::ui {

namespace {

std::optional<Picture> passOver(DiagnosticLog& log, const PictureRequest& request,
                                const std::string& reason) {
    log.write(
        "Bild übergangen: " +
        (request.resourceId ? "eingebautes Bild " + std::to_string(*request.resourceId) : request.path) +
        ": " + reason);
    return std::nullopt;
}

} // namespace

std::optional<Picture> decodeRequest(PictureFiles* files, const PictureRequest& request, DiagnosticLog& log,
                                     const std::string& noDecoder) {
    if (files == nullptr)
        return passOver(log, request, noDecoder);
    try {
        return request.resourceId ? files->loadEmbedded(*request.resourceId, request.box)
                                  : files->load(request.path, request.box);
    } catch (const std::exception& e) {
        return passOver(log, request, e.what());
    }
}

ThreadedPictureWorker::ThreadedPictureWorker(Application& app, OpenFiles openOnWorker)
    : handBack_(app)
    , thread_([this, open = std::move(openOnWorker)] { work(open); }) {}

ThreadedPictureWorker::~ThreadedPictureWorker() {
    cancel();
    {
        const std::lock_guard lock(mutex_);
        // Set under the lock, so that the worker cannot miss it between testing its condition and
        // going to sleep.
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void ThreadedPictureWorker::decode(PictureRequest request, Done done) {
    // The done is registered before the job is queued, so the worker cannot finish an id that is
    // still unknown. madeForScreen also has to change the box before the request is moved into the
    // queue.
    const std::uint64_t id = handBack_.add(madeForScreen(request, std::move(done)));
    {
        const std::lock_guard lock(mutex_);
        jobs_.push_back({id, std::move(request)});
    }
    wake_.notify_one();
}

void ThreadedPictureWorker::cancel() {
    // A running decode is not interrupted; forgetting its done is what keeps its result from being
    // delivered.
    handBack_.clear();
    const std::lock_guard lock(mutex_);
    jobs_.clear();
}

void ThreadedPictureWorker::work(const OpenFiles& open) {
    std::unique_ptr<PictureFiles> files;
    // Without a decoder every picture is one that cannot be read, which the windows pass over.
    std::string noDecoder = "kein Decoder";
    try {
        files = open();
    } catch (const std::exception& e) {
        noDecoder += " (" + std::string(e.what()) + ")";
    }
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (stopping_)
                return;
            // Moved out so that the lock is free during the decode and the window thread need not
            // wait for it.
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        handBack_.post(job.id, decodeRequest(files.get(), job.request, handBack_.log(), noDecoder));
    }
}

} // namespace velmora::ui
