/*
 * Works out a grid's size and its children's positions, one axis at a time. Setters store a value
 * and mark the layout dirty; Measure and Arrange derive everything else from those fields, the
 * child count and the current rectangle. CellCounts gives both of them the columns and rows, and
 * BlockLength turns a number of cells into a length. In flexible mode the height depends on how
 * many columns fit the width, so the horizontal axis has to be settled first.
 */
#include "platform/widgets/grid_layout_group.h"

#include <algorithm>
#include <cmath>

namespace cny::widgets {
namespace {

// Rounds up, so a part-filled line counts as a line: 10 children by 4 give 13 / 4 = 3.
int CeilDivide(int count, int by) {
    return by <= 0 ? 0 : (count + by - 1) / by;
}

}  // namespace

void GridLayoutGroup::SetCellSize(glm::vec2 size) {
    cellSize_ = size;
    Changed();
}

void GridLayoutGroup::SetSpacing(glm::vec2 spacing) {
    spacing_ = spacing;
    Changed();
}

void GridLayoutGroup::SetStartCorner(Corner corner) {
    startCorner_ = corner;
    Changed();
}

void GridLayoutGroup::SetStartAxis(Axis axis) {
    startAxis_ = axis;
    Changed();
}

void GridLayoutGroup::SetConstraint(Constraint constraint, int count) {
    constraint_ = constraint;
    // At least 1, because CellCounts divides the children by this number.
    constraintCount_ = std::max(1, count);
    Changed();
}

float GridLayoutGroup::BlockLength(Axis axis, int cells) const {
    const int i = static_cast<int>(axis);
    // Gaps lie only between cells: 4 cells of 150 with spacing 10 take 600 + 30 = 630.
    return cells <= 0 ? 0.0f : cells * cellSize_[i] + (cells - 1) * spacing_[i];
}

glm::ivec2 GridLayoutGroup::CellCounts(int count) const {
    switch (constraint_) {
        case Constraint::FixedColumnCount:
            return {constraintCount_, CeilDivide(count, constraintCount_)};
        case Constraint::FixedRowCount:
            return {CeilDivide(count, constraintCount_), constraintCount_};
        case Constraint::Flexible:
            break;
    }
    // As many cells as fit in the padded rectangle, at least one.
    glm::ivec2 counts;
    for (Axis axis : {Axis::Horizontal, Axis::Vertical}) {
        const int i = static_cast<int>(axis);
        // n cells have n - 1 gaps, so one extra spacing makes the division exact: 630 of room with
        // cells of 150 and spacing 10 gives 640 / 160 = 4. The 0.001 keeps a rounding error from
        // losing the last cell.
        const float room = OwnSize(axis) - PaddingTotal(axis) + spacing_[i] + 0.001f;
        const float step = cellSize_[i] + spacing_[i];
        counts[i] = step > 0.0f ? std::max(1, static_cast<int>(std::floor(room / step))) : 1;
    }
    return counts;
}

LayoutSizes GridLayoutGroup::Measure(Axis axis, const std::vector<LayoutChild>& children) const {
    const int count = static_cast<int>(children.size());
    const float padding = PaddingTotal(axis);
    int cells = 0;
    if (axis == Axis::Horizontal) {
        if (constraint_ == Constraint::Flexible) {
            // Wide enough for a square-ish block; shrinks to one column at least.
            const int square = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
            // The minimum is one column, or none without children; 10 children prefer ceil(3.16) =
            // 4 columns.
            return {padding + BlockLength(axis, std::min(count, 1)),
                    padding + BlockLength(axis, square), 0.0f};
        }
        cells = CellCounts(count).x;
    } else {
        const glm::ivec2 counts = CellCounts(count);
        // Flexible rows follow from the children and the columns that fit, not from the current
        // height, which may itself be set from this result.
        cells = constraint_ == Constraint::Flexible ? CeilDivide(count, counts.x) : counts.y;
    }
    const float length = padding + BlockLength(axis, cells);
    return {length, length, 0.0f};
}

void GridLayoutGroup::Arrange(Axis axis, const std::vector<LayoutChild>& children) const {
    const int count = static_cast<int>(children.size());
    if (count == 0) {
        return;
    }
    const glm::ivec2 counts = CellCounts(count);
    const int perLine = std::max(1, startAxis_ == Axis::Horizontal ? counts.x : counts.y);
    glm::ivec2 used;
    if (startAxis_ == Axis::Horizontal) {
        // Counts only the columns and rows the children can fill, so alignment ignores empty ones:
        // 3 children in 5 fixed columns make a block 3 wide.
        used = {std::clamp(counts.x, 1, count),
                std::clamp(counts.y, 1, CeilDivide(count, perLine))};
    } else {
        used = {std::clamp(counts.x, 1, CeilDivide(count, perLine)),
                std::clamp(counts.y, 1, count)};
    }
    const int i = static_cast<int>(axis);
    const float inner = OwnSize(axis) - PaddingTotal(axis);
    const float start =
        PaddingStart(axis) + (inner - BlockLength(axis, used[i])) * AlignmentFraction(axis);
    const bool fromEnd =
        axis == Axis::Horizontal
            ? (startCorner_ == Corner::UpperRight || startCorner_ == Corner::LowerRight)
            : (startCorner_ == Corner::LowerLeft || startCorner_ == Corner::LowerRight);
    for (int k = 0; k < count; ++k) {
        const glm::ivec2 cell = startAxis_ == Axis::Horizontal
                                    ? glm::ivec2(k % perLine, k / perLine)
                                    : glm::ivec2(k / perLine, k % perLine);
        // Mirrors the cell within the used block: of 4 columns, cell 0 goes to index 3. The inset
        // is still measured from the left or top.
        const int index = fromEnd ? used[i] - 1 - cell[i] : cell[i];
        children[k].rect->SetInsetAndSizeFromParentEdge(
            axis == Axis::Horizontal ? Edge::Left : Edge::Top,
            start + index * (cellSize_[i] + spacing_[i]), cellSize_[i]);
    }
}

}  // namespace cny::widgets
