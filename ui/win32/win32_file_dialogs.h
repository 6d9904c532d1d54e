#pragma once
// The system's file-open dialog (the Explorer-style common dialog), task-modal like the message boxes.
// A hook reports each change of the selection while it is open.

#include "ui/file_dialogs.h"

namespace velmora::ui::win32 {

class Win32FileDialogs final : public FileDialogs {
public:
    std::optional<std::string>
    openFile(const OpenFileRequest& request,
             const std::function<void(const std::string&)>& selectionChanged) override;
};

} // namespace velmora::ui::win32
