/*
 * Exercises a category row on a headless engine. The fixture builds the labels and images, gives
 * their addresses to the item, and the tests then call its methods and read the widgets back. The
 * click handler writes to lastClick, which is how a test sees that a click got through. Initialize
 * supplies the names that the progress texts are made from, so it comes before
 * UpdateDescriptionText in the tests that call both.
 */
#include "ui/category_list_item.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <utility>

#include "common/language.h"
#include "platform/backend/headless/headless_runner.h"
#include "platform/engine.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"

namespace {

using cny::GameObject;

struct Click {
    std::string category;
    bool completed;
};

struct CategoryListItemTest : ::testing::Test {
    // Members are built in declaration order: the runner must come before the engine reference,
    // the row before its children, and the widgets before the item that takes their addresses.
    cny::HeadlessRunner runner;
    cny::Engine& engine = runner.engine();
    GameObject& row = engine.CreateObject("CategoryRow");
    cny::widgets::Label& categoryText =
        engine.CreateObject("Name", &row).AddComponent<cny::widgets::Label>();
    cny::widgets::Label& infoText =
        engine.CreateObject("Info", &row).AddComponent<cny::widgets::Label>();
    cny::widgets::Label& nextLevelText =
        engine.CreateObject("Next", &row).AddComponent<cny::widgets::Label>();
    cny::widgets::Image& iconImage =
        engine.CreateObject("Icon", &row).AddComponent<cny::widgets::Image>();
    cny::widgets::Image& completedImage =
        engine.CreateObject("Completed", &row).AddComponent<cny::widgets::Image>();
    CategoryListItem& item = row.AddComponent<CategoryListItem>(CategoryListItem::Parts{
        .categoryText = &categoryText,
        .infoText = &infoText,
        .nextLevelText = &nextLevelText,
        .iconImage = &iconImage,
        .completedImage = &completedImage,
    });
    // Empty until the handler runs, so has_value() tells an ignored click from one reported with
    // completed set to false.
    std::optional<Click> lastClick;

    CategoryListItemTest() {
        cny::UseLanguage(engine, cny::Language::TraditionalChinese);
        // A marker text: if Initialize wrote to the progress label, the first test would no longer
        // find it.
        infoText.SetText("untouched");
    }

