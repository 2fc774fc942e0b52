/*
 * Checks the text table through both ways of reading it: by a given language, and through an
 * engine whose language can be switched. The two languages are compared key by key, so a
 * translation that drops or renumbers a field fails under its key's name. Filled-in Chinese texts
 * are scanned for stray spaces, and a format called without its values must come back unfilled
 * with one logged error.
 */
#include "common/texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/backend/headless/headless_runner.h"
#include "platform/log.h"
#include "platform/utf8.h"

namespace cny {
namespace {

// The "{...}" fields of a format text, sorted; "{{" and "}}" are literal braces.
std::vector<std::string> Placeholders(std::string_view text) {
    std::vector<std::string> fields;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '{' && i + 1 < text.size() && text[i + 1] == '{') {
            ++i;
        } else if (text[i] == '{') {
            // A field that is never closed is kept as the rest of the text and ends the scan, so
            // it still shows up as a difference between two texts.
            const std::size_t end = text.find('}', i);
            fields.emplace_back(text.substr(i, end == std::string_view::npos ? end : end - i + 1));
            i = end == std::string_view::npos ? text.size() : end;
        }
    }
    // Sorting lets a translation use its fields in another order. Repeats stay in the list, so a
    // field used twice in one language must be used twice in the other.
    std::sort(fields.begin(), fields.end());
    return fields;
}

TEST(Texts, EveryKeyHasBothLanguagesWithTheSamePlaceholders) {
    for (std::size_t i = 0; i < kTextKeyCount; ++i) {
        const auto key = static_cast<TextKey>(i);
        SCOPED_TRACE(std::string(TextKeyName(key)));
        const std::string_view chinese = TextIn(Language::TraditionalChinese, key);
        const std::string_view english = TextIn(Language::English, key);
        EXPECT_FALSE(chinese.empty());
        EXPECT_FALSE(english.empty());
        EXPECT_EQ(Placeholders(chinese), Placeholders(english));
    }
}

// Chinese is written without spaces between its characters: the texts whose field holds a
// Chinese name have none between the name and the text around it (「華語新年歌 的每一關」 had one).
TEST(Texts, ChineseTextsPutNoSpaceBetweenANameAndTheTextAroundIt) {
    const struct {
        TextKey key;
        const char* name;
    } cases[] = {
        {TextKey::CategoryFinishedText, "華語新年歌"},
        {TextKey::ChosenCategory, "生肖"},
        {TextKey::PlayersTurn, "小明"},
    };
    for (const auto& [key, name] : cases) {
        const std::string text = FormatTextIn(Language::TraditionalChinese, key, name);
        const std::vector<utf8::CodePoint> points = utf8::Decode(text);
        // Only points with a neighbour on both sides are looked at, so a space at either end is
        // not judged and the indexing stays in range.
        for (std::size_t at = 1; at + 1 < points.size(); ++at) {
            EXPECT_FALSE(points[at].value == U' ' &&
                         utf8::WrittenWithoutSpaces(points[at - 1].value) &&
                         utf8::WrittenWithoutSpaces(points[at + 1].value))
                << text;
        }
    }
}

TEST(Texts, PlaceholdersAreFoundAsFmtReadsThem) {
    EXPECT_EQ(Placeholders("{1} and {0}"), (std::vector<std::string>{"{0}", "{1}"}));
    EXPECT_EQ(Placeholders("{{literal}} {0}"), (std::vector<std::string>{"{0}"}));
    EXPECT_TRUE(Placeholders("none").empty());
}

TEST(Texts, FollowTheEnginesLanguage) {
    HeadlessRunner runner;
    Engine& engine = runner.engine();
    EXPECT_EQ(Text(engine, TextKey::BestScoreCaption), "最高分") << "繁體中文 until one is set";
    EXPECT_EQ(FormatText(engine, TextKey::HintButton, 3), "提示 (3)");

    UseLanguage(engine, Language::English);
    EXPECT_EQ(Text(engine, TextKey::BestScoreCaption), "Best score");
    EXPECT_EQ(FormatText(engine, TextKey::HintButton, 3), "HINT! (3)");
    EXPECT_EQ(FormatText(engine, TextKey::PlayerCount, 2), "2 PLAYERS");
}

TEST(Texts, AFormatMissingItsValuesIsLoggedAndShownAsItStands) {
    // The error is expected, so the console is silenced while the capture still records it. The
    // console comes back on before the ASSERT below, which could otherwise leave the test with it
    // still off.
    Log::SetConsoleEnabled(false);
    LogCapture log;
    EXPECT_EQ(FormatTextIn(Language::English, TextKey::HintButton), "HINT! ({0})");
    Log::SetConsoleEnabled(true);
    // ASSERT rather than EXPECT, because the next line indexes the first entry.
    ASSERT_EQ(log.Texts(LogLevel::Error).size(), 1u);
    EXPECT_NE(log.Texts(LogLevel::Error)[0].find("HintButton"), std::string::npos);
}

}  // namespace
}  // namespace cny
