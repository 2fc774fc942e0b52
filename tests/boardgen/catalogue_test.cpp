/*
 * Checks the path from a catalogue file to a list of boards to generate. ReadCatalogue loads the
 * JSON or returns an error naming the faulty place, and CatalogueBoards then flattens the
 * categories into boards with an id, an index and an optional seed. TwoCategories builds
 * catalogues in memory so that the naming rules can be tested without a file. The last test runs
 * both steps on the shipped catalogue and checks its content rules.
 */
#include "boardgen/catalogue.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "boards/board_text.h"
#include "support/temp_folder.h"

namespace boardgen {
namespace {

TEST(ReadCatalogue, AMissingFileIsNamed) {
    const auto catalogue = ReadCatalogue("/nonexistent/catalogue.json");
    ASSERT_FALSE(catalogue);
    EXPECT_NE(catalogue.error().find("/nonexistent/catalogue.json: no such file"),
              std::string::npos)
        << catalogue.error();
}

// The game plays around a faulty level; the tool must not write boards numbered without it.
TEST(ReadCatalogue, RefusesACatalogueWithOneFaultyLevel) {
    cny::testing::TempFolder folder;
    const std::filesystem::path file = folder / "catalogue.json";
    // The unnamed stream closes at the end of this statement, so the text is on disk before
    // ReadCatalogue opens the file.
    std::ofstream(file) << R"({"categories": [{"name": "A", "description": "d", "icon": "i",
        "levels": [{"words": ["恭喜", "發財"]}, {"words": ["迎春", 2]}]}]})";
    const auto catalogue = ReadCatalogue(file);
    ASSERT_FALSE(catalogue);
    // The path in the message counts from zero: word 1 of level 1 is the number 2, which stands
    // where a string is needed.
    EXPECT_NE(catalogue.error().find("categories[0].levels[1].words[1] is not a text"),
              std::string::npos)
        << catalogue.error();
}

// Gives the first category two levels, of which the first alone has a seed, and the second
// category one level. The result is three boards, with the second category's level at position 2.
Catalogue TwoCategories(const std::string& first, const std::string& second) {
    Catalogue catalogue;
    catalogue.categories.push_back(
        {first, "", "", {{"", {"恭喜", "發財"}, 7}, {"", {"迎春", "花開"}, {}}}});
    catalogue.categories.push_back({second, "", "", {{"", {"紅包", "利是"}, {}}}});
    return catalogue;
}

TEST(CatalogueBoards, NamesBoardsAsTheGameNumbersLevels) {
    const auto boards = CatalogueBoards(TwoCategories("華語 新年歌", "粵語新年歌"));
    ASSERT_TRUE(boards) << boards.error();
    ASSERT_EQ(boards->size(), 3u);
    // The space in the name becomes an underscore in the id, and the level number follows after
    // another underscore.
    EXPECT_EQ((*boards)[0].id, "華語_新年歌_0");
    EXPECT_EQ((*boards)[0].seed, 7);
    EXPECT_EQ((*boards)[1].id, "華語_新年歌_1");
    EXPECT_EQ((*boards)[1].index, 1);
    EXPECT_EQ((*boards)[2].id, "粵語新年歌_0");
    EXPECT_EQ((*boards)[2].category, "粵語新年歌");
}

TEST(CatalogueBoards, EntriesOfOneNameContinueOneCount) {
    const auto boards = CatalogueBoards(TwoCategories("A", "A"));
    ASSERT_TRUE(boards) << boards.error();
    // This level is the first of its own entry, but the entry before it has the same name and
    // already used 0 and 1, so it becomes number 2.
    EXPECT_EQ((*boards)[2].id, "A_2");
    EXPECT_EQ((*boards)[2].index, 2);
}