    void InitializeSongs() {
        // The first name identifies the category and picks its song titles; the second opens the
        // progress line, as in "華語 · 關卡進度: 3/30".
        item.Initialize("華語新年歌", "華語", "Images/Categories/mandarin",
                        [this](const std::string& category, bool completed) {
                            lastClick = Click{category, completed};
                        });
    }
    bool MarkShown() const { return completedImage.gameObject().activeSelf(); }
};

TEST_F(CategoryListItemTest, InitializeShowsNameAndIconAndLeavesTheProgressText) {
    InitializeSongs();
    EXPECT_EQ(item.CategoryName(), "華語新年歌");
    EXPECT_EQ(categoryText.text(), "華語新年歌");
    EXPECT_EQ(iconImage.picture, "Images/Categories/mandarin");
    EXPECT_EQ(infoText.text(), "untouched");
}

// One progress update and what the row must show for it. Level numbers count from 1; the completed
// cases pass 0 as the next level.
struct ProgressCase {
    int numberOfLevels;
    int totalCompletedLevels;
    int nextLevelNumber;
    const char* expectedText;
    bool expectedCompleted;
    const char* expectedNextText;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ProgressCase; a failing case then prints as "3 of 30".
void PrintTo(const ProgressCase& c, std::ostream* out) {
    *out << c.totalCompletedLevels << " of " << c.numberOfLevels;
}

// The base is already a Test, so the parameter comes in through WithParamInterface; TestWithParam
// would bring in a second Test base.
class CategoryListItemProgressTest : public CategoryListItemTest,
                                     public ::testing::WithParamInterface<ProgressCase> {};

TEST_P(CategoryListItemProgressTest, ShowsProgressMarksCompletionAndReportsItOnClick) {
    const ProgressCase& c = GetParam();
    InitializeSongs();
    // Starting from the opposite state proves the update sets the mark both ways: at 3/30 it
    // starts on and must go off, at 30/30 it starts off and must come on.
    completedImage.gameObject().SetActive(!c.expectedCompleted);  // the update decides the mark
    item.UpdateDescriptionText(c.numberOfLevels, c.totalCompletedLevels, c.nextLevelNumber);
    EXPECT_EQ(infoText.text(), c.expectedText);
    EXPECT_EQ(nextLevelText.text(), c.expectedNextText);
    EXPECT_EQ(item.Completed(), c.expectedCompleted);
    EXPECT_EQ(MarkShown(), c.expectedCompleted);

    item.OnClick();
    ASSERT_TRUE(lastClick.has_value());
    EXPECT_EQ(lastClick->category, "華語新年歌");
    EXPECT_EQ(lastClick->completed, c.expectedCompleted);
}

// The edges: 0 of 0 counts as completed, 0 of 30 does not, and level 1000 has no song title, so it
// is shown by number. The count 999/1234 also pins that no thousands separator is put in.
INSTANTIATE_TEST_SUITE_P(
    Progress, CategoryListItemProgressTest,
    ::testing::Values(
        ProgressCase{30, 3, 4, "華語 · 關卡進度: 3/30", false, "下一關 4: 財神到"},
        // Levels 1, 3 and 4 done: level 2 is the one the row opens, not level 4.
        ProgressCase{30, 3, 2, "華語 · 關卡進度: 3/30", false, "下一關 2: 迎春花"},
        ProgressCase{30, 30, 0, "華語 · 關卡進度: 30/30", true, "全部完成 · 點一下從第 1 關再玩"},
        ProgressCase{0, 0, 0, "華語 · 關卡進度: 0/0", true, "全部完成 · 點一下從第 1 關再玩"},
        ProgressCase{30, 0, 1, "華語 · 關卡進度: 0/30", false, "下一關 1: 恭喜恭喜"},
        ProgressCase{1234, 999, 1000, "華語 · 關卡進度: 999/1234", false, "下一關 第 1000 關"}));

TEST_F(CategoryListItemTest, ACategoryWithoutSongTitlesShowsTheNextLevelByNumber) {
    item.Initialize("其他", "其他", "", nullptr);
    item.UpdateDescriptionText(12, 4, 5);
    EXPECT_EQ(nextLevelText.text(), "下一關 第 5 關");
}

TEST_F(CategoryListItemTest, InEnglishTheRowSaysTheSameWithTheSongTitlesAsWritten) {
    cny::UseLanguage(engine, cny::Language::English);
    InitializeSongs();
    item.UpdateDescriptionText(30, 3, 4);
    EXPECT_EQ(infoText.text(), "華語 · Levels done: 3/30");
    EXPECT_EQ(nextLevelText.text(), "Next · 4: 財神到");
    item.UpdateDescriptionText(30, 30, 0);
    EXPECT_EQ(nextLevelText.text(), "All done · tap to play again from level 1");
    // Initializing the same row again replaces its names: the next level is now shown by number,
    // with no song title left from before.
    item.Initialize("其他", "其他", "", nullptr);
    item.UpdateDescriptionText(12, 4, 5);
    EXPECT_EQ(nextLevelText.text(), "Next · Level 5");
}

// Completion follows the latest counts and does not stick: 30 of 30 sets the mark, then 30 of 31
// takes it away.
TEST_F(CategoryListItemTest, MarkFollowsTheLatestProgress) {
    InitializeSongs();
    item.UpdateDescriptionText(30, 30, 0);
    ASSERT_TRUE(MarkShown());
    item.UpdateDescriptionText(31, 30, 31);  // a level was added to the catalogue
    EXPECT_FALSE(MarkShown());
    EXPECT_FALSE(item.Completed());
}

TEST_F(CategoryListItemTest, ClickBeforeAnyProgressUpdateReportsNotCompleted) {
    InitializeSongs();
    item.OnClick();
    ASSERT_TRUE(lastClick.has_value());
    EXPECT_FALSE(lastClick->completed);
}

TEST_F(CategoryListItemTest, ClickOnARowNotYetInitializedIsIgnored) {
    item.OnClick();  // no handler yet: nothing to call and nothing to crash
    EXPECT_EQ(item.CategoryName(), "");
    // The ignored click must leave the row usable, so a click after Initialize has to reach the
    // handler.
    InitializeSongs();
    item.OnClick();
    EXPECT_TRUE(lastClick.has_value());
}

}  // namespace
