/*
 * Holds what layout groups share, and the arithmetic of rows and columns. Setters only mark the
 * layout dirty; the layout pass later calls Measure for the space the children need and Arrange to
 * place them, separately for each axis. Both put each child through SizesFor, so measuring and
 * placing follow the same control and expand rules. Along the main axis the children divide the
 * length into slots, while across it each has the whole inner length to itself. After a pass
 * RememberPass takes the snapshot that ChangedSinceLastPass compares against.
 */
#include "platform/widgets/layout_group.h"

#include <algorithm>

#include "platform/game_object.h"
#include "platform/widgets/canvas.h"

namespace cny::widgets {
namespace {

// Relies on the horizontal axis being 0 and the vertical 1, the order of x and y in a vector and
// of width and height in control_ and expand_.
int Index(Axis axis) {
    return static_cast<int>(axis);
}

}  // namespace

// --- LayoutGroup

void LayoutGroup::OnAttached() {
    EnsureRectTransform(gameObject());
    Changed();
}

void LayoutGroup::Changed() const {
    MarkLayoutDirty(gameObject());
}

void LayoutGroup::SetPadding(const Padding& padding) {
    padding_ = padding;
    Changed();
}

void LayoutGroup::SetChildAlignment(ChildAlignment alignment) {
    alignment_ = alignment;
    Changed();
}

float LayoutGroup::AlignmentFraction(Axis axis) const {
    // Reads the enum as a table of three columns by three rows: MiddleRight is 5, so 5 % 3 = 2
    // gives 1.0 across and 5 / 3 = 1 gives 0.5 down. Reordering the enumerators would break this.
    const int index = static_cast<int>(alignment_);
    return axis == Axis::Horizontal ? (index % 3) * 0.5f : (index / 3) * 0.5f;
}

float LayoutGroup::PaddingTotal(Axis axis) const {
    return axis == Axis::Horizontal ? padding_.left + padding_.right
                                    : padding_.top + padding_.bottom;
}

float LayoutGroup::PaddingStart(Axis axis) const {
    return axis == Axis::Horizontal ? padding_.left : padding_.top;
}

float LayoutGroup::OwnSize(Axis axis) const {
    return gameObject().GetComponent<RectTransform>()->Size()[Index(axis)];
}

std::vector<LayoutGroup::ChildState> LayoutGroup::ChildStates() const {
    std::vector<ChildState> states;
    for (const GameObject* child : gameObject().Children()) {
        // Inactive children are listed with their flag, so showing, hiding or reordering a child
        // makes the lists differ.
        states.emplace_back(child, child->activeSelf());
    }
    return states;
}

bool LayoutGroup::ChangedSinceLastPass() const {
    const glm::vec2 size = gameObject().GetComponent<RectTransform>()->Size();
    // lastSize_ starts at -1 by -1, which no ordinary size equals, so a group that has not been
    // through a pass counts as changed.
    return size != lastSize_ || ChildStates() != lastChildren_;
}

void LayoutGroup::RememberPass() {
    // Call this once arranging is over: a fitter or parent group may still resize this group
    // during the pass, and an early snapshot would report a change every time.
    lastSize_ = gameObject().GetComponent<RectTransform>()->Size();
    lastChildren_ = ChildStates();
}

// --- HorizontalOrVerticalLayoutGroup

void HorizontalOrVerticalLayoutGroup::SetSpacing(float spacing) {
    spacing_ = spacing;
    Changed();
}

void HorizontalOrVerticalLayoutGroup::SetChildControlSize(bool width, bool height) {
    control_[0] = width;
    control_[1] = height;
    Changed();
}

void HorizontalOrVerticalLayoutGroup::SetChildForceExpand(bool width, bool height) {
    expand_[0] = width;
    expand_[1] = height;
    Changed();
}

LayoutSizes HorizontalOrVerticalLayoutGroup::SizesFor(const LayoutChild& child, Axis axis) const {
    LayoutSizes sizes = child.sizes;
    if (!control_[Index(axis)]) {
        const float own = child.rect->Size()[Index(axis)];
        // A child whose size is not controlled asks for exactly what it has, whatever its content
        // wants.
        sizes = {own, own, 0.0f};
    }
    if (expand_[Index(axis)]) {
        // Comes after the control test, so an uncontrolled child can also get a wider slot, though
        // it keeps its own size in it. A child already asking for more than 1 keeps its larger
        // share.
        sizes.flexible = std::max(sizes.flexible, 1.0f);
    }
    return sizes;
}

LayoutSizes HorizontalOrVerticalLayoutGroup::Measure(
    Axis axis, const std::vector<LayoutChild>& children) const {
    const float padding = PaddingTotal(axis);
    LayoutSizes total{padding, padding, 0.0f};
    const bool along = axis == mainAxis_;
    for (const LayoutChild& child : children) {
        const LayoutSizes sizes = SizesFor(child, axis);
        if (along) {
            total.min += sizes.min;
            total.preferred += sizes.preferred;
            total.flexible += sizes.flexible;
        } else {
            // Across the main axis the children overlap in extent, so the largest one decides
            // instead of the sum.
            total.min = std::max(total.min, padding + sizes.min);
            total.preferred = std::max(total.preferred, padding + sizes.preferred);
            total.flexible = std::max(total.flexible, sizes.flexible);
        }
    }
    if (along && children.size() > 1) {
        const float gaps = spacing_ * static_cast<float>(children.size() - 1);
        total.min += gaps;
        total.preferred += gaps;
    }
    return total;
}

void HorizontalOrVerticalLayoutGroup::Arrange(Axis axis,
                                              const std::vector<LayoutChild>& children) const {
    if (axis == mainAxis_) {
        ArrangeAlongMainAxis(children);
    } else {
        ArrangeAcross(axis, children);
    }
}

void HorizontalOrVerticalLayoutGroup::ArrangeAlongMainAxis(
    const std::vector<LayoutChild>& children) const {
    const Axis axis = mainAxis_;
    std::vector<LayoutSizes> sizes;
    LayoutSizes total;
    for (const LayoutChild& child : children) {
        sizes.push_back(SizesFor(child, axis));
        total.min += sizes.back().min;
        total.preferred += sizes.back().preferred;
        total.flexible += sizes.back().flexible;
    }
    // The count is unsigned, so subtracting 1 from an empty list would wrap to a huge number.
    const float gaps = children.empty() ? 0.0f : spacing_ * static_cast<float>(children.size() - 1);
    const float inner = OwnSize(axis) - PaddingTotal(axis);
    const float available = inner - gaps;

    // Short of room the children shrink from preferred towards minimum; with room to spare the
    // flexible ones share it.
    std::vector<float> slots;
    for (const LayoutSizes& size : sizes) {
        if (available < total.preferred) {
            const float range = total.preferred - total.min;
            // One t serves all children: two with minimum 50 and preferred 100 in 150 of room get
            // t = (150 - 100) / 100 = 0.5, hence 75 each. Below the total minimum t stays 0 and
            // the children overflow.
            const float t =
                range > 0.0f ? std::clamp((available - total.min) / range, 0.0f, 1.0f) : 0.0f;
            slots.push_back(size.min + (size.preferred - size.min) * t);
        } else if (total.flexible > 0.0f) {
            // Spare room is split by weight: 100 left over with weights 1 and 3 adds 25 and 75.
            slots.push_back(size.preferred +
                            (available - total.preferred) * size.flexible / total.flexible);
        } else {
            slots.push_back(size.preferred);
        }
    }
    float used = gaps;
    for (float slot : slots) {
        used += slot;
    }
    const float alignment = AlignmentFraction(axis);
    // Matters when the slots do not fill the group; once flexible children take the spare room,
    // inner - used is about 0.
    float position = PaddingStart(axis) + (inner - used) * alignment;
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (control_[Index(axis)]) {
            Place(children[i], axis, position, slots[i]);
        } else {
            const float own = children[i].rect->Size()[Index(axis)];
            // The slot may be wider than the child, so the child is aligned inside it by the same
            // fraction as the whole row.
            Place(children[i], axis, position + (slots[i] - own) * alignment, own);
        }
        position += slots[i] + spacing_;
    }
}

