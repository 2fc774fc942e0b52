/*
 * Feeds JSON text to ParseCatalogue and checks both halves of its answer: the optional catalogue,
 * and the fault lines that tell what was left out. A fault costs only the smallest entry around
 * it: a bad level leaves its category standing, a bad category leaves its neighbours, and a broken
 * document leaves no catalogue at all. The tests make sure that a catalogue is there, and how many
 * faults came with it, before they look inside either.
 */
#include "boards/catalogue.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The first level has a title and a seed and the second has neither, so both members may be
// missing without a fault.
TEST(ParseCatalogue, ReadsCategoriesLevelsAndPinnedSeeds) {
    const CatalogueReading reading = ParseCatalogue(R"({"categories": [
        {"name": "華語新年歌", "description": "d", "icon": "Images/a", "levels": [
            {"title": "恭喜恭喜", "words": ["恭喜", "發財"], "seed": 42},
            {"words": ["迎春", "花開"]}]}]})",
                                                    "test.json");
    ASSERT_TRUE(reading.catalogue);
    // gtest evaluates the streamed message only when the check fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(reading.faults.empty()) << reading.faults.front();
    ASSERT_EQ(reading.catalogue->categories.size(), 1u);
    const CatalogueCategory& category = reading.catalogue->categories[0];
    EXPECT_EQ(category.name, "華語新年歌");
    EXPECT_EQ(category.description, "d");
    EXPECT_EQ(category.icon, "Images/a");
    ASSERT_EQ(category.levels.size(), 2u);
    EXPECT_EQ(category.levels[0].title, "恭喜恭喜");
    // Comparing the optional with a plain number also fails when the seed is absent, so no
    // has_value check is needed first.
    EXPECT_EQ(category.levels[0].seed, 42);
    EXPECT_EQ(category.levels[1].words, (std::vector<std::string>{"迎春", "花開"}));
    EXPECT_FALSE(category.levels[1].seed.has_value());
}

// What is left of a catalogue once the faulty entry is taken out.
enum class Left { Nothing, NoCategory, CategoryWithoutLevels };

// One faulty document, a piece of the fault line it must give, and how much of the catalogue
// survives. `fault` may be any part of the line, so a case can give the whole path or only its
// end.
struct MalformedCase {
    std::string text;
    std::string fault;
    Left left;
};

TEST(ParseCatalogue, AFaultyEntryIsLeftOutAndNamedByWhereAndWhat) {
    // The sound members of a category without its braces, so that a case can append its own
    // levels, or none, and be faulty in that one place.
    const std::string category = R"("name": "A", "description": "d", "icon": "i")";
    // Indexes in a fault path start at 0, so the 1 in ["a", 1] is words[1]. Lines and columns
    // start at 1: two spaces, the quoted key, a colon, a space and the open bracket fill 17
    // columns, which puts the stray brace at column 18. The last two seeds are 2^64 - 1 and one
    // below the smallest 32-bit integer; both are refused with the same words as 1.5.
    const std::vector<MalformedCase> cases = {
        {"{", "not JSON", Left::Nothing},
        // A file cut short or broken says so in the author's terms, not the JSON library's.
        {R"({"categories": [{"name": "A", "lev)",
         "not JSON: the file ends before the JSON does (is it cut short?)", Left::Nothing},
        {"{\n  \"categories\": [}\n}", "not JSON at line 2, column 18", Left::Nothing},
        // A number beyond double range is no JSON value the reader can hold, wherever it stands.
        {R"({"categories": [], "note": 1e400})", "not JSON", Left::Nothing},
        {R"({"categories": [{)" + category + R"(, "levels": [{"words": ["a"], "seed": -1e400}]}]})",
         "not JSON", Left::Nothing},
        {"[]", "the document has no \"categories\"", Left::Nothing},
        {R"({"categories": {}})", "categories is not an array", Left::Nothing},
        {R"({"categories": [{"description": "d", "icon": "i", "levels": []}]})",
         "categories[0] has no \"name\"", Left::NoCategory},
        {R"({"categories": [{"name": 3, "description": "d", "icon": "i", "levels": []}]})",
         "categories[0].name is not a text", Left::NoCategory},
        {R"({"categories": [{"name": "", "description": "d", "icon": "i", "levels": []}]})",
         "categories[0].name is empty", Left::NoCategory},
        {R"({"categories": [{"name": "A\"B", "description": "d", "icon": "i", "levels": []}]})",
         "categories[0].name holds a double quote or a backslash", Left::NoCategory},
        {R"({"categories": [{"name": "A\\B", "description": "d", "icon": "i", "levels": []}]})",
         "categories[0].name holds a double quote or a backslash", Left::NoCategory},
        {R"({"categories": [{"name": "A", "icon": "i", "levels": []}]})",
         "categories[0] has no \"description\"", Left::NoCategory},
        {R"({"categories": [{)" + category + R"(}]})", "categories[0] has no \"levels\"",
         Left::NoCategory},
        {R"({"categories": [{)" + category + R"(, "levels": [{"words": ["a", 1]}]}]})",
         "categories[0].levels[0].words[1] is not a text", Left::CategoryWithoutLevels},
        {R"({"categories": [{)" + category + R"(, "levels": [{"title": 1, "words": []}]}]})",
         "categories[0].levels[0].title is not a text", Left::CategoryWithoutLevels},
        {R"({"categories": [{)" + category + R"(, "levels": [{"words": ["a"], "seed": 1.5}]}]})",
         "categories[0].levels[0].seed is not a whole number", Left::CategoryWithoutLevels},
        {R"({"categories": [{)" + category +
             R"(, "levels": [{"words": ["a"], "seed": 18446744073709551615}]}]})",
         "seed is not a whole number", Left::CategoryWithoutLevels},
        {R"({"categories": [{)" + category +
             R"(, "levels": [{"words": ["a"], "seed": -2147483649}]}]})",
         "seed is not a whole number", Left::CategoryWithoutLevels},
    };
    for (const MalformedCase& malformed : cases) {
        SCOPED_TRACE(malformed.text);
        const CatalogueReading reading = ParseCatalogue(malformed.text, "c.json");
        // Must hold before faults[0] is read below. ASSERT leaves the whole test, so no later case
        // runs after a wrong count.
        ASSERT_EQ(reading.faults.size(), 1u) << "one line per entry left out";
        // rfind from position 0 can match only at the very start, so this demands the prefix,
        // while the find below accepts the fault anywhere in the line.
        EXPECT_EQ(reading.faults[0].rfind("catalogue c.json: ", 0), 0u) << reading.faults[0];
        EXPECT_NE(reading.faults[0].find(malformed.fault), std::string::npos) << reading.faults[0];
        // The JSON library's exception texts carry this marker, so finding it would mean that one
        // was passed on as it came.
        EXPECT_EQ(reading.faults[0].find("json.exception"), std::string::npos) << reading.faults[0];
        switch (malformed.left) {
            case Left::Nothing:
                EXPECT_FALSE(reading.catalogue);
                break;
            case Left::NoCategory:
                ASSERT_TRUE(reading.catalogue);
                EXPECT_TRUE(reading.catalogue->categories.empty());
                break;
            // The category stays although its only level was dropped, so callers can meet a
            // category with no levels.
            case Left::CategoryWithoutLevels:
                ASSERT_TRUE(reading.catalogue);
                ASSERT_EQ(reading.catalogue->categories.size(), 1u);
                EXPECT_TRUE(reading.catalogue->categories[0].levels.empty());
                break;
        }
    }
}

