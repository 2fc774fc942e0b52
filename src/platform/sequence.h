#pragma once
// Timed sequences: routines that run over several frames, written as C++20 coroutines.
//
//   Sequence Intro() {
//       co_await WaitForSeconds{1};        // game time: frozen while the time scale is 0
//       co_await NextFixedTick{};
//       co_await NextFrame{};
//       co_await WaitUntil{[&] { return request.Done(); }};
//       co_await Blink();                  // runs another sequence and waits for its end
//   }
//
// A sequence runs at once up to its first wait when it is started, and thereafter resumes on later
// frames. Sequences belong to the component that started them and end with it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/game_time.h"
#include "platform/std_compat.h"

namespace cny {

struct WaitForSeconds {
    double seconds;
};
struct WaitForSecondsRealtime {
    double seconds;
};
struct NextFixedTick {};
struct NextFrame {};
struct WaitUntil {
    std::function<bool()> condition;
};

using SequenceId = std::uint64_t;
class SequenceScheduler;

class [[nodiscard]] Sequence {
public:
    struct promise_type;
    using Handle = compat::coroutine_handle<promise_type>;

    Sequence() = default;
    explicit Sequence(Handle handle) : handle_(handle) {}
    Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Sequence& operator=(Sequence&& other) noexcept;
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence();

    Handle Release() { return std::exchange(handle_, {}); }

private:
    Handle handle_;
};

struct SequenceWait {
    enum class Kind { None, Frame, FixedTick, GameSeconds, RealSeconds, Until, Child };
    Kind kind = Kind::None;
    std::int64_t sinceFrame = 0;
    std::int64_t sinceFixedTick = 0;
    double until = 0;
    std::function<bool()> condition;
    SequenceId child = 0;
};

struct Sequence::promise_type {
    SequenceWait wait;
    SequenceScheduler* scheduler = nullptr;
    const void* owner = nullptr;

    Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
    compat::suspend_always initial_suspend() noexcept { return {}; }
    compat::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    compat::suspend_always await_transform(WaitForSeconds wait);
    compat::suspend_always await_transform(WaitForSecondsRealtime wait);
    compat::suspend_always await_transform(NextFixedTick);
    compat::suspend_always await_transform(NextFrame);
    compat::suspend_always await_transform(WaitUntil wait);

    struct ChildAwaiter {
        bool finished;
        bool await_ready() const noexcept { return finished; }
        void await_suspend(compat::coroutine_handle<>) const noexcept {}
        void await_resume() const noexcept {}
    };
    ChildAwaiter await_transform(Sequence child);
};

// Runs the sequences of one engine. Owners are components (or anything with a stable address).
class SequenceScheduler {
public:
    explicit SequenceScheduler(const GameTime& time) : time_(time) {}
    ~SequenceScheduler();
    SequenceScheduler(const SequenceScheduler&) = delete;
    SequenceScheduler& operator=(const SequenceScheduler&) = delete;

    // `label` names a delayed call; `endsWhenInactive` is false for delayed calls, which outlive
    // the owner's deactivation.
    SequenceId Start(const void* owner, Sequence sequence, std::string label = {},
                     bool endsWhenInactive = true);
    void Stop(SequenceId id);
    void StopAll(const void* owner);
    void StopWhenInactive(const void* owner);
    void StopLabelled(const void* owner, std::string_view label);
    bool IsRunning(SequenceId id) const;
    bool HasLabelled(const void* owner, std::string_view label) const;
    std::size_t Count() const;

    // Called by the frame loop: after each fixed tick, and once after the per-frame step.
    void ResumeAfterFixedTick();
    void ResumeAfterUpdate();

    const GameTime& time() const { return time_; }
    std::int64_t FixedTicks() const { return fixedTicks_; }

private:
    struct Entry {
        SequenceId id;
        const void* owner;
        Sequence::Handle handle;
        std::string label;
        bool endsWhenInactive;
    };
    enum class Phase { FixedTick, Frame };

    bool IsReady(const Entry& entry, Phase phase) const;
    void Resume(Entry& entry);
    void Destroy(Entry& entry);
    void RemoveFinished();
    template <typename Predicate>
    void StopWhere(Predicate predicate);

    const GameTime& time_;
    std::vector<std::unique_ptr<Entry>> entries_;
    SequenceId nextId_ = 1;
    std::int64_t fixedTicks_ = 0;
    std::vector<Entry*> running_;  // innermost last: a sequence can start another
};

}  // namespace cny
