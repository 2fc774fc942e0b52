/*
 * Checks the comparison of two draw lists, which tells the commands that went, those that came and
 * those that stayed. Short lists are spelled as strings, one letter for each image, and run
 * through one parameterised test. Separate tests cover a changed text and lists too long and
 * different to be matched, for which there is no result.
 */
#include "platform/widgets/draw_list_diff.h"

#include <gtest/gtest.h>

#include <string>

namespace cny::widgets {
namespace {

// A list of images named by the letters of `names`, so "abc" -> pictures a, b, c.
std::vector<DrawCommand> Images(const std::string& names) {
    std::vector<DrawCommand> commands;
    for (char name : names) {
        DrawImage image;
        image.picture = std::string(1, name);
        commands.push_back(image);
    }
    return commands;
}

struct DiffCase {
    const char* name;
    std::string before;
    std::string after;
    // Positions in `before`; those in `added` are positions in `after`. From "abcdef" to "bcdXef",
    // a is dropped at 0 and X is added at 3.
    std::vector<std::size_t> dropped;
    std::vector<std::size_t> added;
};

class DrawListDiffTest : public ::testing::TestWithParam<DiffCase> {};

TEST_P(DrawListDiffTest, FindsTheCommandsThatCameAndWent) {
    const DiffCase& c = GetParam();
    const std::vector<DrawCommand> before = Images(c.before);
    const std::vector<DrawCommand> after = Images(c.after);
    const auto changes = CompareCommands(before, after);
    ASSERT_TRUE(changes);
    EXPECT_EQ(changes->dropped, c.dropped);
    EXPECT_EQ(changes->added, c.added);
    // What is kept is the same command, in the same order in both lists.
    std::size_t lastBefore = 0;
    // The first kept command may sit at index 0, which is not greater than the starting value of
    // `lastBefore`, so the order is compared from the second one on.
    bool first = true;
    for (std::size_t i = 0; i < after.size(); ++i) {
        // Holds an index into `before` for a kept command and nothing for an added one.
        if (const auto same = changes->sameAsBefore[i]) {
            EXPECT_EQ(before[*same], after[i]) << i;
            EXPECT_TRUE(first || *same > lastBefore) << "kept commands change order at " << i;
            lastBefore = *same;
            first = false;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DrawListDiffTest,
    ::testing::Values(DiffCase{"Unchanged", "abcd", "abcd", {}, {}},
                      DiffCase{"OneChangedInPlace", "abcd", "abXd", {2}, {2}},
                      DiffCase{"TwoChangedFarApart", "abcdefgh", "Xbcdefgy", {0, 7}, {0, 7}},
                      DiffCase{"OneAddedInTheMiddle", "abcd", "abXcd", {}, {2}},
                      DiffCase{"OneDroppedAtTheStart", "abcd", "bcd", {0}, {}},
                      DiffCase{"AddedAndDroppedApart", "abcdef", "bcdXef", {0}, {3}},
                      // Both cannot stay: their order decides which one is on top.
                      DiffCase{"TwoSwapped", "ab", "ba", {0}, {1}},
                      DiffCase{"FromNothing", "", "ab", {}, {0, 1}},
                      DiffCase{"ToNothing", "ab", "", {0, 1}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DrawListDiff, AChangeOfATextIsFoundLikeOneOfAnImage) {
    DrawText text;
    text.text = "恭喜";
    std::vector<DrawCommand> before = Images("ab");
    before.push_back(text);
    std::vector<DrawCommand> after = before;
    // Only the colour differs, yet the text counts as dropped and added at the same index, as a
    // command is kept only when it is equal as a whole.
    std::get<DrawText>(after[2]).color = Color::White();
    const auto changes = CompareCommands(before, after);
    ASSERT_TRUE(changes);
    EXPECT_EQ(changes->dropped, (std::vector<std::size_t>{2}));
    EXPECT_EQ(changes->added, (std::vector<std::size_t>{2}));
}

TEST(DrawListDiff, LongListsThatDifferThroughoutInLengthAreNotMatched) {
    std::string before(300, 'a');
    std::string after(299, 'b');
    // The lists share no command and differ in length, 300 against 299; the comparison gives up
    // with an empty result and lists no changes.
    EXPECT_FALSE(CompareCommands(Images(before), Images(after)));
}

}  // namespace
}  // namespace cny::widgets
