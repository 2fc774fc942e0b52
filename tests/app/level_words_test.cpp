// The rules the word puzzle's level words keep, as far as a program can tell: each level brings
// mostly words of its own (a player who meets the same word level after level stops reading
// them), Cantonese levels say 利是 where Mandarin ones say 紅包, no level is just the other
// category's words again, and no word of a level hides inside another of its words (its letters
// would be found as the short word on the long word's tiles).
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "boards/catalogue.h"
#include "platform/files.h"

namespace cny::app {
namespace {

const std::filesystem::path kAssets = CNY_TEST_ASSETS_DIR;
constexpr const char* kCantonese = "粵語新年歌";
constexpr const char* kMandarin = "華語新年歌";

// "level N: word" for every slot whose word an earlier level of the category already used.
std::vector<std::string> RepeatedSlots(const CatalogueCategory& category) {
    std::vector<std::string> repeats;
    std::set<std::string> used;
    for (std::size_t level = 0; level < category.levels.size(); ++level) {
        const std::vector<std::string>& words = category.levels[level].words;
        for (const std::string& word : words) {
            if (used.contains(word)) {
                repeats.push_back("level " + std::to_string(level + 1) + ": " + word);
            }
        }
        used.insert(words.begin(), words.end());
    }
    return repeats;
}

std::size_t SlotCount(const CatalogueCategory& category) {
    std::size_t slots = 0;
    for (const CatalogueLevel& level : category.levels) {
        slots += level.words.size();
    }
    return slots;
}

// Repeats are few when at most a tenth of the category's slots hold one.
bool RepeatsAreFew(const CatalogueCategory& category) {
    return RepeatedSlots(category).size() * 10 <= SlotCount(category);
}

std::set<std::string> EveryWord(const CatalogueCategory& category) {
    std::set<std::string> words;
    for (const CatalogueLevel& level : category.levels) {
        words.insert(level.words.begin(), level.words.end());
    }
    return words;
}

// The levels of `category` every word of which the other category uses too.
std::vector<std::string> LevelsMadeOfOtherWords(const CatalogueCategory& category,
                                                const CatalogueCategory& other) {
    const std::set<std::string> otherWords = EveryWord(other);
    std::vector<std::string> levels;
    for (const CatalogueLevel& level : category.levels) {
        bool allShared = !level.words.empty();
        for (const std::string& word : level.words) {
            allShared = allShared && otherWords.contains(word);
        }
        if (allShared) {
            levels.push_back(level.title);
        }
    }
    return levels;
}

// "word in longer" for each word of the level found inside another of its words (or twice).
std::vector<std::string> WordsInsideOthers(const std::vector<std::string>& words) {
    std::vector<std::string> found;
    for (std::size_t a = 0; a < words.size(); ++a) {
        for (std::size_t b = 0; b < words.size(); ++b) {
            if (a != b && words[b].find(words[a]) != std::string::npos) {
                found.push_back(words[a] + " in " + words[b]);
            }
        }
    }
    return found;
}

std::vector<std::string> CantoneseWordsWithRedPacket(const CatalogueCategory& category) {
    std::vector<std::string> found;
    for (const CatalogueLevel& level : category.levels) {
        for (const std::string& word : level.words) {
            if (word.find("紅包") != std::string::npos) {
                found.push_back(level.title + ": " + word);
            }
        }
    }
    return found;
}

std::string Listed(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += "\n  " + line;
    }
    return text;
}

CatalogueCategory Category(std::string name, std::vector<std::vector<std::string>> levels) {
    CatalogueCategory category;
    category.name = std::move(name);
    for (std::vector<std::string>& words : levels) {
        CatalogueLevel level;
        level.title = "level " + std::to_string(category.levels.size() + 1);
        level.words = std::move(words);
        category.levels.push_back(std::move(level));
    }
    return category;
}

TEST(LevelWords, TheChecksFindWhatTheyLookFor) {
    // One repeat in ten slots passes, one in nine or two in ten do not.
    const CatalogueCategory oneInTen = Category(
        "a",
        {{"恭喜", "發財"}, {"財神", "元寶", "金銀", "招財"}, {"迎春", "花開", "春風", "發財"}});
    EXPECT_EQ(RepeatedSlots(oneInTen), std::vector<std::string>{"level 3: 發財"});
    EXPECT_TRUE(RepeatsAreFew(oneInTen));
    EXPECT_FALSE(RepeatsAreFew(
        Category("a", {{"恭喜", "發財"}, {"財神", "元寶", "金銀"}, {"迎春", "花開", "發財"}})));
    const CatalogueCategory twoInTen = Category(
        "a",
        {{"恭喜", "發財"}, {"財神", "元寶", "金銀"}, {"恭喜", "發財", "春風"}, {"迎春", "花開"}});
    EXPECT_EQ(RepeatedSlots(twoInTen),
              (std::vector<std::string>{"level 3: 恭喜", "level 3: 發財"}));
    EXPECT_FALSE(RepeatsAreFew(twoInTen));
    // A word repeated within one level is no repeat of an earlier level (the next check's).
    EXPECT_TRUE(RepeatedSlots(Category("a", {{"恭喜", "恭喜"}})).empty());

    const CatalogueCategory other = Category("b", {{"恭喜", "發財", "利是"}});
    EXPECT_EQ(LevelsMadeOfOtherWords(oneInTen, other), std::vector<std::string>{"level 1"});
    EXPECT_TRUE(LevelsMadeOfOtherWords(other, oneInTen).empty());

    EXPECT_EQ(WordsInsideOthers({"吉慶", "吉慶有餘", "福壽"}),
              std::vector<std::string>{"吉慶 in 吉慶有餘"});
    EXPECT_EQ(WordsInsideOthers({"福壽", "福壽"}),
              (std::vector<std::string>{"福壽 in 福壽", "福壽 in 福壽"}));
    EXPECT_TRUE(WordsInsideOthers({"吉慶", "大吉", "福壽"}).empty());

    EXPECT_EQ(CantoneseWordsWithRedPacket(Category("c", {{"利是", "派紅包"}})),
              std::vector<std::string>{"level 1: 派紅包"});
}

class ShippedLevelWords : public ::testing::Test {
protected:
    void SetUp() override {
        const std::optional<std::string> text = ReadTextFile(kAssets / "puzzle" / "catalogue.json");
        ASSERT_TRUE(text);
        CatalogueReading reading = ParseCatalogue(*text, "catalogue.json");
        ASSERT_TRUE(reading.catalogue);
        ASSERT_TRUE(reading.faults.empty());
        for (CatalogueCategory& category : reading.catalogue->categories) {
            (category.name == kCantonese ? cantonese_ : mandarin_) = std::move(category);
        }
        ASSERT_EQ(mandarin_.name, kMandarin);
        ASSERT_EQ(cantonese_.name, kCantonese);
    }