// Two faults at different depths: a level whose words are a bare string, and a category without an
// icon. Of three categories A and C remain, and the fault lines keep the order of the document.
TEST(ParseCatalogue, KeepsEverySoundEntryAroundFaultyOnes) {
    const CatalogueReading reading = ParseCatalogue(R"({"categories": [
        {"name": "A", "description": "a", "icon": "i", "levels": [
            {"words": ["恭喜"]}, {"words": "發財"}, {"words": ["迎春"]}]},
        {"name": "B", "description": "b", "levels": []},
        {"name": "C", "description": "c", "icon": "i", "levels": [{"words": ["紅包"]}]}]})",
                                                    "c.json");
    ASSERT_TRUE(reading.catalogue);
    ASSERT_EQ(reading.faults.size(), 2u);
    EXPECT_NE(reading.faults[0].find("categories[0].levels[1].words is not an array"),
              std::string::npos)
        << reading.faults[0];
    EXPECT_NE(reading.faults[1].find("categories[1] has no \"icon\""), std::string::npos)
        << reading.faults[1];
    const std::vector<CatalogueCategory>& categories = reading.catalogue->categories;
    ASSERT_EQ(categories.size(), 2u);
    EXPECT_EQ(categories[0].name, "A");
    ASSERT_EQ(categories[0].levels.size(), 2u);
    EXPECT_EQ(categories[0].levels[0].words, std::vector<std::string>{"恭喜"});
    EXPECT_EQ(categories[0].levels[1].words, std::vector<std::string>{"迎春"});
    // The entry after the faulty one still names its own place in the file.
    EXPECT_EQ(categories[0].levels[0].position, 0);
    // Index 1 among the kept levels but 2 in the file, because the dropped level still counts.
    EXPECT_EQ(categories[0].levels[1].position, 2);
    EXPECT_EQ(categories[1].name, "C");
}

// Any member may hold anything, but not so deep that rewriting the file (boardgen reseed) would
// exhaust the stack.
TEST(ParseCatalogue, RefusesADocumentNestedDeeperThanACatalogueIs) {
    // The brackets balance, so the text is well-formed JSON and only its depth can be the reason
    // to refuse it.
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    const CatalogueReading reading = ParseCatalogue(
        R"({"notes": )" + deep +
            R"(, "categories": [{"name": "A", "description": "a", "icon": "i", "levels": []}]})",
        "c.json");
    // Unlike a faulty entry, too much depth costs the whole document, even though its one category
    // is sound and the nesting lies outside it.
    EXPECT_FALSE(reading.catalogue);
    ASSERT_EQ(reading.faults.size(), 1u);
    EXPECT_NE(reading.faults[0].find("nested deeper than"), std::string::npos) << reading.faults[0];
}

}  // namespace
