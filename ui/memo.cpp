#include "ui/memo.h"

namespace velmora::ui {

Memo::Memo(Control& parent, std::string name)
    : Control(&parent, std::move(name)) {}

std::vector<std::string> Memo::split(const std::string& text) {
    std::vector<std::string> lines;
    std::string current;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(std::move(current));
            current.clear();
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            current += c;
        }
    }
    if (!current.empty())
        lines.push_back(std::move(current));
    return lines;
}

void Memo::publish() {
    std::string joined;
    for (const auto& l : lines_)
        joined += l + "\r\n";
    if (fromPeer_)
        assignTextFromPeer(std::move(joined));
    else
        Control::setText(std::move(joined));
}

void Memo::setLines(std::vector<std::string> lines) {
    lines_ = std::move(lines);
    publish();
}

void Memo::addLine(std::string line) {
    lines_.push_back(std::move(line));
    publish();
}

void Memo::setText(std::string text) {
    setLines(split(text));
}

void Memo::setScrollBars(ScrollBars s) {
    if (s == scrollBars_)
        return;
    scrollBars_ = s;
    notify(Property::Style);
}

void Memo::setReadOnly(bool on) {
    readOnly_ = on;
    notify(Property::Enabled);
}

void Memo::textEditedByPeer(const std::string& text) {
    fromPeer_ = true;
    setLines(split(text));
    fromPeer_ = false;
}

} // namespace velmora::ui
