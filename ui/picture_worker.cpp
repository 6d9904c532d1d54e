#include "ui/picture_worker.h"

#include "ui/image.h"

namespace velmora::ui {

PictureWorker::Done madeForScreen(PictureRequest& request, PictureWorker::Done done) {
    const Image* image = request.shownIn;
    if (!image)
        return done;
    request.box = image->screenPixels(request.box);
    // The image belongs to a window of the set, which outlives every worker and what it hands back.
    return [image, done = std::move(done)](std::optional<Picture> picture) {
        if (picture)
            picture->setShownSize(image->designPixels(picture->size()));
        done(std::move(picture));
    };
}

} // namespace velmora::ui
