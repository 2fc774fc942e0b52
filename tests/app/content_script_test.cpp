// The shipped words and quiz texts are Traditional Chinese throughout: a Simplified character
// among them reads to a native reader as a mistake. The level titles keep the songs' own names as
// written and are not checked.
#include <gtest/gtest.h>
#include <opencc/Lexicon.hpp>
#include <opencc/MarisaDict.hpp>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

#include "boards/catalogue.h"
#include "platform/files.h"
#include "platform/utf8.h"

namespace cny::app {
namespace {

const std::filesystem::path kAssets = CNY_TEST_ASSETS_DIR;

opencc::MarisaDictPtr OpenCcTable(const std::string& name) {
    FILE* file = std::fopen((std::string(CNY_OPENCC_DATA "/") + name).c_str(), "rb");
    EXPECT_NE(file, nullptr) << "OpenCC's table " << name << " is missing";
    opencc::MarisaDictPtr dict = opencc::MarisaDict::NewFromFile(file);
    std::fclose(file);
    return dict;
}

// OpenCC's table of Simplified characters and the Traditional ones each stands for.
const opencc::MarisaDict& SimplifiedToTraditional() {
    static const opencc::MarisaDictPtr table = OpenCcTable("STCharacters.ocd2");
    return *table;
}

// The forms Hong Kong and Taiwan write (灶, 粽, 群, 峰), which the table above counts as
// Simplified because its Traditional side has older forms (竈, 糉, 羣, 峯).
const std::set<std::string>& RegionalTraditionalForms() {
    static const std::set<std::string> forms = [] {
        std::set<std::string> all;
        for (const char* name : {"HKVariants.ocd2", "TWVariants.ocd2"}) {
            const opencc::MarisaDictPtr table = OpenCcTable(name);
            for (const auto& entry : *table->GetLexicon()) {
                for (const std::string& value : entry->Values()) {
                    all.insert(value);
                }
            }
        }
        return all;
    }();
    return forms;
}

// The characters of `text` that are Simplified only: the table lists them, none of the
// Traditional characters they stand for is the character itself (台 stands for 台, 臺 and 颱, so
// it is Traditional too; 发 only for 發 and 髮), and no region writes it so.
std::set<std::string> SimplifiedIn(std::string_view text) {
    std::set<std::string> found;
    utf8::ForEachCodePoint(text, [&](const utf8::CodePoint& c) {
        const std::string character(c.bytes);
        const auto entry = SimplifiedToTraditional().Match(character.c_str(), character.size());
        if (entry.IsNull() || RegionalTraditionalForms().contains(character)) {
            return;
        }
        const std::vector<std::string> traditional = entry.Get()->Values();
        if (std::find(traditional.begin(), traditional.end(), character) == traditional.end()) {
            found.insert(character);
        }
    });
    return found;
}

std::string Joined(const std::set<std::string>& characters) {
    std::string text;
    for (const std::string& c : characters) {
        text += c;
    }
    return text;
}

TEST(ContentScript, TheCheckFindsASimplifiedCharacter) {
    EXPECT_EQ(Joined(SimplifiedIn("恭喜发财")), "发财");
    EXPECT_EQ(Joined(SimplifiedIn("新年快乐，红包")), "乐红");
    // Characters that are Traditional as well are not flagged.
    EXPECT_EQ(
        Joined(SimplifiedIn("恭喜發財，利是逗來；電台、吃飯、日進斗金、群星、灶君、糭子、山峰")),
        "");
}

TEST(ContentScript, QuizTextsHoldNoSimplifiedCharacter) {
    for (const auto& entry : std::filesystem::directory_iterator(kAssets / "quiz")) {
        if (entry.path().extension() != ".xml") {
            continue;
        }
        const std::optional<std::string> text = ReadTextFile(entry.path());
        ASSERT_TRUE(text) << entry.path();
        EXPECT_EQ(Joined(SimplifiedIn(*text)), "") << entry.path().filename();
    }
}

TEST(ContentScript, BoardWordsHoldNoSimplifiedCharacter) {
    const std::optional<std::string> text = ReadTextFile(kAssets / "puzzle" / "catalogue.json");
    ASSERT_TRUE(text);
    const CatalogueReading reading = ParseCatalogue(*text, "catalogue.json");
    ASSERT_TRUE(reading.catalogue);
    for (const CatalogueCategory& category : reading.catalogue->categories) {
        for (std::size_t level = 0; level < category.levels.size(); ++level) {
            for (const std::string& word : category.levels[level].words) {
                EXPECT_EQ(Joined(SimplifiedIn(word)), "")
                    << category.name << " level " << level + 1 << ": " << word;
            }
        }
    }
}

}  // namespace
}  // namespace cny::app
