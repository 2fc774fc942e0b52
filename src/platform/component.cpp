/*
 * Connects a component to its object and engine: state changes become engine notifications, and
 * timed work runs as sequences owned by the component, so tearing it down stops them. Named
 * operations live in one map that serves both direct messages and delayed calls. A delayed call is
 * a sequence labelled with the operation's name.
 */
#include "platform/component.h"

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/log.h"

namespace cny {
namespace {

// Takes the name as a string by value because the coroutine outlives the call to Invoke; a view
// could dangle by the time the delay ends.
Sequence CallLater(Component& component, std::string operation, double delaySeconds) {
    co_await WaitForSeconds{delaySeconds};
    component.ReceiveMessage(operation);
}

}  // namespace

Component::~Component() = default;

Transform& Component::transform() const {
    return gameObject_->transform();
}

Engine& Component::engine() const {
    return gameObject_->engine();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    // Before Awake, or while the object is hidden, only the flag changes; NotifyEnabled reads it
    // when the component later becomes active.
    if (!gameObject_->ActiveInHierarchy() || !awoken_) {
        return;
    }
    if (enabled) {
        engine().NotifyEnabled(*this);
    } else {
        engine().NotifyDisabled(*this);
    }
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && !destroyed_ && gameObject_->ActiveInHierarchy();
}

SequenceId Component::StartSequence(Sequence sequence) {
    if (destroyed_ || !gameObject_->ActiveInHierarchy()) {
        Log::Warning("A sequence was not started because {0} is not active.", gameObject_->name());
        return 0;
    }
    return engine().sequences().Start(this, std::move(sequence));
}

void Component::StopSequence(SequenceId id) {
    engine().sequences().Stop(id);
}

void Component::StopAllSequences() {
    engine().sequences().StopAll(this);
}

void Component::Invoke(std::string_view operation, double delaySeconds) {
    if (destroyed_) {
        return;
    }
    if (!HasOperation(operation)) {
        Log::Warning("Invoke: {0} has no operation named {1}.", gameObject_->name(), operation);
        return;
    }
    // The label is what IsInvoking and CancelInvoke search for. The operation is looked up again
    // when the delay ends, so a replacement exposed meanwhile is the one called.
    engine().sequences().Start(this, CallLater(*this, std::string(operation), delaySeconds),
                               std::string(operation), false);
}

bool Component::IsInvoking(std::string_view operation) const {
    return engine().sequences().HasLabelled(this, operation);
}

void Component::CancelInvoke(std::string_view operation) {
    engine().sequences().StopLabelled(this, operation);
}

bool Component::ReceiveMessage(std::string_view operation, const MessageArgument& argument) {
    auto found = operations_.find(operation);
    if (found == operations_.end()) {
        return false;
    }
    // Copied first: the operation may replace its own entry.
    auto call = found->second;
    call(argument);
    return true;
}

bool Component::HasOperation(std::string_view operation) const {
    return operations_.find(operation) != operations_.end();
}

void Component::ReportWrongArgument(std::string_view operation) {
    Log::Warning("The message {0} was sent with an argument of the wrong type.", operation);
}

}  // namespace cny
