#include "ui/picture_hand_back.h"

#include "ui/application.h"

namespace velmora::ui {

std::uint64_t PictureHandBack::add(PictureWorker::Done done) {
    waiting_->emplace(++lastId_, std::move(done));
    return lastId_;
}

void PictureHandBack::post(std::uint64_t id, std::optional<Picture> picture) {
    auto result = std::make_shared<std::optional<Picture>>(std::move(picture));
    app_.post([waiting = waiting_, id, result] {
        const auto found = waiting->find(id);
        if (found == waiting->end())
            return; // cancelled meanwhile
        const PictureWorker::Done done = std::move(found->second);
        waiting->erase(found);
        done(std::move(*result));
    });
}

DiagnosticLog& PictureHandBack::log() const {
    return app_.log();
}

} // namespace velmora::ui
