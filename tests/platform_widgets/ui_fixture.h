#pragma once
// A headless engine with one root canvas over a 1080 x 1920 screen (scale factor 1, so canvas
// units are screen pixels), and helpers to make elements and read what they look like.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/backend/headless/headless_runner.h"
#include "platform/engine.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/draw_list_builder.h"
#include "platform/widgets/rect_transform.h"

namespace cny::widgets::testing {

struct UiFixture : ::testing::Test {
    HeadlessRunner runner;
    Engine& engine = runner.engine();
    GameObject& canvasObject = engine.CreateObject("Canvas");
    Canvas& canvas = canvasObject.AddComponent<Canvas>();

    UiFixture() { engine.input().SetScreenSize({1080.0f, 1920.0f}); }

    // A fixed-size element centred in its parent.
    GameObject& Element(const std::string& name, GameObject& parent, glm::vec2 size) {
        GameObject& object = engine.CreateObject(name, &parent);
        EnsureRectTransform(object).SetSizeDelta(size);
        return object;
    }
    static RectTransform& RectOf(GameObject& object) {
        return *object.GetComponent<RectTransform>();
    }

    DrawList Frame() {
        DrawList list;
        BuildDrawList(engine, list);
        return list;
    }
};

inline void ExpectRect(const ScreenRect& actual, glm::vec2 min, glm::vec2 size,
                       const std::string& what = {}) {
    EXPECT_NEAR(actual.min.x, min.x, 1e-3f) << what;
    EXPECT_NEAR(actual.min.y, min.y, 1e-3f) << what;
    EXPECT_NEAR(actual.size.x, size.x, 1e-3f) << what;
    EXPECT_NEAR(actual.size.y, size.y, 1e-3f) << what;
}

}  // namespace cny::widgets::testing
