#include "platform/widgets/event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace cny::widgets {
namespace {

TEST(Event, AHandlerKeepsItsOwnStateFromCallToCall) {
    Event<int> event;
    std::vector<int> seen;
    event.AddListener(
        [&seen, calls = 0](int value) mutable { seen.push_back(value * 10 + ++calls); });
    event.Invoke(1);
    event.Invoke(2);
    EXPECT_EQ(seen, (std::vector<int>{11, 22}));
}

TEST(Event, ChangesMadeByAHandlerTakeEffectFromTheNextCall) {
    Event<> event;
    std::vector<std::string> calls;
    int self = 0;
    self = event.AddListener([&] {
        calls.push_back("first");
        event.RemoveListener(self);
        event.AddListener([&] { calls.push_back("added"); });
    });
    event.AddListener([&] { calls.push_back("second"); });
    event.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    calls.clear();
    event.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"second", "added"}));
}

TEST(Event, ACopyHasHandlersOfItsOwn) {
    Event<> original;
    int total = 0;
    original.AddListener([&total, count = 0]() mutable { total = ++count; });
    original.Invoke();
    Event<> copy = original;
    copy.Invoke();
    EXPECT_EQ(total, 2);
    original.Invoke();  // the original's count was not moved on by the copy's call
    EXPECT_EQ(total, 2);
    EXPECT_EQ(copy.ListenerCount(), 1u);
}

}  // namespace
}  // namespace cny::widgets
