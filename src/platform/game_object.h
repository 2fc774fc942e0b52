#pragma once
// A scene object: name, tag, active flag, transform, ordered children and components. Objects are
// made and destroyed through the Engine; a parent owns its children.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/message_argument.h"
#include "platform/transform.h"

namespace cny {

// Only a component's own header needs the whole class: every use of it here waits for the
// component type asked for, so an object's users do not all rebuild with the component base.
class Component;
class Engine;
class GameObject;

// Builds the contents (components, children, settings) of a freshly made object. A template made
// from a prefab is copied by running the prefab again, so a copy never shares references with the
// template.
using Prefab = std::function<void(GameObject&)>;

class GameObject {
public:
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    bool activeSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const;
    // Show or hide; components below are enabled or disabled as their effective state changes.
    void SetActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Engine& engine() const { return *engine_; }
    // True once Destroy was asked for; the object goes away at the end of the frame.
    bool IsDestroyed() const { return destroyRequested_; }
    const Prefab* prefab() const { return prefab_ ? &prefab_ : nullptr; }

    // Hierarchy. SetParent keeps the world placement, or the local placement when asked.
    GameObject* Parent() const { return parent_; }
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    std::size_t ChildCount() const { return children_.size(); }
    GameObject& Child(std::size_t index) const { return *children_.at(index); }
    std::vector<GameObject*> Children() const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const GameObject& ancestor) const;
    // "A/B/C" below this object, hidden objects included; none when a step is missing.
    GameObject* FindChild(std::string_view path) const;

    template <typename T, typename... Args>
    T& AddComponent(Args&&... args);
    template <typename T>
    T* GetComponent() const;
    // The first component of type T, when it is enabled; none otherwise.
    template <typename T>
    T* GetEnabledComponent() const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;
    std::vector<Component*> Components() const;

    // By-name message to every component of this object that has the operation. Returns how many
    // received it.
    int SendMessage(std::string_view operation, const MessageArgument& argument = {});

private:
    friend class Engine;
    friend class Component;
    GameObject(Engine& engine, std::string name);

    using ChildList = std::vector<std::unique_ptr<GameObject>>;
    void AttachComponent(std::unique_ptr<Component> component);
    void VisitDepthFirst(bool includeInactive, const std::function<void(GameObject&)>& visit);
    void CollectComponents(bool includeInactive, std::vector<Component*>& out) const;
    void PropagateActivation(bool nowActive);

    Engine* engine_;
    std::string name_;
    std::string tag_;
    bool activeSelf_ = true;
    bool destroyRequested_ = false;
    bool survivesSceneLoad_ = false;
    GameObject* parent_ = nullptr;
    ChildList children_;
    std::vector<std::unique_ptr<Component>> components_;
    Transform transform_;
    Prefab prefab_;
};

template <typename T, typename... Args>
T& GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from cny::Component");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    AttachComponent(std::move(component));
    return added;
}

template <typename T>
T* GameObject::GetComponent() const {
    for (const auto& component : components_) {
        // A final type is matched exactly: far cheaper than a dynamic_cast, and this runs for every
        // layout and draw step (a UI rectangle asks its parent's for every size).
        if constexpr (std::is_final_v<T>) {
            // The component base, named through T so that it too waits for the type asked for.
            using Held = std::conditional_t<std::is_void_v<T>, void, const Component>;
            const Held& held = *component;
            if (typeid(held) == typeid(T)) {
                return static_cast<T*>(component.get());
            }
        } else if (auto* found = dynamic_cast<T*>(component.get())) {
            return found;
        }
    }
    return nullptr;
}

template <typename T>
T* GameObject::GetEnabledComponent() const {
    T* component = GetComponent<T>();
    return component != nullptr && component->enabled() ? component : nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : components_) {
        if (auto* match = dynamic_cast<T*>(component.get())) {
            found.push_back(match);
        }
    }
    return found;
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<Component*> all;
    CollectComponents(includeInactive, all);
    std::vector<T*> found;
    for (Component* component : all) {
        if (auto* match = dynamic_cast<T*>(component)) {
            found.push_back(match);
        }
    }
    return found;
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    auto found = GetComponentsInChildren<T>(includeInactive);
    return found.empty() ? nullptr : found.front();
}

template <typename T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* object = this; object != nullptr; object = object->parent_) {
        if (T* found = object->GetComponent<T>()) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace cny
