/*
 * Runs coroutines in steps across frames and fixed ticks. Start takes over the coroutine frame and
 * runs it to its first wait; each co_await passes through await_transform, which records in the
 * promise what to wait for. The two resume passes, called by the frame loop, test those records
 * and continue the sequences that are ready. Stopping marks an entry by clearing its owner, and
 * entries without a handle are swept out later, so positions hold while a pass walks the list.
 */
#include "platform/sequence.h"

#include <algorithm>
#include <exception>

#include "platform/log.h"

namespace cny {

Sequence& Sequence::operator=(Sequence&& other) noexcept {
    if (this != &other) {
        // The frame already held must be freed before its handle is overwritten, or it would leak.
        if (handle_) {
            handle_.destroy();
        }
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Sequence::~Sequence() {
    if (handle_) {
        handle_.destroy();
    }
}

// The error ends only this sequence: after logging, the coroutine reaches its final suspension and
// counts as done, so a parent waiting for it carries on.
void Sequence::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& error) {
        Log::Error("A timed sequence ended by an error: {0}", error.what());
    } catch (...) {
        Log::Error("A timed sequence ended by an unknown error.");
    }
}

namespace {

// Notes the current frame and tick, which IsReady compares with later ones so that a wait cannot
// end in the step that began it.
SequenceWait WaitFrom(const SequenceScheduler& scheduler, SequenceWait::Kind kind) {
    SequenceWait wait;
    wait.kind = kind;
    wait.sinceFrame = scheduler.time().frameCount;
    wait.sinceFixedTick = scheduler.FixedTicks();
    return wait;
}

}  // namespace

compat::suspend_always Sequence::promise_type::await_transform(WaitForSeconds request) {
    wait = WaitFrom(*scheduler, SequenceWait::Kind::GameSeconds);
    // The deadline is absolute: 2 seconds asked for at time 5.0 gives 7.0, and the sequence
    // resumes in the first frame pass at or past it.
    wait.until = scheduler->time().time + request.seconds;
    return {};
}

compat::suspend_always Sequence::promise_type::await_transform(WaitForSecondsRealtime request) {
    wait = WaitFrom(*scheduler, SequenceWait::Kind::RealSeconds);
    wait.until = scheduler->time().realtimeSinceStartup + request.seconds;
    return {};
}

compat::suspend_always Sequence::promise_type::await_transform(NextFixedTick) {
    wait = WaitFrom(*scheduler, SequenceWait::Kind::FixedTick);
    return {};
}

compat::suspend_always Sequence::promise_type::await_transform(NextFrame) {
    wait = WaitFrom(*scheduler, SequenceWait::Kind::Frame);
    return {};
}

compat::suspend_always Sequence::promise_type::await_transform(WaitUntil request) {
    wait = WaitFrom(*scheduler, SequenceWait::Kind::Until);
    wait.condition = std::move(request.condition);
    return {};
}

Sequence::promise_type::ChildAwaiter Sequence::promise_type::await_transform(Sequence child) {
    // The child gets the same owner, so StopAll ends both. It runs to its first wait inside Start;
    // if it is already over, the parent continues without suspending.
    SequenceId id = scheduler->Start(owner, std::move(child));
    if (!scheduler->IsRunning(id)) {
        return {true};
    }
    wait = WaitFrom(*scheduler, SequenceWait::Kind::Child);
    wait.child = id;
    return {false};
}

SequenceScheduler::~SequenceScheduler() {
    for (auto& entry : entries_) {
        Destroy(*entry);
    }
}

// Returns 0 for an empty sequence; real ids start at 1. The owner must not be null, since a null
// owner marks a stopped entry, which the next sweep frees.
SequenceId SequenceScheduler::Start(const void* owner, Sequence sequence, std::string label,
                                    bool endsWhenInactive) {
    // Released so that the Sequence's destructor does not destroy the frame the entry now holds.
    Sequence::Handle handle = sequence.Release();
    if (!handle) {
        return 0;
    }
    // Set before the first resume, because await_transform reads both fields.
    handle.promise().scheduler = this;
    handle.promise().owner = owner;
    const SequenceId id = nextId_++;
    entries_.push_back(
        std::make_unique<Entry>(Entry{id, owner, handle, std::move(label), endsWhenInactive}));
    Resume(*entries_.back());
    return id;
}

void SequenceScheduler::Resume(Entry& entry) {
    // A stack, because the resumed code may start another sequence, and Destroy must recognise
    // every one still executing.
    running_.push_back(&entry);
    // Drops the old wait, including whatever its condition captured, before the code records a new
    // one.
    entry.handle.promise().wait = {};
    entry.handle.resume();
    running_.pop_back();
    if (entry.handle && entry.handle.done()) {
        Destroy(entry);
    }
}

// A sequence that is running right now cannot be freed under its own feet; it is only detached
// here and freed once it suspends.
void SequenceScheduler::Destroy(Entry& entry) {
    if (!entry.handle) {
        return;
    }
    // A finished coroutine is suspended at its end, so it can be freed at once.
    if (!entry.handle.done() &&
        std::find(running_.begin(), running_.end(), &entry) != running_.end()) {
        entry.owner = nullptr;
        entry.label.clear();
        entry.handle.promise().wait.kind = SequenceWait::Kind::None;
        return;
    }
    entry.handle.destroy();
    entry.handle = {};
}

template <typename Predicate>
void SequenceScheduler::StopWhere(Predicate predicate) {
    for (auto& entry : entries_) {
        if (entry->handle && predicate(*entry)) {
            // Clearing the owner first makes a sequence that stops itself count as stopped, though
            // its code runs on to its next wait.
            entry->owner = nullptr;
            Destroy(*entry);
        }
    }
    // Erasing while a sequence runs would shift the positions used by the pass that resumed it.
    if (running_.empty()) {
        RemoveFinished();
    }
}

// Ends this entry alone; a child it was waiting for is an entry of its own and goes on.
void SequenceScheduler::Stop(SequenceId id) {
    StopWhere([id](const Entry& entry) { return entry.id == id; });
}

void SequenceScheduler::StopAll(const void* owner) {
    StopWhere([owner](const Entry& entry) { return entry.owner == owner; });
}

void SequenceScheduler::StopWhenInactive(const void* owner) {
    StopWhere(
        [owner](const Entry& entry) { return entry.owner == owner && entry.endsWhenInactive; });
}

// An empty label stops all labelled sequences of the owner; unlabelled ones are left alone.
void SequenceScheduler::StopLabelled(const void* owner, std::string_view label) {
    StopWhere([owner, label](const Entry& entry) {
        return entry.owner == owner && !entry.label.empty() &&
               (label.empty() || entry.label == label);
    });
}

bool SequenceScheduler::IsRunning(SequenceId id) const {
    return std::any_of(entries_.begin(), entries_.end(), [id](const auto& entry) {
        return entry->id == id && entry->handle && entry->owner != nullptr;
    });
}

// The label must match exactly, so an empty one finds unlabelled sequences here, unlike in
// StopLabelled.
bool SequenceScheduler::HasLabelled(const void* owner, std::string_view label) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const auto& entry) {
        return entry->handle && entry->owner == owner && entry->label == label;
    });
}

