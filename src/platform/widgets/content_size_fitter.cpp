/*
 * Keeps one fit mode per axis, horizontal at index 0 and vertical at 1; a change marks the layout
 * dirty and resizes nothing here.
 */
#include "platform/widgets/content_size_fitter.h"

#include "platform/widgets/canvas.h"

namespace cny::widgets {

void ContentSizeFitter::OnAttached() {
    EnsureRectTransform(gameObject());
    MarkLayoutDirty(gameObject());
}

void ContentSizeFitter::SetHorizontalFit(FitMode mode) {
    fit_[0] = mode;
    MarkLayoutDirty(gameObject());
}

void ContentSizeFitter::SetVerticalFit(FitMode mode) {
    fit_[1] = mode;
    MarkLayoutDirty(gameObject());
}

}  // namespace cny::widgets
