/*
 * Checks that the caption's active state follows the button's interactable flag in both
 * directions, one frame after each change. The button and caption are created before the component
 * that is given both.
 */
#include "shell/lock_caption.h"

#include <gtest/gtest.h>

#include "platform/backend/headless/headless_runner.h"
#include "platform/engine.h"
#include "platform/widgets/button.h"
#include "support/temp_folder.h"

namespace {

TEST(LockCaption, IsShownExactlyWhileItsButtonIsLocked) {
    cny::testing::TempFolder data;
    cny::HeadlessRunner runner{cny::HeadlessOptions{data.path()}};
    cny::widgets::Button* button = nullptr;
    cny::GameObject* caption = nullptr;
    runner.BuildScene("Menu", [&](cny::Engine& engine) {
        cny::GameObject& object = engine.CreateObject("Button2");
        button = &object.AddComponent<cny::widgets::Button>();
        button->SetInteractable(false);
        caption = &engine.CreateObject("LockCaption", &object);
        // Starts hidden although the button is locked, the opposite of what the first check
        // expects, so that check passes only if the component itself shows the caption.
        caption->SetActive(false);
        object.AddComponent<LockCaption>(
            LockCaption::Parts{.button = *button, .caption = *caption});
    });
    runner.Step();
    EXPECT_TRUE(caption->activeSelf()) << "a locked button shows its condition";
    button->SetInteractable(true);
    runner.Step();
    EXPECT_FALSE(caption->activeSelf());
    button->SetInteractable(false);
    runner.Step();
    EXPECT_TRUE(caption->activeSelf());
}

}  // namespace
