// Looking scene objects up in tests: a missing object fails the test instead of handing out a
// null reference.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/engine.h"
#include "platform/game_object.h"

namespace cny::testing {

// The shown object of that name or path; Google Test reports the exception as the failure.
inline GameObject& ShownObject(Engine& engine, std::string_view name) {
    GameObject* object = engine.Find(name);
    if (object == nullptr) {
        throw std::runtime_error("no shown object " + std::string(name));
    }
    return *object;
}

}  // namespace cny::testing
