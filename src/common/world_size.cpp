/*
 * Asks for the main camera anew at each call and caches nothing, so the results follow changes to
 * the camera.
 */
#include "common/world_size.h"

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/widgets/camera.h"

namespace Utilities {
namespace {

const cny::widgets::Camera* MainCamera(const cny::Engine& engine) {
    const cny::widgets::Camera* camera = cny::widgets::Camera::Main(engine);
    if (camera == nullptr) {
        cny::Log::Warning("There is no main camera; the visible world has no size.");
    }
    return camera;
}

}  // namespace

float WorldHeight(const cny::Engine& engine) {
    const cny::widgets::Camera* camera = MainCamera(engine);
    return camera ? 2.0f * camera->orthographicSize : 0.0f;
}

// An orthographicSize of 5 with an aspect of 1.5 gives 2 * 5 * 1.5 = 15 units.
float WorldWidth(const cny::Engine& engine) {
    const cny::widgets::Camera* camera = MainCamera(engine);
    return camera ? 2.0f * camera->orthographicSize * camera->Aspect() : 0.0f;
}

}  // namespace Utilities
