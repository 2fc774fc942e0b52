/*
 * Checks how LoadPuzzleCatalogue turns a JSON file into categories with their level words, and how
 * it copes with bad input. Each test writes its text to a temporary file, loads it and compares
 * the result, and where it matters the captured log. Faults are graded: an unusable file gives an
 * empty list and an error, an unusable category is dropped, and a faulty level stays as an empty
 * entry with a warning.
 */
#include "puzzle/puzzle_catalogue.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/log.h"
#include "support/temp_folder.h"

namespace {

class PuzzleCatalogueTest : public ::testing::Test {
protected:
    // Repeated calls replace the same file. The stream is a temporary, so it is closed, and the
    // text written out, before the path is returned.
    std::filesystem::path Write(const std::string& text) {
        const auto file = folder / "catalogue.json";
        std::ofstream(file) << text;
        return file;
    }
    cny::testing::TempFolder folder;
};

TEST_F(PuzzleCatalogueTest, ReadsCategoriesAndLevelWordsInOrder) {
    const auto infos = LoadPuzzleCatalogue(Write(R"({"categories": [
        {"name": "A", "description": "first", "icon": "Images/a",
         "levels": [{"title": "x", "words": ["新年", "快樂"]}, {"words": []}]},
        {"name": "B", "description": "", "icon": "", "levels": []}]})"));
    ASSERT_EQ(infos.size(), 2u);
    EXPECT_EQ(infos[0].name, "A");
    EXPECT_EQ(infos[0].description, "first");
    EXPECT_EQ(infos[0].icon, "Images/a");
    // The second level has no title and no words, yet it still counts.
    ASSERT_EQ(infos[0].levelInfos.size(), 2u);
    EXPECT_EQ(infos[0].levelInfos[0].words, (std::vector<std::string>{"新年", "快樂"}));
    EXPECT_EQ(infos[1].name, "B");
    EXPECT_EQ(infos[1].description, "");
    EXPECT_TRUE(infos[1].levelInfos.empty());
}

TEST_F(PuzzleCatalogueTest, RefusesWhatIsNotACatalogueAndSkipsNamelessCategories) {
    cny::LogCapture log;
    // Each text fails at a different depth: no content, no JSON, a root that is no object, and a
    // "categories" that is no list.
    for (const char* text : {"", "not json", "[]", R"({"categories": 3})"}) {
        EXPECT_TRUE(LoadPuzzleCatalogue(Write(text)).empty()) << text;
    }
    EXPECT_TRUE(LoadPuzzleCatalogue(folder / "missing.json").empty());
    // Four bad texts and one missing file make five errors.
    EXPECT_EQ(log.Texts(cny::LogLevel::Error).size(), 5u);
    const auto infos = LoadPuzzleCatalogue(Write(
        R"({"categories": [{"description": "no name"}, 7,
            {"name": "C", "description": "", "icon": "", "levels": []}]})"));
    // Both the nameless entry and the bare 7 are dropped, so C moves up to index 0. Categories
    // close ranks; levels, in the next test, do not.
    ASSERT_EQ(infos.size(), 1u);
    EXPECT_EQ(infos[0].name, "C");
}

// A faulty level is logged and its entry left out; the file is not refused, and the levels after
// it keep their places (so their numbers, saved progress and board files do not shift).
TEST_F(PuzzleCatalogueTest, LogsAFaultyLevelAndKeepsTheLaterLevelsInTheirPlaces) {
    cny::LogCapture log;
    const auto infos = LoadPuzzleCatalogue(Write(R"({"categories": [
        {"name": "A", "description": "d", "icon": "i",
         "levels": [{"words": ["新年"]}, {"words": ["快樂", 8]}, {"words": ["紅包"]}]}]})"));
    ASSERT_EQ(infos.size(), 1u);
    ASSERT_EQ(infos[0].levelInfos.size(), 3u);
    EXPECT_EQ(infos[0].levelInfos[0].words, std::vector<std::string>{"新年"});
    // One bad word empties the whole level: the valid word before the 8 is not kept.
    EXPECT_TRUE(infos[0].levelInfos[1].words.empty());
    EXPECT_EQ(infos[0].levelInfos[2].words, std::vector<std::string>{"紅包"});
    const std::vector<std::string> warnings = log.Texts(cny::LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    // The path in the message counts from zero, so the second word of the second level is
    // levels[1].words[1].
    EXPECT_NE(warnings[0].find("categories[0].levels[1].words[1] is not a text"), std::string::npos)
        << warnings[0];
    EXPECT_TRUE(log.Texts(cny::LogLevel::Error).empty());
}

}  // namespace
