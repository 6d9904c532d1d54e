#pragma once
// OLE for the user-interface thread, for as long as the program runs: the embedded browser and the
// clipboard and drag-and-drop of the system's controls need it.

#include <ole2.h>

namespace velmora::platform {

class OleScope {
public:
    OleScope()
        : result_(OleInitialize(nullptr)) {}
    OleScope(const OleScope&) = delete;
    OleScope& operator=(const OleScope&) = delete;
    ~OleScope() {
        if (SUCCEEDED(result_))
            OleUninitialize();
    }

    bool initialised() const { return SUCCEEDED(result_); }
    // The system's answer, for the log when it failed.
    HRESULT result() const { return result_; }

private:
    HRESULT result_;
};

} // namespace velmora::platform
