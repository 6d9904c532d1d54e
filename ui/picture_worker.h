#pragma once

#include "ui/picture.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace velmora::ui {

class Application;

// A picture to decode: a file, or a picture built into the program when `resourceId` is set; fitted into
// `box` (design pixels) keeping its proportions.
struct PictureRequest {
    std::string path = {};
    std::optional<int> resourceId = {};
    Size box = {};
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

// Makes the worker a window owns.
class PictureWorkers {
public:
    virtual ~PictureWorkers() = default;
    virtual std::unique_ptr<PictureWorker> make(Application& app) = 0;
};

} // namespace velmora::ui
