/*
 * Draws world text by adding one text command to the draw list, with box and font size converted
 * from world units to pixels; empty text adds nothing.
 */
#include "platform/widgets/world_text.h"

#include "platform/engine.h"
#include "platform/transform.h"
#include "platform/widgets/camera.h"
#include "platform/widgets/text_metrics.h"

namespace cny::widgets {

void WorldText::AppendTo(DrawList& list, const Camera& camera) const {
    if (text.empty()) {
        return;
    }
    const bool wraps = boxSize.x > 0.0f;
    // A wrap width of 0 measures without line breaks. The font size passed is in world units, so
    // the result is too, as ScreenPlacement expects.
    const glm::vec2 box = wraps ? boxSize : MeasureText(engine().services(), text, fontSize, 0.0f);
    DrawText command;
    command.placement = ScreenPlacement(camera, box);
    command.text = text;
    command.fontSize = fontSize * std::abs(transform().LossyScale().y) * camera.PixelsPerUnit();
    command.color = GetColor();
    command.horizontalAlign = horizontalAlign;
    command.verticalAlign = verticalAlign;
    command.wrap = wraps;
    command.bold = bold;
    list.commands.emplace_back(std::move(command));
}

}  // namespace cny::widgets
