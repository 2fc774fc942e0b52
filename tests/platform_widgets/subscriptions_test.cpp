/*
 * Checks that listeners bound to an object with ListenWhileAlive share one Subscriptions component
 * on it and leave the event once the object is destroyed.
 */
#include "platform/widgets/subscriptions.h"

#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/backend/headless/headless_runner.h"
#include "platform/widgets/button.h"

namespace cny::widgets {
namespace {

struct Counter final : Component {
    int calls = 0;
};

struct SubscriptionsTest : ::testing::Test {
    // Members are initialized in the order they are declared, so the runner has to come before the
    // engine and the objects made from it.
    HeadlessRunner runner;
    Engine& engine = runner.engine();
    Button& button = engine.CreateObject("Button").AddComponent<Button>();
    GameObject& owner = engine.CreateObject("Owner");
    Counter& counter = owner.AddComponent<Counter>();
};

TEST_F(SubscriptionsTest, AListenerBoundToAnObjectIsCalledUntilTheObjectIsDestroyed) {
    ListenWhileAlive(owner, button.onClick, [this] { ++counter.calls; });
    // Adding 10 here and 1 above lets the sum 11 show that both listeners ran.
    ListenWhileAlive(owner, button.onClick, [this] { counter.calls += 10; });
    button.onClick.Invoke();
    EXPECT_EQ(counter.calls, 11);
    EXPECT_EQ(owner.GetComponents<Subscriptions>().size(), 1u) << "one keeper per object";

    engine.Destroy(owner);
    runner.Step();
    EXPECT_EQ(button.onClick.ListenerCount(), 0u);
    button.onClick.Invoke();  // would reach the destroyed counter
}

}  // namespace
}  // namespace cny::widgets
