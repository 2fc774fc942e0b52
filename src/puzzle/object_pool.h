#pragma once
// Reuse of template copies, and the single shared instance of a component type.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/log.h"

// Instances of one template; an instance is free exactly while it is hidden. Users take one with
// GetObject, show it, and give it back by hiding it.
class ObjectPool {
public:
    ObjectPool(cny::GameObject& objectPrefab, std::int32_t initialSize,
               cny::Transform* parent = nullptr);

    // The oldest hidden instance (still hidden: the caller places and shows it), or a new copy,
    // as shown as the template, when every instance is in use.
    cny::GameObject& GetObject();
    // A new copy of the template under `parent`, keeping its world placement.
    cny::GameObject& CreateObject();
    void ReturnAllObjectsToPool();

    cny::GameObject* objectPrefab;
    std::vector<cny::GameObject*> instantiatedObjects;
    cny::Transform* parent;
};

namespace singleton_detail {
// The type's own name without namespaces ("GameManager").
std::string ShortTypeName(const char* mangledName);
}  // namespace singleton_detail

// Gives component type T one shared instance, set when the first T is attached. A second T keeps
// the first as the instance. The slot empties when its component is destroyed, so Instance never
// hands out a component that is gone.
template <typename T>
class SingletonComponent : public cny::Component {
public:
    static T* Instance() {
        if (instance == nullptr) {
            cny::Log::Warning(
                "[SingletonComponent] Returning null instance for component of type {0}.",
                singleton_detail::ShortTypeName(typeid(T).name()));
        }
        return instance;
    }

protected:
    ~SingletonComponent() override {
        if (instance == static_cast<cny::Component*>(this)) {
            instance = nullptr;
        }
    }

    void OnAttached() final { SetInstance(); }

private:
    void SetInstance() {
        T* self = dynamic_cast<T*>(static_cast<cny::Component*>(this));
        if (instance != nullptr && instance != self) {
            cny::Log::Warning("[SingletonComponent] Instance already set for type " +
                              singleton_detail::ShortTypeName(typeid(T).name()));
            return;
        }
        instance = self;
    }

    static inline T* instance = nullptr;
};