TEST(CatalogueBoards, RefusesLevelsThatCannotBeBoards) {
    // Two different names can end up as one id: the space in \"A B\" turns into an underscore, so
    // both categories would produce A_B_0.
    const auto clash = CatalogueBoards(TwoCategories("A B", "A_B"));
    ASSERT_FALSE(clash);
    EXPECT_NE(clash.error().find("share the board file of A_B_0"), std::string::npos);

    // The id becomes a file name, and ../x_0 would point outside the folder the boards are written
    // to.
    const auto path = CatalogueBoards(TwoCategories("../x", "B"));
    ASSERT_FALSE(path);
    EXPECT_NE(path.error().find("../x_0"), std::string::npos);

    Catalogue duplicate = TwoCategories("A", "B");
    // Just the words of the second category change, so the message has to name B_0 and not a board
    // of the first category.
    duplicate.categories[1].levels[0].words = {"紅包", "紅包"};
    const auto twice = CatalogueBoards(duplicate);
    ASSERT_FALSE(twice);
    EXPECT_NE(twice.error().find("\"紅包\" appears twice in B_0"), std::string::npos);
}

// The shipped levels: real words of 2 to 4 characters, at least two per level, none twice, and
// the letter counts rising through each category as designed.
TEST(ShippedCatalogue, FollowsTheLevelContentRules) {
    // The macro has to expand to a string literal, because it is joined to the path by placing the
    // two side by side.
    const auto catalogue = ReadCatalogue(CNY_TEST_ASSETS_DIR "/puzzle/catalogue.json");
    ASSERT_TRUE(catalogue) << catalogue.error();
    ASSERT_EQ(catalogue->categories.size(), 2u);
    EXPECT_EQ(catalogue->categories[0].name, "華語新年歌");
    EXPECT_EQ(catalogue->categories[1].name, "粵語新年歌");
    for (const CatalogueCategory& category : catalogue->categories) {
        EXPECT_FALSE(category.description.empty());
        EXPECT_FALSE(category.icon.empty());
        ASSERT_EQ(category.levels.size(), 30u) << category.name;
        // Starts again at zero for each category, so letter counts have to rise within a category
        // but not from one to the next. Equal counts in a row are accepted.
        std::size_t previousLetters = 0;
        for (std::size_t i = 0; i < category.levels.size(); ++i) {
            const CatalogueLevel& level = category.levels[i];
            const std::size_t number = i + 1;
            // Neighbouring bands share their border value: a level of 16 letters is valid both as
            // number 10 and as number 11. The numbers here start at 1, unlike the ids, which start
            // at 0.
            const auto [fewest, most] = number <= 3    ? std::pair{4, 9}
                                        : number <= 10 ? std::pair{9, 16}
                                        : number <= 20 ? std::pair{16, 25}
                                                       : std::pair{25, 36};
            std::size_t letters = 0;
            for (const std::string& word : level.words) {
                // Counts UTF-16 units, because the byte length would mislead: 恭喜 is 6 bytes in
                // UTF-8 but 2 units.
                const std::size_t length = BoardText::ToUtf16(word)->size();
                EXPECT_TRUE(length >= 2 && length <= 4) << category.name << " " << number << word;
                letters += length;
            }
            EXPECT_GE(level.words.size(), 2u) << category.name << " " << number;
            EXPECT_GE(letters, static_cast<std::size_t>(fewest)) << category.name << " " << number;
            EXPECT_LE(letters, static_cast<std::size_t>(most)) << category.name << " " << number;
            EXPECT_GE(letters, previousLetters) << "difficulty rises: " << category.name << number;
            previousLetters = letters;
            // A set drops repeats, so equal sizes prove that no word occurs twice in the level.
            EXPECT_EQ(std::set<std::string>(level.words.begin(), level.words.end()).size(),
                      level.words.size());
        }
    }
    // Content rules alone do not show that the ids are valid and distinct, so the shipped levels
    // must also pass the conversion to boards.
    EXPECT_TRUE(CatalogueBoards(*catalogue)) << CatalogueBoards(*catalogue).error();
}

}  // namespace
}  // namespace boardgen
