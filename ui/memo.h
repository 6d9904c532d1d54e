#pragma once

#include "ui/control.h"
#include "ui/peer_factory.h"

#include <string>
#include <vector>

namespace velmora::ui {

enum class ScrollBars { None, Vertical, Horizontal, Both };

// A multi-line text box. Its text is its lines, each ended by CR LF, as the platform's line lists keep it.
class Memo : public Control {
public:
    Memo(Control& parent, std::string name);

    const std::vector<std::string>& lines() const { return lines_; }
    void setLines(std::vector<std::string> lines);
    void addLine(std::string line);
    void clear() { setLines({}); }
    void setText(std::string text) override;

    ScrollBars scrollBars() const { return scrollBars_; }
    void setScrollBars(ScrollBars s);
    bool readOnly() const { return readOnly_; }
    void setReadOnly(bool on);

    bool focusable() const override { return true; }
    bool wantsReturn() const override { return !readOnly_; }

    // The player edited the text in the native box; the model follows without echoing it back.
    void textEditedByPeer(const std::string& text);

protected:
    void createPeer(PeerFactory& factory) override { attachPeer(factory.makePeer(*this)); }

private:
    static std::vector<std::string> split(const std::string& text);
    void publish();

    std::vector<std::string> lines_;
    ScrollBars scrollBars_ = ScrollBars::None;
    bool readOnly_ = false;
    bool fromPeer_ = false;
};

} // namespace velmora::ui
