#include "pictures/form8.h"

#include "platform/application_folder.h"
#include "platform/collect_files.h"
#include "ui/image.h"
#include "ui/window_design.h"
#include "windowset/picture_column.h"
#include "windowset/services.h"
#include "windowset/window_set.h"

namespace velmora::pictures {

TForm8::TForm8(windowset::WindowSet& windows)
    : ui::Window(windows.application(), instance)
    , windows_(windows)
    , worker_(windows.services().pictureWorkers.make(windows.application())) {
    ui::applyDesign(*this, {.caption = "Form8"});
    onCreate = [this] { FormCreate(); };
    Timer1.onTimer = [this] { Timer1Timer(); };
}

void TForm8::FormCreate() {
    FoundFiles.clear();
    const std::string folder = windows_.services().applicationFolder.path() + "bilder";
    platform::CollectFiles(windows_.services().fileSystem, folder, "*.jpg", true, FoundFiles);
    ListBox2.addItems(FoundFiles);
}

void TForm8::startSlideshow() {
    Timer1.setEnabled(true);
    decodeAhead();
}

void TForm8::pauseSlideshow() {
    Timer1.setEnabled(false);
    // A picture that arrives while the slideshow is off waits for the next step.
    stepWaiting_ = false;
}

void TForm8::decodeAhead() {
    if (ListBox2.count() == 0 || nextReady_ || decoding_)
        return;
    decoding_ = true;
    // Fitted into the column's designed box, not into the size the picture before left it at.
    const std::string& path = ListBox2.items()[static_cast<std::size_t>(PictureIndex)];
    windowset::PictureColumn& column = windows_.pictureColumn();
    worker_->decode({.path = path, .box = column.pictureBox(), .shownIn = &column.pictureColumn()},
                    [this](std::optional<ui::Picture> picture) { decoded(std::move(picture)); });
}

void TForm8::decoded(std::optional<ui::Picture> picture) {
    decoding_ = false;
    next_ = std::move(picture);
    nextReady_ = true;
    if (!stepWaiting_ || !Timer1.enabled())
        return;
    stepWaiting_ = false;
    showStep();
    Timer1.restart();
}

void TForm8::Timer1Timer() {
    // With no pictures there is nothing to show, and the launcher's picture area stays as it is.
    if (ListBox2.count() == 0)
        return;
    if (!nextReady_) {
        stepWaiting_ = true;
        decodeAhead();
        return;
    }
    showStep();
}

void TForm8::showStep() {
    ui::Image& shown = windows_.pictureColumn().pictureColumn();
    shown.setVisible(true);
    // A file that cannot be read (damaged, removed since the listing) is passed over without a message:
    // the picture before it stays.
    if (next_)
        shown.setPicture(std::move(*next_));
    next_.reset();
    nextReady_ = false;
    PictureIndex += 1;
    if (PictureIndex > ListBox2.count() - 1)
        PictureIndex = 0;
    decodeAhead();
}

} // namespace velmora::pictures
