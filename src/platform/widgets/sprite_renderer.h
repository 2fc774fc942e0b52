#pragma once
// A picture in the world: `size` world units across (times the object's scale), centred on the
// object, turned with it.
//
//   auto& lantern = object.AddComponent<cny::widgets::SpriteRenderer>();
//   lantern.picture = "Images/lantern";
//   lantern.size = {1.5f, 2.0f};
//   lantern.sortingOrder = 2;
#include <string>

#include "platform/widgets/world_renderer.h"

namespace cny::widgets {

class SpriteRenderer final : public WorldRenderer {
public:
    SpriteRenderer() : WorldRenderer(Color::White()) {}

    std::string picture;
    glm::vec2 size{1.0f};

    void AppendTo(DrawList& list, const Camera& camera) const override;
};

}  // namespace cny::widgets
