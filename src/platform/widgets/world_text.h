#pragma once
// Text in the world: its font size and box are in world units (times the object's scale), the
// box centred on the object. With no box width set, the box is the size of the text on one line.
//
//   auto& score = object.AddComponent<cny::widgets::WorldText>();
//   score.text = "恭喜發財";
//   score.fontSize = 0.6f;
//   score.SetColor(cny::Color::FromHex(0xFFD54F));
#include <string>

#include "platform/widgets/world_renderer.h"

namespace cny::widgets {

class WorldText final : public WorldRenderer {
public:
    WorldText() : WorldRenderer(Color::Black()) {}

    std::string text;
    float fontSize = 0.5f;
    glm::vec2 boxSize{0.0f};
    HorizontalAlign horizontalAlign = HorizontalAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    bool bold = false;

    void AppendTo(DrawList& list, const Camera& camera) const override;
};

}  // namespace cny::widgets
