#pragma once
// Behaviour attached to a scene object. The engine calls, in this order over a component's life:
//   Awake      once, when the component loads (at the end of a scene build or a template copy for
//              components made there, at once for components added at run time, and for objects
//              that start hidden, when they are first shown);
//   OnEnable   when it becomes active (after Awake) and whenever it is activated again;
//   Start      once, before its first Update, never in the frame it was added;
//   FixedUpdate / Update / LateUpdate  while its object is active in the hierarchy and it is
//              enabled (FixedUpdate per fixed tick of scaled time);
//   OnDisable  when deactivated, and before OnDestroy;
//   OnDestroy  when its object is destroyed (at the end of the frame) or the engine shuts down.
#include <any>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/message_argument.h"
#include "platform/sequence.h"

namespace cny {

class Engine;
class GameObject;
class Transform;

class Component {
public:
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    Engine& engine() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    // Timed sequences, ended when this component is destroyed or its object deactivated.
    SequenceId StartSequence(Sequence sequence);
    void StopSequence(SequenceId id);
    void StopAllSequences();

    // Delayed calls of a named operation (see Expose), on scaled game time.
    void Invoke(std::string_view operation, double delaySeconds);
    bool IsInvoking(std::string_view operation) const;
    void CancelInvoke(std::string_view operation = {});

    // Calls the named operation on this component if it has one. Returns whether it had it.
    bool ReceiveMessage(std::string_view operation, const MessageArgument& argument = {});
    bool HasOperation(std::string_view operation) const;

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDestroy() {}
    // Runs right after the component is attached, before anything else sees it.
    virtual void OnAttached() {}
    // The app's window lost (false) or regained (true) the player's attention: another window
    // took the focus, or a phone sent the app to the background.
    virtual void OnApplicationFocus(bool /*focused*/) {}

    // Makes an operation reachable by name, for by-name messages and delayed calls.
    template <typename Self>
    void Expose(std::string name, void (Self::*operation)()) {
        Self* self = static_cast<Self*>(this);
        operations_[std::move(name)] = [self, operation](const MessageArgument&) {
            (self->*operation)();
        };
    }
    template <typename Self, typename Argument>
    void Expose(std::string name, void (Self::*operation)(Argument)) {
        using Value = std::remove_cvref_t<Argument>;
        Self* self = static_cast<Self*>(this);
        operations_[name] = [self, operation, name](const MessageArgument& argument) {
            if (const Value* value = std::any_cast<Value>(&argument)) {
                (self->*operation)(*value);
            } else {
                ReportWrongArgument(name);
            }
        };
    }

private:
    friend class GameObject;
    friend class Engine;

    static void ReportWrongArgument(std::string_view operation);

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableNotified_ = false;  // OnEnable ran without a matching OnDisable
    bool destroyed_ = false;
    bool awaitingAwake_ = false;  // queued until the construction scope ends
    std::int64_t addedInFrame_ = 0;
    std::map<std::string, std::function<void(const MessageArgument&)>, std::less<>> operations_;
};

}  // namespace cny
