#pragma once
// Lays the children out as a grid of equal cells, filled in child order from the start corner
// along the start axis, with a fixed number of columns or rows or as many as fit. The block of
// cells is placed inside the padded rectangle by childAlignment. Every child gets the cell size.
//
//   auto& grid = board.AddComponent<cny::widgets::GridLayoutGroup>();
//   grid.SetCellSize({150, 150});
//   grid.SetSpacing({10, 10});
//   grid.SetConstraint(cny::widgets::GridLayoutGroup::Constraint::FixedColumnCount, 4);
//   grid.SetStartCorner(cny::widgets::GridLayoutGroup::Corner::UpperLeft);
#include "platform/widgets/layout_group.h"

namespace cny::widgets {

class GridLayoutGroup final : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    glm::vec2 cellSize() const { return cellSize_; }
    void SetCellSize(glm::vec2 size);
    glm::vec2 spacing() const { return spacing_; }
    void SetSpacing(glm::vec2 spacing);
    Corner startCorner() const { return startCorner_; }
    void SetStartCorner(Corner corner);
    Axis startAxis() const { return startAxis_; }
    void SetStartAxis(Axis axis);
    Constraint constraint() const { return constraint_; }
    int constraintCount() const { return constraintCount_; }
    // `count` (at least 1) is the number of columns or rows the constraint fixes.
    void SetConstraint(Constraint constraint, int count = 1);

    LayoutSizes Measure(Axis axis, const std::vector<LayoutChild>& children) const override;
    void Arrange(Axis axis, const std::vector<LayoutChild>& children) const override;

private:
    // Cells along each axis for `count` children in the current rectangle.
    glm::ivec2 CellCounts(int count) const;
    float BlockLength(Axis axis, int cells) const;

    glm::vec2 cellSize_{100.0f};
    glm::vec2 spacing_{0.0f};
    Corner startCorner_ = Corner::UpperLeft;
    Axis startAxis_ = Axis::Horizontal;
    Constraint constraint_ = Constraint::Flexible;
    int constraintCount_ = 2;
};

}  // namespace cny::widgets
