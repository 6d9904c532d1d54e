#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace velmora::ui {
class Window;
}

namespace velmora::windowset {

class WindowSet;

// How the window set makes its windows: one maker per window, in the order they are created. The entry
// point registers the program's windows (app/program_windows.cpp); a test may register only those it
// needs.
class WindowFactory {
public:
    using Maker = std::function<std::unique_ptr<ui::Window>(WindowSet&)>;

    template <class W> WindowFactory& add() {
        makers_.push_back(
            [](WindowSet& windows) -> std::unique_ptr<ui::Window> { return std::make_unique<W>(windows); });
        return *this;
    }

    const std::vector<Maker>& makers() const { return makers_; }

private:
    std::vector<Maker> makers_;
};

} // namespace velmora::windowset
