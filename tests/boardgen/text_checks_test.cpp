/*
 * Checks the rules for level words and board ids, and the two text helpers for display width and
 * splitting. The word and id checks return an optional fault, so an empty result means the text
 * passes. Refused words run as one parameterized test, where each case gives a word list and a
 * piece of the message it must cause.
 */
#include "boardgen/text_checks.h"

#include <gtest/gtest.h>

namespace boardgen {
namespace {

struct BadWords {
    // Becomes the suffix of the test's name, so it must be unique and use letters and digits
    // alone.
    const char* name;
    std::vector<std::string> words;
    const char* expectedFragment;
};

class LevelWordsAreRefused : public ::testing::TestWithParam<BadWords> {};

TEST_P(LevelWordsAreRefused, WithALineThatNamesTheReason) {
    const Fault fault = CheckLevelWords("Demo_0", GetParam().words);
    ASSERT_TRUE(fault.has_value());
    EXPECT_NE(fault->find(GetParam().expectedFragment), std::string::npos) << *fault;
    EXPECT_NE(fault->find("Demo_0"), std::string::npos) << *fault;
    EXPECT_EQ(fault->find('\n'), std::string::npos) << "one line";
}

// A new rule for words needs one more entry here. Each list should break a single rule, because
// the test looks for the fragment of one reason.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelWordsAreRefused,
    ::testing::Values(BadWords{"NoWords", {}, "has no words"},
                      BadWords{"EmptyWord", {"恭喜", ""}, "empty word"},
                      BadWords{"Comma", {"恭,喜"}, "\",\""},
                      BadWords{"Underscore", {"發_財"}, "\"_\""},
                      BadWords{"DoubleQuote", {"a\"b"}, "double quote"},
                      BadWords{"Backslash", {"a\\b"}, "backslash"},
                      BadWords{"OutsideBasicPlane", {"𠀀年"}, "Basic Multilingual Plane"},
                      BadWords{"ControlCharacter", {"新\t年"}, "control character"},
                      BadWords{"Space", {"新 年"}, "a space"},
                      BadWords{"IdeographicSpace", {"新\u3000年"}, "a space"},
                      BadWords{"NoBreakSpace", {"新\u00a0年"}, "a space"},
                      BadWords{"NotUtf8", {"\xff\xfe"}, "not UTF-8"},
                      BadWords{"SameWordTwice", {"恭喜", "發財", "恭喜"}, "twice"}),
    [](const auto& info) { return info.param.name; });

TEST(LevelWords, PlayableWordsPass) {
    EXPECT_FALSE(CheckLevelWords("Demo_0", {"恭喜", "發財", "年年有餘", "OK", "é"}).has_value());
}

TEST(BoardId, OnlyPlainFileNamesPass) {
    EXPECT_FALSE(CheckBoardId("華語新年歌_0").has_value());
    EXPECT_FALSE(CheckBoardId("New_Year 2").has_value());
    // The byte order mark and the letter a are separate literals because a hex escape would
    // otherwise take the a as another digit. The lone \xc3 starts a UTF-8 sequence that never
    // ends.
    for (const char* bad : {"", ".", "..", "a/b", "a\\b", "a,b", "a\nb", "\xc3",
                            "\xEF\xBB\xBF"
                            "a"}) {
        EXPECT_TRUE(CheckBoardId(bad).has_value()) << bad;
    }
}

TEST(DisplayWidth, CountsWideCharactersTwice) {
    EXPECT_EQ(DisplayWidth("abc"), 3u);
    // Five wide characters count 10 and "_0" adds 2.
    EXPECT_EQ(DisplayWidth("華語新年歌_0"), 12u);
    EXPECT_EQ(DisplayWidth("ＡＢ"), 4u);
}

TEST(SplitText, KeepsEmptyPieces) {
    EXPECT_EQ(SplitText("a,,b,", ','), (std::vector<std::string>{"a", "", "b", ""}));
    // Even empty text yields one piece, so callers get at least one field here.
    EXPECT_EQ(SplitText("", ','), (std::vector<std::string>{""}));
}

}  // namespace
}  // namespace boardgen
