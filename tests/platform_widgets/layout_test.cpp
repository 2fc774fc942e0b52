/*
 * Builds containers with layout groups, runs a frame and compares where the children end up on
 * screen. The first part is a table: each LayoutCase gives a container size, a function that adds
 * the group, the children and their expected places, and one parameterised test runs them all. The
 * tests after it use a fixed vertical stack or a label to check content size fitters, nested
 * groups, children left out, and when a layout runs again. Rectangles set by the layout are read
 * after runner.Step(), since the layout is done in the frame.
 */
#include <functional>

#include "platform/backend/headless/approximate_text_metrics.h"
#include "platform/widgets/content_size_fitter.h"
#include "platform/widgets/grid_layout_group.h"
#include "platform/widgets/label.h"
#include "platform/widgets/layout_element.h"
#include "platform/widgets/layout_pass.h"
#include "platform/widgets/text_metrics.h"
#include "ui_fixture.h"

namespace cny::widgets::testing {
namespace {

struct ChildSetup {
    // Survives only where the group leaves child sizes alone, as in the padding case; a grid puts
    // its cell size in its place.
    glm::vec2 own{100, 100};      // the child's own rectangle
    glm::vec2 preferred{-1, -1};  // layout element values; below 0 not set
    glm::vec2 min{-1, -1};
    // A claim on the spare width. In the flexible case one child has 1 and the other nothing, so
    // the first takes all 200 left over and ends 300 wide.
    float flexibleWidth = -1;
};

// Expected child placement: left and top insets from the container's upper-left corner, size.
struct Placed {
    float left, top, width, height;
};

// One row of the table. children and expected belong together by index, so they need the same
// length.
struct LayoutCase {
    const char* name;
    glm::vec2 container;
    // Adds and sets up the group; as a function it lets one table cover vertical, horizontal and
    // grid layouts.
    std::function<void(GameObject&)> makeGroup;
    std::vector<ChildSetup> children;
    std::vector<Placed> expected;
};

class LayoutCaseTest : public UiFixture, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(LayoutCaseTest, PlacesTheChildren) {
    const LayoutCase& c = GetParam();
    GameObject& container = Element("Container", canvasObject, c.container);
    c.makeGroup(container);
    std::vector<GameObject*> children;
    for (const ChildSetup& wanted : c.children) {
        GameObject& child = Element("Child", container, wanted.own);
        // A child without layout values, as in the grid cases, gets no LayoutElement at all. Once
        // there is one, values still at -1 are passed on and count as not set.
        if (wanted.preferred.x >= 0 || wanted.min.x >= 0 || wanted.flexibleWidth >= 0 ||
            wanted.preferred.y >= 0) {
            auto& element = child.AddComponent<LayoutElement>();
            element.SetPreferredWidth(wanted.preferred.x);
            element.SetPreferredHeight(wanted.preferred.y);
            element.SetMinWidth(wanted.min.x);
            element.SetMinHeight(wanted.min.y);
            element.SetFlexibleWidth(wanted.flexibleWidth);
        }
        children.push_back(&child);
    }
    runner.Step();

