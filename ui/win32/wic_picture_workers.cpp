#include "ui/win32/wic_picture_workers.h"

#include "ui/application.h"
#include "ui/threaded_picture_worker.h"
#include "ui/win32/wic_picture_files.h"

#include <objbase.h>

#include <stdexcept>

namespace velmora::ui::win32 {

namespace {

// COM for the worker's thread, for as long as its decoder lives.
class ComScope {
public:
    ComScope()
        : result_(CoInitializeEx(nullptr, COINIT_MULTITHREADED)) {
        if (FAILED(result_))
            throw std::runtime_error("COM konnte für das Lesen der Bilder nicht gestartet werden.");
    }
    ComScope(const ComScope&) = delete;
    ComScope& operator=(const ComScope&) = delete;
    ~ComScope() { CoUninitialize(); }

private:
    HRESULT result_;
};

// The decoder of one worker thread: COM first, released last.
class WorkerPictureFiles final : public PictureFiles {
public:
    explicit WorkerPictureFiles(DiagnosticLog& log)
        : wic_(log) {}
    std::optional<Picture> load(const std::string& path, Size box) override { return wic_.load(path, box); }
    std::optional<Picture> loadEmbedded(int resourceId, Size box) override {
        return wic_.loadEmbedded(resourceId, box);
    }

private:
    ComScope com_;
    WicPictureFiles wic_;
};

} // namespace

std::unique_ptr<PictureWorker> WicPictureWorkers::make(Application& app) {
    return std::make_unique<ThreadedPictureWorker>(
        app, [&log = app.log()] { return std::make_unique<WorkerPictureFiles>(log); });
}

} // namespace velmora::ui::win32
