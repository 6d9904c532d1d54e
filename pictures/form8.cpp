#include "pictures/form8.h"

#include "platform/application_folder.h"
#include "platform/collect_files.h"
#include "ui/image.h"
#include "ui/picture_files.h"
#include "ui/window_design.h"
#include "windowset/picture_column.h"
#include "windowset/window_set.h"

namespace velmora::pictures {

TForm8::TForm8(windowset::WindowSet& windows)
    : ui::Window(windows.application(), "Form8")
    , windows_(windows) {
    ui::applyDesign(*this, {.caption = "Form8"});
    onCreate = [this] { FormCreate(); };
    Timer1.onTimer = [this] { Timer1Timer(); };
}

void TForm8::FormCreate() {
    FoundFiles.clear();
    const std::string folder = windows_.services().applicationFolder.path() + "bilder";
    platform::CollectFiles(windows_.services().fileSystem, folder, "*.jpg", true, FoundFiles);
    for (const std::string& path : FoundFiles)
        ListBox2.addItem(path);
}

void TForm8::Timer1Timer() {
    // With no pictures there is nothing to show, and the launcher's picture area stays as it is.
    if (ListBox2.count() == 0)
        return;
    ui::Image& shown = windows_.pictureColumn().pictureColumn();
    shown.setVisible(true);
    // Decoded at the size the column shows, so that a large photo does not hold up the animations. A
    // file that cannot be read (damaged, removed since the listing) is passed over without a message
    // every two seconds: the picture before it stays.
    const std::string& path = ListBox2.items()[static_cast<std::size_t>(PictureIndex)];
    if (auto picture = windows_.services().pictureFiles.load(path, {shown.width(), shown.height()}))
        shown.setPicture(std::move(*picture));
    PictureIndex += 1;
    if (PictureIndex > ListBox2.count() - 1)
        PictureIndex = 0;
}

} // namespace velmora::pictures