std::size_t SequenceScheduler::Count() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(),
                      [](const auto& entry) { return entry->handle && entry->owner != nullptr; }));
}

bool SequenceScheduler::IsReady(const Entry& entry, Phase phase) const {
    const SequenceWait& wait = entry.handle.promise().wait;
    if (phase == Phase::FixedTick) {
        return wait.kind == SequenceWait::Kind::FixedTick && wait.sinceFixedTick < fixedTicks_;
    }
    // Even a wait of 0 seconds begun in frame 10 lasts until frame 11.
    if (wait.sinceFrame >= time_.frameCount) {
        return false;
    }
    switch (wait.kind) {
        case SequenceWait::Kind::Frame:
            return true;
        case SequenceWait::Kind::GameSeconds:
            return time_.time >= wait.until;
        case SequenceWait::Kind::RealSeconds:
            return time_.realtimeSinceStartup >= wait.until;
        case SequenceWait::Kind::Until:
            // An empty condition counts as met, as calling it would throw.
            return !wait.condition || wait.condition();
        case SequenceWait::Kind::Child:
            // Holds whether the child finished, failed or was stopped. A child stands after its
            // parent in the list, so when it ends in a frame pass, the parent resumes in a later
            // frame.
            return !IsRunning(wait.child);
        case SequenceWait::Kind::None:
        case SequenceWait::Kind::FixedTick:
            return false;
    }
    return false;
}

void SequenceScheduler::ResumeAfterFixedTick() {
    // Counted before the loop: a wait begun at tick 7 is ready now at 8, while one begun during
    // this pass holds until 9.
    ++fixedTicks_;
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry* entry = entries_[i].get();
        if (entry->handle && entry->owner != nullptr && IsReady(*entry, Phase::FixedTick)) {
            Resume(*entry);
        }
    }
    RemoveFinished();
}

void SequenceScheduler::ResumeAfterUpdate() {
    // Sequences started during the pass lie beyond this count; Start has already run them to their
    // first wait.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry* entry = entries_[i].get();
        if (entry->handle && entry->owner != nullptr && IsReady(*entry, Phase::Frame)) {
            Resume(*entry);
        }
    }
    RemoveFinished();
}

void SequenceScheduler::RemoveFinished() {
    // Frees sequences that were stopped while running and have since suspended; Destroy still
    // spares those on the running stack.
    for (auto& entry : entries_) {
        if (entry->handle && entry->owner == nullptr) {
            Destroy(*entry);
        }
    }
    std::erase_if(entries_, [](const auto& entry) { return !entry->handle; });
}

}  // namespace cny
