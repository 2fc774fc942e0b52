/*
 * Checks that the fullscreen choice passes through to the engine's window service: choosing sends
 * a request, while reading asks the window for its present state instead of remembering the
 * request. One test provides a recording fake as the service; the other provides none and expects
 * harmless answers.
 */
#include "shell/fullscreen_choice.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/engine.h"
#include "platform/window_service.h"
#include "support/temp_folder.h"

namespace {

// A window that records what it was asked; `refuses` keeps it as it is, as a desktop may.
class FakeWindow final : public cny::WindowService {
public:
    bool fullscreen = false;
    bool refuses = false;
    std::vector<bool> requests;

    bool Fullscreen() const override { return fullscreen; }
    void SetFullscreen(bool fill) override {
        requests.push_back(fill);
        if (!refuses) {
            fullscreen = fill;
        }
    }
};

class FullscreenChoiceTest : public ::testing::Test {
protected:
    cny::testing::TempFolder data;
    // Declared after the folder because its options take the folder's path, and members are built
    // in declaration order.
    cny::Engine engine{cny::EngineOptions{data.path(), nullptr, 1u}};
};

TEST_F(FullscreenChoiceTest, TheChoiceReachesTheWindowAndReadsItsState) {
    auto& window = engine.services().Provide<cny::WindowService>(std::make_unique<FakeWindow>());
    auto& fake = static_cast<FakeWindow&>(window);
    EXPECT_TRUE(FullscreenAvailable(engine));
    EXPECT_FALSE(IsFullscreen(engine));
    ChooseFullscreen(engine, true);
    EXPECT_EQ(fake.requests, std::vector<bool>{true});
    EXPECT_TRUE(IsFullscreen(engine));
    // Changes the window without a request, so an answer remembered from the choice above would
    // still read true.
    fake.fullscreen = false;  // F11
    EXPECT_FALSE(IsFullscreen(engine));
    fake.refuses = true;
    ChooseFullscreen(engine, true);
    EXPECT_FALSE(IsFullscreen(engine)) << "what the window is, not what was asked";
}

TEST_F(FullscreenChoiceTest, WithoutAWindowServiceItIsUnavailableAndDoesNothing) {
    EXPECT_FALSE(FullscreenAvailable(engine));
    ChooseFullscreen(engine, true);
    EXPECT_FALSE(IsFullscreen(engine));
}

}  // namespace
