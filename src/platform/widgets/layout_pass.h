#pragma once
// The layout pass of one canvas tree. Per axis, horizontal first (so that wrapped text knows its
// width before its height is asked): content-size fitters size their elements, deepest first,
// then layout groups place their children, outermost first.
#include "platform/widgets/layout_group.h"

namespace cny::widgets {

// What an element asks of its parent's group on one axis: the largest of what its label and its
// own layout group need, overridden by its layout element where that sets a value.
LayoutSizes LayoutSizesOf(const GameObject& object, Axis axis);

void RunLayoutPass(GameObject& root);
// Whether any layout group below `root` saw its children or its size change since the last pass.
bool LayoutGroupsChanged(const GameObject& root);

}  // namespace cny::widgets
