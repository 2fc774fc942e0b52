/*
 * Checks how Event keeps and calls its handlers: with state of their own, while the list changes
 * during a call, in copies, and when a ScopedConnection owns the subscription. AddListener gives
 * an id for RemoveListener, while Connect gives a connection that ends the subscription when it is
 * destroyed, overwritten or disconnected. The handlers write to local variables, so the order and
 * number of calls can be compared after Invoke.
 */
#include "platform/widgets/event.h"

#include <gtest/gtest.h>

#include <memory>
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
    // Gives 2 * 10 + 2, as the counter moved on inside the stored handler; calling a fresh copy
    // each time would give 21.
    event.Invoke(2);
    EXPECT_EQ(seen, (std::vector<int>{11, 22}));
}

TEST(Event, ChangesMadeByAHandlerTakeEffectFromTheNextCall) {
    Event<> event;
    std::vector<std::string> calls;
    int self = 0;
    self = event.AddListener([&] {
        calls.push_back("first");
        // self is captured by reference because the id is known only once AddListener has
        // returned; it is set by the time the handler runs.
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
    // The copy takes over the count of 1 reached so far, so its own call makes 2.
    Event<> copy = original;
    copy.Invoke();
    EXPECT_EQ(total, 2);
    original.Invoke();  // the original's count was not moved on by the copy's call
    EXPECT_EQ(total, 2);
    EXPECT_EQ(copy.ListenerCount(), 1u);
}

// A component-like listener that keeps its connection, as the game's components do.
struct Listener {
    // The handler holds this, so a Listener has to stay at one address while connected; the tests
    // keep it in a unique_ptr.
    Listener(Event<int>& event, std::vector<int>& seen)
        : connection(event.Connect([this, &seen](int value) { seen.push_back(value + offset); })) {}
    int offset = 100;
    // Declared last, so it is destroyed first and the handler ends before offset goes.
    ScopedConnection connection;
};

TEST(Event, AListenerDestroyedBeforeTheEventFiresIsNotCalled) {
    Event<int> event;
    std::vector<int> seen;
    auto listener = std::make_unique<Listener>(event, seen);
    event.Invoke(1);
    listener.reset();
    event.Invoke(2);
    EXPECT_EQ(seen, (std::vector<int>{101}));
    EXPECT_EQ(event.ListenerCount(), 0u);
}

TEST(Event, AListenerDestroyedByAnEarlierHandlerOfTheSameCallIsNotCalled) {
    Event<int> event;
    std::vector<int> seen;
    std::unique_ptr<Listener> listener;
    // Connected before the listener exists, so it runs first; the reference lets it find the
    // listener at call time.
    ScopedConnection destroyer = event.Connect([&listener](int) { listener.reset(); });
    listener = std::make_unique<Listener>(event, seen);
    event.Invoke(1);
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(event.ListenerCount(), 1u);
}

TEST(Event, AHandlerThatEndsItsOwnConnectionWhileRunningFinishesAndIsNotCalledAgain) {
    Event<> event;
    std::vector<std::string> calls;
    ScopedConnection self;
    self = event.Connect([&self, &calls, word = std::string("after")] {
        // This must not free the running handler, or word would be gone on the next line.
        self.Disconnect();
        calls.push_back(word);  // its own state is still there
    });
    ScopedConnection other = event.Connect([&calls] { calls.push_back("other"); });
    event.Invoke();
    event.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"after", "other", "other"}));
    EXPECT_FALSE(self.Connected());
    EXPECT_TRUE(other.Connected());
}

TEST(Event, AConnectionMovesToItsNewOwnerAndEndsOnlyOnce) {
    Event<> event;
    int calls = 0;
    ScopedConnection first = event.Connect([&calls] { ++calls; });
    ScopedConnection moved = std::move(first);
    first = ScopedConnection();  // the moved-from connection ends nothing
    event.Invoke();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(moved.Connected());

    ScopedConnection replacement = event.Connect([&calls] { calls += 10; });
    moved = std::move(replacement);  // the old subscription ends, the new one carries on
    // Adds 10 only; if the overwritten subscription had lived on, the total would be 12.
    event.Invoke();
    EXPECT_EQ(calls, 11);
    EXPECT_EQ(event.ListenerCount(), 1u);
}

TEST(Event, AConnectionMayOutliveItsEvent) {
    auto event = std::make_unique<Event<>>();
    ScopedConnection connection = event->Connect([] {});
    EXPECT_TRUE(connection.Connected());
    event.reset();
    // The connection notices that its event is gone, and disconnecting after that does nothing.
    EXPECT_FALSE(connection.Connected());
    connection.Disconnect();
}

TEST(Event, AnEndedConnectionEndsTheHandlerInCopiesOfTheEventToo) {
    Event<> original;
    int calls = 0;
    ScopedConnection connection = original.Connect([&calls] { ++calls; });
    const int kept = original.AddListener([&calls] { calls += 10; });
    Event<> copy = original;
    connection.Disconnect();
    copy.Invoke();
    original.Invoke();
    EXPECT_EQ(calls, 20) << "only the listener without a connection is left in both";
    copy.RemoveListener(kept);
    original.Invoke();
    EXPECT_EQ(calls, 30) << "a listener removed from the copy stays in the original";
}

}  // namespace
}  // namespace cny::widgets
