#include "ui/win32/dialog_template.h"

#include <limits>
#include <stdexcept>

namespace velmora::ui::win32 {

namespace {

// DLGTEMPLATE: style, extended style, then the control count.
constexpr std::size_t controlCountIndex = 4;

} // namespace

DialogTemplate::DialogTemplate(DWORD style, std::wstring_view title) {
    appendDword(style);
    appendDword(0); // extended style
    appendWord(0);  // control count, raised by addControl
    for (int coordinate = 0; coordinate < 4; ++coordinate) {
        appendWord(0);
    }
    appendWord(0); // no menu
    appendWord(0); // the predefined dialog class
    appendText(title);
}

void DialogTemplate::addControl(ControlClass kind, WORD id, DWORD style, std::wstring_view text) {
    WORD& count = words_[controlCountIndex];
    if (count == std::numeric_limits<WORD>::max()) {
        throw std::length_error("Die Meldung hat zu viele Elemente.");
    }
    ++count;
    alignToDword();
    appendDword(style);
    appendDword(0); // extended style
    for (int coordinate = 0; coordinate < 4; ++coordinate) {
        appendWord(0);
    }
    appendWord(id);
    appendWord(0xFFFF); // the class follows as a predefined atom
    appendWord(static_cast<WORD>(kind));
    appendText(text);
    appendWord(0); // no creation data
}

void DialogTemplate::appendDword(DWORD value) {
    appendWord(LOWORD(value));
    appendWord(HIWORD(value));
}

void DialogTemplate::appendText(std::wstring_view text) {
    // A NUL inside would end the string early and shift every field after it.
    for (wchar_t character : text.substr(0, text.find(L'\0'))) {
        appendWord(static_cast<WORD>(character));
    }
    appendWord(0);
}

void DialogTemplate::alignToDword() {
    if (words_.size() % 2 != 0) {
        appendWord(0);
    }
}

} // namespace velmora::ui::win32
