#pragma once

#include "ui/list_box.h"
#include "ui/picture_worker.h"
#include "ui/timer.h"
#include "ui/window.h"
#include "windowset/slideshow.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora::windowset {
class WindowSet;
}

namespace velmora::pictures {

// The slideshow's source, never shown itself: it lists the pictures of "bilder" once and shows one of
// them every two seconds in the launcher's Image1, starting again with the first after the last. The next
// picture is decoded by a worker while the current one is on screen; one that is not ready when its step
// is due is shown as soon as it is, and the next interval counts from then.
class TForm8 : public ui::Window, public windowset::Slideshow {
public:
    // The name the window set knows it by.
    static constexpr const char* instance = "Form8";

    explicit TForm8(windowset::WindowSet& windows);

    ui::ListBox ListBox2{*this, "ListBox2"};
    ui::Timer Timer1{*this, "Timer1", 2000, false};

    void startSlideshow() override;
    void pauseSlideshow() override;

    // The item of ListBox2 the next step shows. Switching Timer1 off and on keeps it.
    int PictureIndex = 0;

    void FormCreate();
    void Timer1Timer();

private:
    // Asks the worker for the picture at PictureIndex unless it is decoded or being decoded.
    void decodeAhead();
    void decoded(std::optional<ui::Picture> picture);
    void showStep();

    windowset::WindowSet& windows_;
    std::vector<std::string> FoundFiles;
    std::unique_ptr<ui::PictureWorker> worker_;
    // The picture for the next step once decoded; a file that cannot be read leaves it empty.
    std::optional<ui::Picture> next_;
    bool nextReady_ = false;
    bool decoding_ = false;
    // The step fell due before its picture was ready.
    bool stepWaiting_ = false;
};

} // namespace velmora::pictures
