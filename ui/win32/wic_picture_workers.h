#pragma once
// Picture workers that decode through the Windows Imaging Component, each on a thread of its own with COM
// initialised there.

#include "ui/picture_worker.h"

namespace velmora::ui::win32 {

class WicPictureWorkers final : public PictureWorkers {
public:
    std::unique_ptr<PictureWorker> make(Application& app) override;
};

} // namespace velmora::ui::win32
