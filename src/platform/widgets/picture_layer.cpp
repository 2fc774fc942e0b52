#include "platform/widgets/picture_layer.h"

#include <cmath>
#include <cstdint>
#include <numbers>

#include "platform/game_object.h"
#include "platform/widgets/graphic.h"
#include "platform/widgets/image.h"
#include "platform/widgets/rect_transform.h"

namespace cny::widgets {
namespace {

// Far below a pixel and a hundredth of a degree, far above float rounding of turned positions.
constexpr float kPositionGrid = 1.0f / 256.0f;
constexpr float kDegreeGrid = 1.0f / 1024.0f;

float OnGrid(float value, float grid) {
    return std::round(value / grid) * grid;
}

glm::vec2 OnGrid(glm::vec2 value) {
    return {OnGrid(value.x, kPositionGrid), OnGrid(value.y, kPositionGrid)};
}

glm::vec2 Turned(glm::vec2 offset, float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {c * offset.x - s * offset.y, s * offset.x + c * offset.y};
}

}  // namespace

PictureLayer* PictureLayer::Holding(const Graphic& graphic, const std::optional<ScreenRect>& clip) {
    if (clip || dynamic_cast<const Image*>(&graphic) == nullptr) {
        return nullptr;
    }
    for (const GameObject* object = &graphic.gameObject(); object != nullptr;
         object = object->Parent()) {
        if (PictureLayer* layer = object->GetEnabledComponent<PictureLayer>()) {
            return layer;
        }
    }
    return nullptr;
}

std::string PictureLayer::PictureName() const {
    // The address tells apart layers on objects of the same name.
    return "layer:" + gameObject().name() + "@" +
           std::to_string(reinterpret_cast<std::uintptr_t>(this));
}

Placement PictureLayer::ScreenPlacement() const {
    const auto* rect = gameObject().GetComponent<RectTransform>();
    return rect ? rect->ScreenPlacement() : Placement{};
}

// Turning the element back about the layer's pivot moves its own pivot; the rectangle moves with
// it and keeps what is left of its turn.
Placement InLayer(const Placement& element, const Placement& layer) {
    const glm::vec2 pivot =
        layer.pivot + Turned(element.pivot - layer.pivot, -layer.rotationDegrees);
    const glm::vec2 shift = pivot - element.pivot;
    const glm::vec2 origin = layer.rect.min;
    float degrees = std::fmod(element.rotationDegrees - layer.rotationDegrees, 360.0f);
    degrees = OnGrid(degrees < 0.0f ? degrees + 360.0f : degrees, kDegreeGrid);
    return {{OnGrid(element.rect.min + shift - origin), OnGrid(element.rect.size)},
            degrees == 360.0f ? 0.0f : degrees,
            OnGrid(pivot - origin)};
}

}  // namespace cny::widgets