void HorizontalOrVerticalLayoutGroup::ArrangeAcross(
    Axis axis, const std::vector<LayoutChild>& children) const {
    const float inner = OwnSize(axis) - PaddingTotal(axis);
    for (const LayoutChild& child : children) {
        const LayoutSizes sizes = SizesFor(child, axis);
        float size = child.rect->Size()[Index(axis)];
        if (control_[Index(axis)]) {
            // A flexible child fills the inner length; others stop at their preferred size. With
            // minimum 50 and preferred 100, an inner length of 300 gives 100 and one of 30 gives
            // 50, which overflows. The clamp needs min <= preferred, which the layout pass ensures
            // when it computes sizes.
            size = sizes.flexible > 0.0f ? std::max(inner, sizes.min)
                                         : std::clamp(inner, sizes.min, sizes.preferred);
        }
        Place(child, axis, PaddingStart(axis) + (inner - size) * AlignmentFraction(axis), size);
    }
}

void HorizontalOrVerticalLayoutGroup::Place(const LayoutChild& child, Axis axis, float inset,
                                            float size) {
    // Insets run from the left or top, the same edges PaddingStart uses, so positions grow
    // rightwards and downwards.
    child.rect->SetInsetAndSizeFromParentEdge(axis == Axis::Horizontal ? Edge::Left : Edge::Top,
                                              inset, size);
}

}  // namespace cny::widgets
