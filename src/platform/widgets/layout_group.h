#pragma once
// Layout groups place the active children of their element (those with a rectangle and not
// ignoring layout) inside its rectangle less the padding, in child order. Horizontal and vertical
// groups line the children up spacing apart; on each axis a group either controls the children's
// size (they get their preferred size, or stretch when force-expanded or flexible) or leaves each
// child at its own size. childAlignment places the children when they do not fill the group.
// A group's own preferred size is what its children need, so a content-size fitter or a parent
// group can size it.
//
//   // Rows stacked top-down, each stretched across, each at its preferred height:
//   auto& stack = container.AddComponent<cny::widgets::VerticalLayoutGroup>();
//   stack.SetSpacing(20);
//   stack.SetChildControlSize(true, true);
//   stack.SetChildForceExpand(true, false);
//   // Letters centred in a row, each at its preferred size:
//   auto& row = tileRow.AddComponent<cny::widgets::HorizontalLayoutGroup>();
//   row.SetSpacing(10);
//   row.SetChildAlignment(cny::widgets::ChildAlignment::MiddleCenter);
//   row.SetChildControlSize(true, true);
//   row.SetChildForceExpand(false, false);
#include <utility>
#include <vector>

#include "platform/component.h"
#include "platform/widgets/rect_transform.h"

namespace cny::widgets {

struct Padding {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
    friend bool operator==(const Padding&, const Padding&) = default;
};

enum class ChildAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// What an element asks on one axis: at least `min`, ideally `preferred`, and a share of any
// spare room in proportion to `flexible`.
struct LayoutSizes {
    float min = 0.0f;
    float preferred = 0.0f;
    float flexible = 0.0f;
};

struct LayoutChild {
    RectTransform* rect;
    LayoutSizes sizes;  // what the child's content and layout element ask
};

class LayoutGroup : public Component {
public:
    const Padding& padding() const { return padding_; }
    void SetPadding(const Padding& padding);
    ChildAlignment childAlignment() const { return alignment_; }
    void SetChildAlignment(ChildAlignment alignment);

    // --- used by the layout pass
    virtual LayoutSizes Measure(Axis axis, const std::vector<LayoutChild>& children) const = 0;
    virtual void Arrange(Axis axis, const std::vector<LayoutChild>& children) const = 0;
    // Whether the children, their order or visibility, or the group's own size changed since
    // the last pass.
    bool ChangedSinceLastPass() const;
    void RememberPass();

protected:
    void OnAttached() override;
    void Changed() const;
    // 0 at the left or top, 0.5 in the middle, 1 at the right or bottom.
    float AlignmentFraction(Axis axis) const;
    float PaddingTotal(Axis axis) const;
    // Padding at the left (horizontal) or the top (vertical).
    float PaddingStart(Axis axis) const;
    float OwnSize(Axis axis) const;

private:
    using ChildState = std::pair<const GameObject*, bool>;
    std::vector<ChildState> ChildStates() const;

    Padding padding_;
    ChildAlignment alignment_ = ChildAlignment::UpperLeft;
    std::vector<ChildState> lastChildren_;
    glm::vec2 lastSize_{-1.0f};
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return spacing_; }
    void SetSpacing(float spacing);
    bool childControlWidth() const { return control_[0]; }
    bool childControlHeight() const { return control_[1]; }
    void SetChildControlSize(bool width, bool height);
    bool childForceExpandWidth() const { return expand_[0]; }
    bool childForceExpandHeight() const { return expand_[1]; }
    void SetChildForceExpand(bool width, bool height);

    LayoutSizes Measure(Axis axis, const std::vector<LayoutChild>& children) const override;
    void Arrange(Axis axis, const std::vector<LayoutChild>& children) const override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(Axis mainAxis) : mainAxis_(mainAxis) {}

private:
    // The child's sizes as this group treats them on `axis`.
    LayoutSizes SizesFor(const LayoutChild& child, Axis axis) const;
    void ArrangeAlongMainAxis(const std::vector<LayoutChild>& children) const;
    void ArrangeAcross(Axis axis, const std::vector<LayoutChild>& children) const;
    static void Place(const LayoutChild& child, Axis axis, float inset, float size);

    Axis mainAxis_;
    float spacing_ = 0.0f;
    bool control_[2] = {true, true};
    bool expand_[2] = {true, true};
};

class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(Axis::Horizontal) {}
};

class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(Axis::Vertical) {}
};

}  // namespace cny::widgets
