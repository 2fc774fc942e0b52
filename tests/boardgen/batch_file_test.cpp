/*
 * Checks that ParseBatch turns lines of id, tab and comma-separated words into boards, and that it
 * returns an error in place of the boards when a line is malformed. The text is passed in
 * directly, and the second argument is the name the messages start with.
 */
#include "boardgen/batch_file.h"

#include <gtest/gtest.h>

namespace boardgen {
namespace {

TEST(ParseBatch, OneBoardPerLineWhateverTheLineEndings) {
    // The input mixes a UTF-8 byte order mark, a CRLF ending, an empty line and a line of spaces.
    // A mark or carriage return left in place would make the first id or 發財 compare unequal.
    const auto boards =
        ParseBatch("\xEF\xBB\xBFLevel_0\t恭喜,發財\r\n\n  \nLevel_1\t迎春,花開,春風\n", "list.tsv");
    ASSERT_TRUE(boards) << boards.error();
    ASSERT_EQ(boards->size(), 2u);
    EXPECT_EQ((*boards)[0].id, "Level_0");
    EXPECT_EQ((*boards)[0].words, (std::vector<std::string>{"恭喜", "發財"}));
    EXPECT_EQ((*boards)[1].words, (std::vector<std::string>{"迎春", "花開", "春風"}));
}

TEST(ParseBatch, BadLinesAreRefusedWithTheirNumber) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Level_0 恭喜,發財\n", "list.tsv:1: expected ID<TAB>W1,W2,..."},
        {"A\t恭喜\nB\t發,財\tx\n", "list.tsv:2: expected ID<TAB>W1,W2,..."},
        {"A\t恭喜,,發財\n", "list.tsv:1: A has an empty word"},
        {"A\t恭喜,發財,\n", "list.tsv:1: A has an empty word"},
        {"A\t恭喜\n\nA\t發財\n", "list.tsv:3: the id A is listed twice"},
        {"a/b\t恭喜\n", "list.tsv:1: the board id \"a/b\""},
        {"A\t恭_喜\n", "list.tsv:1: word \"恭_喜\" of A holds \"_\""},
        {"\n\n", "list.tsv lists no boards"},
    };
    for (const auto& [text, expected] : cases) {
        const auto boards = ParseBatch(text, "list.tsv");
        ASSERT_FALSE(boards) << text;
        EXPECT_EQ(boards.error().rfind(expected, 0), 0u) << boards.error();
    }
}

}  // namespace
}  // namespace boardgen
