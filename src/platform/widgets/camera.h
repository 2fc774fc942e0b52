#pragma once
// The orthographic camera through which world sprites and texts are drawn. orthographicSize is
// half the visible height in world units; the visible width follows the screen's aspect ratio.
// The camera looks down the z axis from its position; its rotation is not used. The main camera
// is the first active one tagged "MainCamera", or else the first active one.
//
//   GameObject& object = engine.CreateObject("Main Camera");
//   object.SetTag("MainCamera");
//   auto& camera = object.AddComponent<cny::widgets::Camera>();
//   camera.orthographicSize = 5;
//   camera.backgroundColor = cny::Color::FromHex(0xB71C1C);
#include <glm/glm.hpp>

#include "platform/color.h"
#include "platform/component.h"

namespace cny {
class Engine;
}

namespace cny::widgets {

class Camera final : public Component {
public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    float orthographicSize = 5.0f;
    // What the frame is cleared to.
    Color backgroundColor = Color::Black();

    static Camera* Main(const Engine& engine);

    // Screen width over height.
    float Aspect() const;
    float PixelsPerUnit() const;
    glm::vec2 WorldToScreenPoint(const glm::vec3& world) const;
    glm::vec3 ScreenToWorldPoint(glm::vec2 screen) const;
};

}  // namespace cny::widgets