    const ScreenRect box = RectOf(container).ScreenBounds();
    // Has to stop the test, since the loop below reads expected at each child's index.
    ASSERT_EQ(children.size(), c.expected.size());
    for (std::size_t i = 0; i < children.size(); ++i) {
        const Placed& p = c.expected[i];
        // Screen y grows upwards while top is counted downwards, so the lower edge is the box's
        // upper edge less top and height. With the upper edge at 1460, top 120 and height 50 give
        // 1290.
        ExpectRect(RectOf(*children[i]).ScreenBounds(),
                   {box.min.x + p.left, box.max().y - p.top - p.height}, {p.width, p.height},
                   "child " + std::to_string(i));
    }
}

// In control and expand, x is for the width and y for the height: expand {true, false} stretches
// rows across but leaves their heights as preferred.
std::function<void(GameObject&)> Vertical(float spacing, glm::bvec2 control, glm::bvec2 expand,
                                          ChildAlignment alignment = ChildAlignment::UpperLeft,
                                          Padding padding = {}) {
    // Captures by value, because the table is built when the tests are registered and this runs
    // later, when the parameters are gone.
    return [=](GameObject& object) {
        auto& group = object.AddComponent<VerticalLayoutGroup>();
        group.SetSpacing(spacing);
        // Without control the children keep their own size: the padding case gets 100 x 50 and 80
        // x 60 back unchanged.
        group.SetChildControlSize(control.x, control.y);
        group.SetChildForceExpand(expand.x, expand.y);
        group.SetChildAlignment(alignment);
        // The order is left, right, top, bottom. With {10, 20, 30, 40} in 300 x 400 and lower
        // right alignment, the child 100 wide starts at 300 - 20 - 100 = 180, and the column of 50
        // + 5 + 60 starts at 400 - 40 - 115 = 245.
        group.SetPadding(padding);
    };
}

std::function<void(GameObject&)> Horizontal(float spacing, glm::bvec2 control, glm::bvec2 expand,
                                            ChildAlignment alignment = ChildAlignment::UpperLeft) {
    return [=](GameObject& object) {
        auto& group = object.AddComponent<HorizontalLayoutGroup>();
        group.SetSpacing(spacing);
        // Short of room, children of controlled width shrink from preferred towards minimum: two
        // with 100 and 50 in a width of 150 can keep half of that difference, so each gets 75.
        group.SetChildControlSize(control.x, control.y);
        // Spare room is shared evenly and not by size: 100 and 50 in 400 leave 250, so each gains
        // 125 and they end at 225 and 175.
        group.SetChildForceExpand(expand.x, expand.y);
        // Three children of 100 and two gaps of 10 make 320, so centred in 500 they start at 90.
        // Two of 150 in 200 leave -100, so the row starts at -50.
        group.SetChildAlignment(alignment);
    };
}

// Cells of 150 with gaps of 10 start 160 apart, which is the step between the expected places in
// the grid cases.
std::function<void(GameObject&)> Grid(int columns, GridLayoutGroup::Corner corner,
                                      ChildAlignment alignment = ChildAlignment::UpperLeft) {
    return [=](GameObject& object) {
        auto& grid = object.AddComponent<GridLayoutGroup>();
        grid.SetCellSize({150, 150});
        grid.SetSpacing({10, 10});
        // With 4 columns the fifth child opens a new row, at left 0 and top 160.
        grid.SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount, columns);
        // Sets the first cell's place and so the direction of filling. From the lower right with
        // three columns, the first cell is at left 320, top 160, and the fourth opens the row
        // above it at left 320, top 0.
        grid.SetStartCorner(corner);
        // Moves the block of cells as a whole: three cells in two columns take 310 x 310, which in
        // 800 x 800 starts at 245. The third cell stays in the first column and is not centred in
        // its row.
        grid.SetChildAlignment(alignment);
    };
}

ChildSetup Preferred(float width, float height) {
    // The own size of 10 x 10 differs from the preferred one, so a group that used the wrong one
    // would fail.
    return {{10, 10}, {width, height}};
}

// Each case's name becomes part of the test's name, so it has to be unique and made of letters,
// digits or underscores. In the word gap case the gap has no preferred height, so it is 0 tall and
// sits at the middle, 60; four letters, the gap of 40 and four spacings make 480, so the row
// starts at 10.
INSTANTIATE_TEST_SUITE_P(
    Cases, LayoutCaseTest,
    ::testing::Values(
        // The word grid's stack: rows stretched across, each at its preferred height.
        LayoutCase{"VerticalStackOfRowsStretchedAcross",
                   {500, 1000},
                   Vertical(20, {true, true}, {true, false}),
                   {Preferred(300, 100), Preferred(200, 50)},
                   {{0, 0, 500, 100}, {0, 120, 500, 50}}},
        // A word row: letters at their preferred size, centred both ways.
        LayoutCase{"CentredHorizontalRowAtPreferredSize",
                   {500, 120},
                   Horizontal(10, {true, true}, {false, false}, ChildAlignment::MiddleCenter),
                   {Preferred(100, 100), Preferred(100, 100), Preferred(100, 100)},
                   {{90, 10, 100, 100}, {200, 10, 100, 100}, {310, 10, 100, 100}}},
        // Two two-letter words with a word gap between them: the gap is spaced like a letter.
        LayoutCase{"WordRowWithAWordGap",
                   {500, 120},
                   Horizontal(10, {true, true}, {false, false}, ChildAlignment::MiddleCenter),
                   {Preferred(100, 100), Preferred(100, 100), Preferred(40, -1),
                    Preferred(100, 100), Preferred(100, 100)},
                   {{10, 10, 100, 100},
                    {120, 10, 100, 100},
                    {230, 60, 40, 0},
                    {280, 10, 100, 100},
                    {390, 10, 100, 100}}},
        // Children whose minimum is their preferred size do not shrink.
        LayoutCase{"RowWiderThanItsContainerOverflowsBothSides",
                   {200, 100},
                   Horizontal(0, {true, true}, {false, false}, ChildAlignment::MiddleCenter),
                   {{{10, 10}, {150, 100}, {150, -1}}, {{10, 10}, {150, 100}, {150, -1}}},
                   {{-50, 0, 150, 100}, {100, 0, 150, 100}}},
        LayoutCase{"FourColumnGridFilledRowByRow",
                   {640, 480},
                   Grid(4, GridLayoutGroup::Corner::UpperLeft),
                   {{}, {}, {}, {}, {}, {}},
                   {{0, 0, 150, 150},
                    {160, 0, 150, 150},
                    {320, 0, 150, 150},
                    {480, 0, 150, 150},
                    {0, 160, 150, 150},
                    {160, 160, 150, 150}}},
        LayoutCase{
            "GridFromTheLowerRightCorner",
            {470, 310},
            Grid(3, GridLayoutGroup::Corner::LowerRight),
            {{}, {}, {}, {}},
            {{320, 160, 150, 150}, {160, 160, 150, 150}, {0, 160, 150, 150}, {320, 0, 150, 150}}},
        LayoutCase{"GridBlockCentredInALargerContainer",
                   {800, 800},
                   Grid(2, GridLayoutGroup::Corner::UpperLeft, ChildAlignment::MiddleCenter),
                   {{}, {}, {}},
                   {{245, 245, 150, 150}, {405, 245, 150, 150}, {245, 405, 150, 150}}},
        LayoutCase{"PaddingAndLowerRightAlignmentWithOwnSizes",
                   {300, 400},
                   Vertical(5, {false, false}, {false, false}, ChildAlignment::LowerRight,
                            {10, 20, 30, 40}),
                   {{{100, 50}}, {{80, 60}}},
                   {{180, 245, 100, 50}, {200, 300, 80, 60}}},
        LayoutCase{"ForceExpandSharesTheSpareRoom",
                   {400, 100},
                   Horizontal(0, {true, true}, {true, true}),
                   {Preferred(100, 10), Preferred(50, 10)},
                   {{0, 0, 225, 100}, {225, 0, 175, 100}}},
        LayoutCase{"ShortOfRoomChildrenShrinkTowardsTheirMinimum",
                   {150, 100},
                   Horizontal(0, {true, false}, {false, false}),
                   {{{10, 100}, {100, 10}, {50, -1}}, {{10, 100}, {100, 10}, {50, -1}}},
                   {{0, 0, 75, 100}, {75, 0, 75, 100}}},
        LayoutCase{"OnlyFlexibleChildrenGrow",
                   {400, 100},
                   Horizontal(0, {true, true}, {false, false}),
                   {Preferred(100, 100), {{10, 10}, {100, 100}, {-1, -1}, 1.0f}},
                   {{0, 0, 100, 100}, {100, 0, 300, 100}}}),
    [](const auto& info) { return std::string(info.param.name); });

// A column of rows 10 apart, with 20 kept free above and below, so the first row starts 20 under
// the container's upper edge.
struct LayoutFixture : UiFixture {
    GameObject& container = Element("Container", canvasObject, {500, 300});
    VerticalLayoutGroup& stack = container.AddComponent<VerticalLayoutGroup>();

