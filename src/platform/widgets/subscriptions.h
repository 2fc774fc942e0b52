#pragma once
// Listeners bound to a scene object's lifetime, for scenes that wire controls to components:
// the connection is kept on the object that carries the listening component, so the handler is
// never called once that object is destroyed.
//
//   ListenWhileAlive(controller.gameObject(), button.onClick, [&controller] {
//       controller.SkipQuestion();
//   });
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/widgets/event.h"

namespace cny::widgets {

// The connections of the listeners bound to its object.
class Subscriptions final : public Component {
public:
    void Keep(ScopedConnection connection) { connections_.push_back(std::move(connection)); }

private:
    std::vector<ScopedConnection> connections_;
};

template <typename... Args>
void ListenWhileAlive(GameObject& owner, Event<Args...>& event,
                      std::type_identity_t<std::function<void(Args...)>> handler) {
    Subscriptions* kept = owner.GetComponent<Subscriptions>();
    if (kept == nullptr) {
        kept = &owner.AddComponent<Subscriptions>();
    }
    kept->Keep(event.Connect(std::move(handler)));
}

}  // namespace cny::widgets
