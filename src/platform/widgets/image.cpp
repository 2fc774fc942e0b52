/*
 * Turns an image's public fields into one DrawImage command, reading them at each AppendTo, so a
 * plain assignment shows from the next call on.
 */
#include "platform/widgets/image.h"

#include <algorithm>

#include "platform/transform.h"

namespace cny::widgets {

void Image::AppendTo(DrawList& list, const std::optional<ScreenRect>& clip) const {
    DrawImage command;
    command.placement = ScreenPlacement();
    command.picture = picture;
    command.color = DrawColor() * materialColor;
    command.fillMethod = fillMethod;
    command.fillAmount = std::clamp(fillAmount, 0.0f, 1.0f);
    command.fillOrigin = fillOrigin;
    command.fillClockwise = fillClockwise;
    command.fillFromRight = fillFromRight;
    // Canvas units become drawn units through the vertical scale; the absolute value keeps a
    // mirrored element's radius from turning negative.
    command.cornerRadius = cornerRadius * std::abs(transform().LossyScale().y);
    command.clip = clip;
    command.preserveAspect = preserveAspect;
    list.commands.emplace_back(std::move(command));
}

}  // namespace cny::widgets