    CatalogueCategory mandarin_;
    CatalogueCategory cantonese_;
};

TEST_F(ShippedLevelWords, AtMostATenthOfACategorysSlotsRepeatAnEarlierLevelsWord) {
    for (const CatalogueCategory* category : {&mandarin_, &cantonese_}) {
        EXPECT_TRUE(RepeatsAreFew(*category))
            << category->name << ": " << RepeatedSlots(*category).size() << " of "
            << SlotCount(*category) << " slots repeat a word: " << Listed(RepeatedSlots(*category));
    }
}

TEST_F(ShippedLevelWords, CantoneseLevelsSayLaiSeeNotRedPacket) {
    EXPECT_EQ(CantoneseWordsWithRedPacket(cantonese_), std::vector<std::string>{});
    EXPECT_TRUE(EveryWord(cantonese_).contains("利是"));
}

TEST_F(ShippedLevelWords, NoLevelIsMadeOfTheOtherCategorysWords) {
    EXPECT_EQ(LevelsMadeOfOtherWords(mandarin_, cantonese_), std::vector<std::string>{});
    EXPECT_EQ(LevelsMadeOfOtherWords(cantonese_, mandarin_), std::vector<std::string>{});
}

TEST_F(ShippedLevelWords, NoWordOfALevelLiesInsideAnotherOfItsWords) {
    for (const CatalogueCategory* category : {&mandarin_, &cantonese_}) {
        for (const CatalogueLevel& level : category->levels) {
            EXPECT_EQ(WordsInsideOthers(level.words), std::vector<std::string>{})
                << category->name << " " << level.title;
        }
    }
}

}  // namespace
}  // namespace cny::app
