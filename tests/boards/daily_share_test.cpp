/*
 * Checks the text a player can share after a daily board: its clock format, its exact wording in
 * English and Traditional Chinese, and that it does not give the board away. For the last point,
 * three months of boards are generated and their tile letters are compared with the characters of
 * the share text made for the same date.
 */
#include "boards/daily_share.h"

#include <gtest/gtest.h>

#include <set>

#include "boards/board_text.h"
#include "boards/daily_board.h"
#include "common/texts.h"

namespace {

std::set<char16_t> Letters(std::string_view text) {
    const std::u16string letters = BoardText::ToUtf16(text).value_or(u"");
    return {letters.begin(), letters.end()};
}

TEST(ClockText, WritesMinutesAndSecondsAndHoursFromAnHourOn) {
    // Minutes are padded to two digits only once there is an hour before them: 75 gives 1:15,
    // while 3725 is 1 hour, 2 minutes and 5 seconds and gives 1:02:05. Negative times are shown as
    // 0:00.
    const std::vector<std::pair<std::int64_t, std::string>> cases = {
        {0, "0:00"},     {7, "0:07"},       {75, "1:15"},      {599, "9:59"},
        {3599, "59:59"}, {3600, "1:00:00"}, {3725, "1:02:05"}, {-5, "0:00"},
    };
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(ClockText(seconds), text) << seconds;
    }
}

TEST(DailyShareText, TellsTheGameDateOutcomeTimeHintsAndStreakInTheGamesLanguage) {
    // The values after the date are solved, seconds, hints and streak, so 75 appears as 1:15 in
    // both languages.
    const DailyShare share{{2027, 1, 4}, true, 75, 2, 3};
    EXPECT_EQ(DailyShareText(cny::Language::English, share),
              "CNY Play · Daily board 2027-01-04\nSolved · time 1:15 · hints 2 · streak 3");
    EXPECT_EQ(DailyShareText(cny::Language::TraditionalChinese, share),
              "新春遊樂園 · 每日字謎 2027-01-04\n已完成 · 用時 1:15 · 提示 2 · 連續 3 天");
    const DailyShare unsolved{{2027, 1, 5}, false, 0, 0, 0};
    EXPECT_NE(DailyShareText(cny::Language::English, unsolved).find("Not solved"),
              std::string::npos);
}

TEST(DailyShareText, HoldsNoLetterOfTheBoardBeyondItsOwnFixedWording) {
    const WordBank bank =
        LoadWordBank(std::filesystem::path(CNY_TEST_ASSETS_DIR) / "puzzle" / "word_bank.tsv")
            .bank.value_or(WordBank{});
    ASSERT_FALSE(bank.themes.empty());
    // The Chinese text's own characters: its wording, whichever board was played.
    std::set<char16_t> wording;
    // These characters are allowed even when a tile has them: a tile 春 also stands in the title
    // 新春遊樂園, so seeing it in the text tells nothing about the board.
    for (const cny::TextKey key : {cny::TextKey::DailyShareText, cny::TextKey::DailySolvedWord,
                                   cny::TextKey::DailyUnsolvedWord}) {
        const std::set<char16_t> letters =
            Letters(cny::TextIn(cny::Language::TraditionalChinese, key));
        wording.insert(letters.begin(), letters.end());
    }
    // Three months of boards: every weekday's size, every theme several times.
    for (std::int32_t d = 0; d < 90; ++d) {
        const CalendarDate date = CalendarDate{2027, 1, 1}.Plus(d);
        const DailyOutcome outcome = MakeDailyBoard(bank, date);
        ASSERT_TRUE(outcome.daily);
        // The values vary with the day so that many texts are tried: every third one is unsolved,
        // times run from 60 to 149 seconds, hints from 0 to 3 and streaks from 0 to 8.
        const DailyShare share{date, d % 3 != 0, 60 + d, d % 4, d % 9};
        const std::set<char16_t> english = Letters(DailyShareText(cny::Language::English, share));
        const std::set<char16_t> chinese =
            Letters(DailyShareText(cny::Language::TraditionalChinese, share));
        for (const WordBoard::WordTile& tile : outcome.daily->board.wordTiles) {
            // The English text gets no exception, as its wording has no Chinese characters that a
            // tile could match.
            EXPECT_FALSE(english.contains(tile.letter)) << date.Text();
            EXPECT_TRUE(!chinese.contains(tile.letter) || wording.contains(tile.letter))
                << date.Text();
        }
    }
}

}  // namespace
