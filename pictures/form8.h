#pragma once

#include "ui/list_box.h"
#include "ui/timer.h"
#include "ui/window.h"
#include "windowset/slideshow.h"

#include <string>
#include <vector>

namespace velmora::windowset {
class WindowSet;
}

namespace velmora::pictures {

// The slideshow's source, never shown itself: it lists the pictures of "bilder" once and shows one of
// them every two seconds in the launcher's Image1, starting again with the first after the last.
class TForm8 : public ui::Window, public windowset::Slideshow {
public:
    explicit TForm8(windowset::WindowSet& windows);

    ui::ListBox ListBox2{*this, "ListBox2"};
    ui::Timer Timer1{*this, "Timer1", 2000, false};

    void startSlideshow() override { Timer1.setEnabled(true); }
    void pauseSlideshow() override { Timer1.setEnabled(false); }

    // The item of ListBox2 the next step shows. Switching Timer1 off and on keeps it.
    int PictureIndex = 0;

    void FormCreate();
    void Timer1Timer();

private:
    windowset::WindowSet& windows_;
    std::vector<std::string> FoundFiles;
};

} // namespace velmora::pictures
