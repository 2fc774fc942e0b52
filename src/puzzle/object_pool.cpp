/*
 * Hands out copies of one template, with a copy's own active flag as the sole record of whether it
 * is taken, and shortens type names for log messages. Copies made up front or on demand join one
 * list, and nothing here removes them.
 */
#include "puzzle/object_pool.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "platform/engine.h"

ObjectPool::ObjectPool(cny::GameObject& objectPrefab, std::int32_t initialSize,
                       cny::Transform* parent)
    : objectPrefab(&objectPrefab), parent(parent) {
    for (std::int32_t i = 0; i < initialSize; ++i) {
        CreateObject().SetActive(false);
    }
}

cny::GameObject& ObjectPool::GetObject() {
    // A caller that does not show the copy it got before asking again is given the same one.
    for (cny::GameObject* instance : instantiatedObjects) {
        if (!instance->activeSelf()) {
            return *instance;
        }
    }
    return CreateObject();
}

cny::GameObject& ObjectPool::CreateObject() {
    cny::GameObject* under = parent ? &parent->gameObject() : nullptr;
    cny::GameObject& instance = objectPrefab->engine().Instantiate(*objectPrefab, under, true);
    instantiatedObjects.push_back(&instance);
    return instance;
}

void ObjectPool::ReturnAllObjectsToPool() {
    for (cny::GameObject* instance : instantiatedObjects) {
        instance->SetActive(false);
    }
}

namespace singleton_detail {

std::string ShortTypeName(const char* mangledName) {
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(mangledName, nullptr, nullptr, &status), &std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangledName;
    // Scopes inside template arguments are passed over: cny::Box<a::B> gives Box<a::B>, not B>.
    const std::size_t templateStart = name.find('<');
    const std::size_t lastScope = name.rfind("::", templateStart);
    return lastScope == std::string::npos ? name : name.substr(lastScope + 2);
}

}  // namespace singleton_detail
