/*
 * Keeps a tree of objects in which each parent owns its children and components, and carries
 * changes of activation through it. An object is active only when its own flag and those of its
 * ancestors are set, so SetActive and SetParent work out whether that combined state changed and
 * let PropagateActivation tell the engine. Sibling lists come from the engine, which also does the
 * detaching and attaching when an object moves.
 */
#include "platform/game_object.h"

#include <algorithm>

#include "platform/component.h"
#include "platform/engine.h"

namespace cny {

GameObject::GameObject(Engine& engine, std::string name)
    : engine_(&engine), name_(std::move(name)), transform_(*this) {}

// Children first, then components in reverse order of addition.
GameObject::~GameObject() {
    // Cleared here by hand so the children go while this object's components still exist; popping
    // one at a time then fixes the components' order.
    children_.clear();
    while (!components_.empty()) {
        components_.pop_back();
    }
}

bool GameObject::ActiveInHierarchy() const {
    for (const GameObject* object = this; object != nullptr; object = object->parent_) {
        if (!object->activeSelf_) {
            return false;
        }
    }
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    const bool parentActive = parent_ == nullptr || parent_->ActiveInHierarchy();
    activeSelf_ = active;
    // Under an inactive parent only the flag changes, as the subtree was inactive and stays so;
    // the flag takes effect once the ancestors are active.
    if (parentActive) {
        PropagateActivation(active);
    }
}

void GameObject::PropagateActivation(bool nowActive) {
    for (auto& component : components_) {
        if (nowActive) {
            engine_->QueueOrAwaken(*component);
        } else {
            engine_->NotifyDisabled(*component);
            engine_->sequences().StopWhenInactive(component.get());
        }
    }
    for (auto& child : children_) {
        // A child switched off itself was inactive before and remains so, and its whole subtree is
        // skipped with it.
        if (child->activeSelf_) {
            child->PropagateActivation(nowActive);
        }
    }
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    // Moving an object under itself or a descendant would close a loop in the tree, and the walks
    // up `parent_` would never end.
    if (parent == parent_ || parent == this || (parent && parent->IsChildOf(*this))) {
        return;
    }
    // Read before the move, because world values depend on the old parent.
    const glm::vec3 position = transform_.Position();
    const glm::quat rotation = transform_.Rotation();
    const glm::vec3 scale = transform_.LossyScale();
    const bool wasActive = ActiveInHierarchy();

    // Ownership passes from the old list to the new one through the returned unique_ptr, so the
    // object is never destroyed on the way.
    engine_->Attach(engine_->Detach(*this), parent);

    if (worldPositionStays) {
        transform_.SetPosition(position);
        transform_.SetRotation(rotation);
        // Dividing by the new parent's scale keeps the world size: 6 under a parent of 2 gives a
        // local 3. An axis where the parent's scale is 0 keeps the world value, avoiding a
        // division by zero.
        const glm::vec3 parentScale = parent ? parent->transform_.LossyScale() : glm::vec3(1.0f);
        transform_.localScale = glm::vec3(parentScale.x != 0 ? scale.x / parentScale.x : scale.x,
                                          parentScale.y != 0 ? scale.y / parentScale.y : scale.y,
                                          parentScale.z != 0 ? scale.z / parentScale.z : scale.z);
    }
    const bool isActive = ActiveInHierarchy();
    // Moving between two active parents, or two inactive ones, wakes and disables nothing.
    if (wasActive != isActive) {
        PropagateActivation(isActive);
    }
}

std::vector<GameObject*> GameObject::Children() const {
    std::vector<GameObject*> children;
    for (const auto& child : children_) {
        children.push_back(child.get());
    }
    return children;
}

int GameObject::SiblingIndex() const {
    const auto& siblings = engine_->SiblingsOf(const_cast<GameObject&>(*this));
    auto found = std::find_if(siblings.begin(), siblings.end(),
                              [this](const auto& sibling) { return sibling.get() == this; });
    return static_cast<int>(found - siblings.begin());
}

void GameObject::SetSiblingIndex(int index) {
    auto& siblings = engine_->SiblingsOf(*this);
    const int from = SiblingIndex();
    // Out-of-range indexes go to the nearest end: among 4 siblings, -5 becomes 0 and 99 becomes 3.
    const int to = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (from == to) {
        return;
    }
    auto moved = std::move(siblings[static_cast<std::size_t>(from)]);
    siblings.erase(siblings.begin() + from);
    // `to` is the final position, counted after the removal: moving A from 0 to 2 in A B C D
    // leaves B C D, then gives B C A D.
    siblings.insert(siblings.begin() + to, std::move(moved));
}

void GameObject::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>(engine_->SiblingsOf(*this).size()) - 1);
}

// Looks at any depth above, but starts at the parent, so an object is not a child of itself.
bool GameObject::IsChildOf(const GameObject& ancestor) const {
    for (const GameObject* object = parent_; object != nullptr; object = object->parent_) {
        if (object == &ancestor) {
            return true;
        }
    }
    return false;
}

// Walks one level per step, taking the first child of that name, active or not. It does not go
// back: if the first "A" has no "B", "A/B" gives null even when a second "A" has one.
GameObject* GameObject::FindChild(std::string_view path) const {
    const GameObject* current = this;
    while (!path.empty() && current != nullptr) {
        const std::size_t slash = path.find('/');
        const std::string_view step = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Empty steps are passed over, so "A//B" and "/A/B" find the same as "A/B".
        if (step.empty()) {
            continue;
        }
        const GameObject* next = nullptr;
        for (const auto& child : current->children_) {
            if (child->name_ == step) {
                next = child.get();
                break;
            }
        }
        current = next;
    }
    // Still at the start means the path held no name, as in "" or "/".
    return current == this ? nullptr : const_cast<GameObject*>(current);
}

std::vector<Component*> GameObject::Components() const {
    std::vector<Component*> all;
    for (const auto& component : components_) {
        all.push_back(component.get());
    }
    return all;
}

int GameObject::SendMessage(std::string_view operation, const MessageArgument& argument) {
    int received = 0;
    // Runs over a copy of the list, so a receiver may add components without upsetting the loop;
    // those added do not get this message.
    for (Component* component : Components()) {
        if (component->ReceiveMessage(operation, argument)) {
            ++received;
        }
    }
    return received;
}

void GameObject::AttachComponent(std::unique_ptr<Component> component) {
    Component& attached = *component;
    attached.gameObject_ = this;
    attached.addedInFrame_ = engine_->time().frameCount;
    components_.push_back(std::move(component));
    // Owner, frame number and list entry are all in place before this call, so the component can
    // already reach its object. While the object is inactive the wake-up is left to
    // PropagateActivation.
    attached.OnAttached();
    if (ActiveInHierarchy()) {
        engine_->QueueOrAwaken(attached);
    }
}

void GameObject::VisitDepthFirst(bool includeInactive,
                                 const std::function<void(GameObject&)>& visit) {
    // Tests only this object's own flag, not its ancestors'; a caller starting below a root must
    // check those first, as CollectComponents does.
    if (!includeInactive && !activeSelf_) {
        return;
    }
    visit(*this);
    for (auto& child : children_) {
        child->VisitDepthFirst(includeInactive, visit);
    }
}

void GameObject::CollectComponents(bool includeInactive, std::vector<Component*>& out) const {
    if (!includeInactive && !ActiveInHierarchy()) {
        return;
    }
    const_cast<GameObject*>(this)->VisitDepthFirst(includeInactive, [&out](GameObject& object) {
        for (auto& component : object.components_) {
            out.push_back(component.get());
        }
    });
}

}  // namespace cny
