#pragma once
// Selects a GDI object into a device context and puts the previous one back on scope exit, so that the
// object can be deleted afterwards.

#include <windows.h>

namespace velmora::ui::win32 {

class SelectedObject {
public:
    SelectedObject(HDC dc, HGDIOBJ object)
        : dc_(dc)
        , previous_(SelectObject(dc, object)) {}
    SelectedObject(const SelectedObject&) = delete;
    SelectedObject& operator=(const SelectedObject&) = delete;
    ~SelectedObject() {
        if (previous_)
            SelectObject(dc_, previous_);
    }

private:
    HDC dc_;
    HGDIOBJ previous_;
};

} // namespace velmora::ui::win32
