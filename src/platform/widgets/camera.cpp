/*
 * Finds the main camera in the object tree and converts between world units and screen pixels.
 * Both conversions share PixelsPerUnit and put the camera's position at the centre of the screen,
 * so they undo each other in x and y.
 */
#include "platform/widgets/camera.h"

#include "platform/engine.h"

namespace cny::widgets {
namespace {

Camera* FirstActiveCamera(const GameObject& object, bool tagged) {
    if (!object.activeSelf()) {
        return nullptr;
    }
    Camera* camera = object.GetComponent<Camera>();
    if (camera && camera->enabled() && (!tagged || object.CompareTag(Camera::kMainCameraTag))) {
        return camera;
    }
    for (const GameObject* child : object.Children()) {
        if (Camera* found = FirstActiveCamera(*child, tagged)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

Camera* Camera::Main(const Engine& engine) {
    // The whole tree is searched for a tagged camera first, so an untagged one earlier in the
    // hierarchy cannot win over it.
    for (bool tagged : {true, false}) {
        for (const GameObject* root : engine.RootObjects()) {
            if (Camera* camera = FirstActiveCamera(*root, tagged)) {
                return camera;
            }
        }
    }
    return nullptr;
}

float Camera::Aspect() const {
    const glm::vec2 screen = engine().input().ScreenSize();
    return screen.y > 0.0f ? screen.x / screen.y : 1.0f;
}

float Camera::PixelsPerUnit() const {
    // A 1920 pixel high screen with size 5 shows 10 units, so 192 pixels each.
    return orthographicSize > 0.0f ? engine().input().ScreenSize().y / (2.0f * orthographicSize)
                                   : 0.0f;
}

glm::vec2 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    const glm::vec2 eye(transform().Position());
    return (glm::vec2(world) - eye) * PixelsPerUnit() + engine().input().ScreenSize() * 0.5f;
}

glm::vec3 Camera::ScreenToWorldPoint(glm::vec2 screen) const {
    const float perUnit = PixelsPerUnit();
    const glm::vec2 eye(transform().Position());
    const glm::vec2 offset = screen - engine().input().ScreenSize() * 0.5f;
    // Without a usable scale the camera's own position is returned, which avoids a division by
    // zero.
    return glm::vec3(perUnit > 0.0f ? eye + offset / perUnit : eye, 0.0f);
}

}  // namespace cny::widgets
