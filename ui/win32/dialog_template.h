#pragma once
// An in-memory dialog template for DialogBoxIndirectParamW. Places and sizes are left at zero: the
// dialog procedure lays its controls out in pixels once it knows the font.

#include <windows.h>

#include <string_view>
#include <vector>

namespace velmora::ui::win32 {

enum class ControlClass : WORD { Button = 0x0080, Static = 0x0082 };

class DialogTemplate {
public:
    DialogTemplate(DWORD style, std::wstring_view title);

    void addControl(ControlClass kind, WORD id, DWORD style, std::wstring_view text);

    // Valid until the next addControl.
    const DLGTEMPLATE* get() const { return reinterpret_cast<const DLGTEMPLATE*>(words_.data()); }

private:
    void appendWord(WORD value) { words_.push_back(value); }
    void appendDword(DWORD value);
    void appendText(std::wstring_view text);
    void alignToDword();

    // WORD elements keep every field at its natural alignment; the vector's storage starts DWORD-aligned.
    std::vector<WORD> words_;
};

} // namespace velmora::ui::win32
