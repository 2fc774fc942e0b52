#include "ui/level_titles.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "boards/catalogue.h"
#include "platform/files.h"

namespace {

// The song titles the top bar shows are a table of their own; the shipped catalogue names the
// same songs. The two must not drift apart: every level of a song category shows its
// catalogue title, and no song title waits beyond the catalogue's last level.
TEST(SongLevelTitle, EveryShippedLevelShowsItsCatalogueTitle) {
    const std::filesystem::path file = CNY_TEST_ASSETS_DIR "/puzzle/catalogue.json";
    const std::optional<std::string> text = cny::ReadTextFile(file);
    ASSERT_TRUE(text) << file;
    const CatalogueReading reading = ParseCatalogue(*text, file.string());
    ASSERT_TRUE(reading.catalogue);
    ASSERT_TRUE(reading.faults.empty()) << reading.faults.front();
    ASSERT_EQ(reading.catalogue->categories.size(), 2u);
    for (const CatalogueCategory& category : reading.catalogue->categories) {
        const auto levels = static_cast<std::int32_t>(category.levels.size());
        for (std::int32_t number = 1; number <= levels; ++number) {
            const CatalogueLevel& level = category.levels[static_cast<std::size_t>(number - 1)];
            EXPECT_EQ(SongLevelTitle(cny::Language::TraditionalChinese, category.name, number),
                      fmt::format("{0}: {1}", number, level.title))
                << category.name << " level " << number;
        }
        EXPECT_EQ(SongLevelTitle(cny::Language::TraditionalChinese, category.name, levels + 1),
                  NumberedLevelTitle(cny::Language::TraditionalChinese, levels + 1))
            << category.name << " has a song title for a level the catalogue does not have";
    }
}

TEST(SongLevelTitle, OtherCategoriesHaveNoSongTitles) {
    EXPECT_EQ(SongLevelTitle(cny::Language::TraditionalChinese, "其他", 1), std::nullopt);
    EXPECT_EQ(SongLevelTitle(cny::Language::TraditionalChinese, "粵語新年歌", 0), "第 0 關");
}

TEST(SongLevelTitle, SongTitlesStayAsWrittenInEnglishAndOnlyTheNumberedTitleChanges) {
    EXPECT_EQ(SongLevelTitle(cny::Language::English, "華語新年歌", 1), "1: 恭喜恭喜");
    EXPECT_EQ(SongLevelTitle(cny::Language::English, "粵語新年歌", 31), "Level 31");
    EXPECT_EQ(NumberedLevelTitle(cny::Language::English, 7), "Level 7");
    EXPECT_EQ(NumberedLevelTitle(cny::Language::TraditionalChinese, 7), "第 7 關");
}

}  // namespace
