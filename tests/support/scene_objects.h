// Looking scene objects up in tests: a missing object fails the test instead of handing out a
// null reference.
#pragma once

#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend/headless/headless_runner.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/input.h"
#include "platform/widgets/label.h"
#include "platform/widgets/rect_transform.h"
#include "platform/widgets/text_metrics.h"

namespace cny::testing {

// The shown object of that name or path; Google Test reports the exception as the failure.
inline GameObject& ShownObject(Engine& engine, std::string_view name) {
    GameObject* object = engine.Find(name);
    if (object == nullptr) {
        throw std::runtime_error("no shown object " + std::string(name));
    }
    return *object;
}

// The labels of every shown object.
inline std::vector<const widgets::Label*> ShownLabels(const Engine& engine) {
    std::vector<const widgets::Label*> labels;
    for (const GameObject* root : engine.RootObjects()) {
        if (root->activeSelf()) {
            for (const widgets::Label* label : root->GetComponentsInChildren<widgets::Label>()) {
                labels.push_back(label);
            }
        }
    }
    return labels;
}

// What the labels of every shown object read.
inline std::set<std::string> ShownTexts(const Engine& engine) {
    std::set<std::string> texts;
    for (const widgets::Label* label : ShownLabels(engine)) {
        texts.insert(label->text());
    }
    return texts;
}

// The shown labels whose text, at the size it is drawn, runs past its box: a line wider than the
// box, or wrapped lines (measured at the box's width) taller than it by more than a line's
// leading: "name: text".
inline std::vector<std::string> SpillingLabels(const Engine& engine) {
    std::vector<std::string> spilling;
    for (const widgets::Label* label : ShownLabels(engine)) {
        const glm::vec2 box = label->rectTransform().Size();
        const float size = label->ResolvedFontSize();
        const glm::vec2 drawn = widgets::MeasureText(engine.services(), label->DrawnText(), size,
                                                     label->wrap() ? box.x : 0.0f, label->bold);
        const float leading = 0.3f * size;
        if (drawn.x > box.x + 1.0f || drawn.y > box.y + leading) {
            spilling.push_back(label->gameObject().name() + ": " + label->text());
        }
    }
    return spilling;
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
