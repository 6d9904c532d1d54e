#pragma once

#include "ui/picture.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace velmora::ui {

class Application;
class Image;

// A picture to decode: a file, or a picture built into the program when `resourceId` is set; fitted into
// `box` (design pixels) keeping its proportions. With `shownIn`, the image that will show it, it is
// decoded at that image's screen pixels, so that it is shown pixel for pixel at any dpi.
struct PictureRequest {
    std::string path = {};
    std::optional<int> resourceId = {};
    Size box = {};
    const Image* shownIn = nullptr;
};

// Decodes pictures away from the window thread, for one window as long as it lives. Each finished picture
// (none when the file cannot be read) is handed to its `done` on the window thread, between handlers.
class PictureWorker {
public:
    using Done = std::function<void(std::optional<Picture>)>;
    // Drops what is still waiting and waits for a decode that is running: no `done` runs afterwards.
    virtual ~PictureWorker() = default;
    virtual void decode(PictureRequest request, Done done) = 0;
    // Drops every request made so far: none of their `done` runs any more.
    virtual void cancel() = 0;
};

// Readies a request on the window thread, before a worker takes it: its box becomes the screen's pixels of
// the image that shows it, and the `done` returned tells each picture the design size it covers there.
PictureWorker::Done madeForScreen(PictureRequest& request, PictureWorker::Done done);

// Makes the worker a window owns.
class PictureWorkers {
public:
    virtual ~PictureWorkers() = default;
    virtual std::unique_ptr<PictureWorker> make(Application& app) = 0;
};

} // namespace velmora::ui