    LayoutFixture() {
        RectOf(container).SetPivot({0.5f, 1});  // grows downwards
        stack.SetSpacing(10);
        stack.SetPadding({0, 0, 20, 20});
        stack.SetChildControlSize(true, true);
        // Rows widen to the full 500, but do not share out the height left over in the container.
        stack.SetChildForceExpand(true, false);
    }

    // The own 10 x 10 is replaced by the layout: the width comes from the stack and the height
    // from the element. Rows stand in the order they are made.
    GameObject& Row(float height) {
        GameObject& row = Element("Row", container, {10, 10});
        row.AddComponent<LayoutElement>().SetPreferredHeight(height);
        return row;
    }
};

TEST_F(LayoutFixture, TheContentSizeFitterMakesTheContainerAsTallAsItsRows) {
    container.AddComponent<ContentSizeFitter>().SetVerticalFit(
        ContentSizeFitter::FitMode::PreferredSize);
    Row(100);
    Row(60);
    // Read before the step, because the height changes in it.
    const float top = RectOf(container).ScreenBounds().max().y;
    runner.Step();
    // Adds up to 210; the third row below brings a gap of its own as well and makes it 260.
    EXPECT_FLOAT_EQ(RectOf(container).Height(), 20 + 100 + 10 + 60 + 20);
    EXPECT_FLOAT_EQ(RectOf(container).Width(), 500.0f) << "the unfitted axis keeps its size";
    EXPECT_FLOAT_EQ(RectOf(container).ScreenBounds().max().y, top) << "the pivot edge stays";

    Row(40);
    runner.Step();
    EXPECT_FLOAT_EQ(RectOf(container).Height(), 20 + 100 + 10 + 60 + 10 + 40 + 20);
}

TEST_F(UiFixture, TheContentSizeFitterSizesALabelToItsText) {
    GameObject& object = Element("Title", canvasObject, {10, 10});
    auto& label = object.AddComponent<Label>();
    label.SetFontSize(20);
    // With wrapping off, the text's width does not depend on the 10 wide box the label starts
    // with.
    label.SetWrap(false);
    label.SetText("abcd 恭喜");
    auto& fitter = object.AddComponent<ContentSizeFitter>();
    fitter.SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    fitter.SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    runner.Step();
    // Four Latin letters and a space at half an em, two CJK characters at one em.
    EXPECT_FLOAT_EQ(RectOf(object).Width(), 5 * 10 + 2 * 20);
    EXPECT_FLOAT_EQ(RectOf(object).Height(), 20 * ApproximateTextMetrics::kLineSpacing);

    label.SetText("ab");
    // A new text alone is enough for the fitter to run again: two letters at 10 each.
    runner.Step();
    EXPECT_FLOAT_EQ(RectOf(object).Width(), 20.0f);
}

TEST_F(LayoutFixture, NestedGroupsAskForWhatTheirChildrenNeed) {
    GameObject& row = Element("tile_row", container, {10, 10});
    auto& letters = row.AddComponent<HorizontalLayoutGroup>();
    letters.SetSpacing(10);
    letters.SetChildForceExpand(false, false);
    for (int i = 0; i < 3; ++i) {
        // Side by side, the slots need the height of the tallest and not the sum, so the row asks
        // for 80 and not 240.
        Element("Slot", row, {10, 10}).AddComponent<LayoutElement>().SetPreferredHeight(80);
    }
    // Asked before the first step, so the answer comes from the children and does not wait for a
    // finished layout.
    EXPECT_FLOAT_EQ(LayoutSizesOf(row, Axis::Vertical).preferred, 80.0f);
    runner.Step();
    EXPECT_FLOAT_EQ(RectOf(row).Height(), 80.0f);
    EXPECT_FLOAT_EQ(RectOf(row).Width(), 500.0f);
}

TEST_F(LayoutFixture, IgnoredAndHiddenChildrenTakeNoPlace) {
    GameObject& floating = Element("Floating", container, {50, 50});
    floating.AddComponent<LayoutElement>().SetIgnoreLayout(true);
    // A place the stack would not choose, so the check below would show if the child had been laid
    // out.
    RectOf(floating).SetAnchoredPosition({123, -45});
    GameObject& hidden = Row(100);
    hidden.SetActive(false);
    GameObject& shown = Row(50);
    // The hidden row comes first in the order but takes neither height nor gap, so the shown one
    // starts right below the padding.
    runner.Step();
    EXPECT_EQ(RectOf(floating).AnchoredPosition(), glm::vec2(123, -45));
    EXPECT_FLOAT_EQ(RectOf(container).ScreenBounds().max().y - RectOf(shown).ScreenBounds().max().y,
                    20.0f);

    hidden.SetActive(true);
    runner.Step();
    EXPECT_FLOAT_EQ(RectOf(container).ScreenBounds().max().y - RectOf(shown).ScreenBounds().max().y,
                    20.0f + 100 + 10)
        << "showing a child is a change the layout notices";
}

TEST_F(LayoutFixture, LayoutRunsAgainOnlyWhenSomethingChanged) {
    GameObject& first = Row(100);
    GameObject& second = Row(100);
    runner.Step();
    const glm::vec2 placed = RectOf(second).AnchoredPosition();

    // Nothing the layout depends on changed: a moved child stays where it was put.
    RectOf(first).SetAnchoredPosition(RectOf(first).AnchoredPosition() + glm::vec2(0, 500));
    // A layout that ran in either step would put the moved row back.
    runner.Step();
    runner.Step();
    // Both rows are 100 high and so lie 100 + 10 apart; with the 500 taken off, that still holds
    // only if neither was placed again.
    EXPECT_FLOAT_EQ(RectOf(first).AnchoredPosition().y - 500,
                    RectOf(second).AnchoredPosition().y + 110);

    first.GetComponent<LayoutElement>()->SetPreferredHeight(40);
    runner.Step();
    // The first row is now 60 shorter and y grows upwards, so the second one rises by 60.
    EXPECT_FLOAT_EQ(RectOf(second).AnchoredPosition().y, placed.y + 60);
    EXPECT_FLOAT_EQ(RectOf(first).Height(), 40.0f);

    second.SetAsFirstSibling();
    runner.Step();
    EXPECT_FLOAT_EQ(
        RectOf(container).ScreenBounds().max().y - RectOf(second).ScreenBounds().max().y, 20.0f)
        << "reordering children is a change too";
}

}  // namespace
}  // namespace cny::widgets::testing
