#pragma once
// The virtual clock as a loop under test: every event happens at its exact moment.

#include "tests/support/loop_under_test.h"
#include "tests/support/model_fixture.h"
#include "ui/button.h"

namespace velmora::testing {

class VirtualLoop final : public LoopUnderTest {
public:
    ui::Application& app() override { return model_.app; }
    ui::ScriptedDialogs& dialogs() override { return model_.dialogs; }
    bool exact() const override { return true; }

    void startClock() override { origin_ = model_.clock.now(); }
    std::int64_t now() const override { return model_.clock.now() - origin_; }
    void runUntil(std::int64_t until, const std::function<bool()>&) override {
        if (until > now())
            model_.clock.advance(until - now());
    }
    void runModal(int ms) override {
        model_.app.runModal([&] { model_.clock.advance(ms); });
    }
    bool ended() const override { return model_.clock.quitRequested() && model_.app.terminated(); }

    // Without native controls both presses are the model's click.
    void postNotification(ui::Button& button) override { button.click(); }
    void postClick(ui::Button& button) override { button.click(); }

private:
    ModelFixture model_;
    std::int64_t origin_ = 0;
};

} // namespace velmora::testing
