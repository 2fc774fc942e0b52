/*
 * Draws a sprite by adding one image command to the draw list, placed by the base class from the
 * camera and the object's transform.
 */
#include "platform/widgets/sprite_renderer.h"

namespace cny::widgets {

void SpriteRenderer::AppendTo(DrawList& list, const Camera& camera) const {
    DrawImage command;
    command.placement = ScreenPlacement(camera, size);
    command.picture = picture;
    command.color = GetColor();
    list.commands.emplace_back(std::move(command));
}

}  // namespace cny::widgets
