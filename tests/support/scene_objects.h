// Looking scene objects up in tests: a missing object fails the test instead of handing out a
// null reference.
#pragma once

#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/backend/headless/headless_runner.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/input.h"
#include "platform/widgets/label.h"
#include "platform/widgets/rect_transform.h"

namespace cny::testing {

// The shown object of that name or path; Google Test reports the exception as the failure.
inline GameObject& ShownObject(Engine& engine, std::string_view name) {
    GameObject* object = engine.Find(name);
    if (object == nullptr) {
        throw std::runtime_error("no shown object " + std::string(name));
    }
    return *object;
}

// What the labels of every shown object read.
inline std::set<std::string> ShownTexts(const Engine& engine) {
    std::set<std::string> texts;
    for (const GameObject* root : engine.RootObjects()) {
        if (!root->activeSelf()) {
            continue;
        }
        for (const widgets::Label* label : root->GetComponentsInChildren<widgets::Label>()) {
            texts.insert(label->text());
        }
    }
    return texts;
}

// A press and release of the primary button on the centre of the shown object, a frame each.
inline void TapShown(HeadlessRunner& runner, std::string_view name) {
    const widgets::ScreenRect bounds =
        ShownObject(runner.engine(), name).GetComponent<widgets::RectTransform>()->ScreenBounds();
    const glm::vec2 centre = bounds.min + bounds.size * 0.5f;
    runner.engine().input().PressMouse(MouseButton::Primary, centre);
    runner.Step();
    runner.engine().input().ReleaseMouse(MouseButton::Primary, centre);
    runner.Step();
}

}  // namespace cny::testing
