#pragma once
// Small steps the quiz's units share: writing to optional parts and writing numbers the way
// players see them.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "platform/game_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/selectable.h"

namespace Brisvale::parts {

inline void SetText(cny::widgets::Label* label, std::string text) {
    if (label != nullptr) {
        label->SetText(std::move(text));
    }
}

inline void SetShown(cny::GameObject* object, bool shown) {
    if (object != nullptr) {
        object->SetActive(shown);
    }
}

inline void SetInteractable(const cny::GameObject* object, bool interactable) {
    auto* control = object != nullptr ? object->GetComponent<cny::widgets::Selectable>() : nullptr;
    if (control != nullptr) {
        control->SetInteractable(interactable);
    }
}

// Shortest form that reads back the same: 0, 150, 12.5.
inline std::string NumberText(float value) {
    return fmt::format("{}", value);
}

// Halves go to the even neighbour (the default rounding mode).
inline float RoundHalfEven(float value) {
    return std::nearbyint(value);
}

inline float Lerp(float from, float to, float fraction) {
    return from + (to - from) * std::clamp(fraction, 0.0f, 1.0f);
}

}  // namespace Brisvale::parts
