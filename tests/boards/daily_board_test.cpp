/*
 * Holds the daily board generator to its promises: pinned dates keep their exact boards, and a
 * whole year of dates yields complete boards that can be traced and cannot be blocked. Further
 * tests look at the stages beneath, namely board size by weekday, theme rotation and the choice of
 * words for one attempt. Most of them read the shipped word bank, loaded once and shared, while
 * the failure test parses a tiny bank of its own. Results depend on the bank's contents, so
 * editing it can change pinned boards.
 */
#include "boards/daily_board.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "boards/board_text.h"
#include "boards/board_trace.h"

namespace {

// The static is filled on the first call and reused by later tests. A bank that fails to load
// becomes a default one, which the tests that assert on its themes or on a made board then report.
const WordBank& ShippedBank() {
    static const WordBank bank =
        LoadWordBank(std::filesystem::path(CNY_TEST_ASSETS_DIR) / "puzzle" / "word_bank.tsv")
            .bank.value_or(WordBank{});
    return bank;
}

std::vector<std::u16string> Letters(const std::vector<std::string>& words) {
    std::vector<std::u16string> letters;
    for (const std::string& word : words) {
        // A word that cannot be converted still adds an empty entry, so positions keep matching
        // those of the input list.
        letters.push_back(BoardText::ToUtf16(word).value_or(u""));
    }
    return letters;
}

TEST(DailyBoard, PinnedDatesGiveExactlyTheirPinnedBoards) {
    std::ifstream file(std::filesystem::path(CNY_TEST_FIXTURES_DIR) / "daily_boards.txt");
    ASSERT_TRUE(file);
    int pinned = 0;
    std::string line;
    while (std::getline(file, line)) {
        if (line.empty() || line.front() == '#') {
            continue;
        }
        std::istringstream fields(line);
        std::string dateText, attempt, boardText;
        std::getline(fields, dateText, '\t');
        std::getline(fields, attempt, '\t');
        // The date and attempt end at a tab, but the board takes the rest of the line, so its text
        // may itself contain tabs. The attempt stays text and is compared with std::to_string, so
        // it must be written without padding.
        std::getline(fields, boardText);
        const std::optional<CalendarDate> date = CalendarDate::Parse(dateText);
        ASSERT_TRUE(date) << line;
        const DailyOutcome outcome = MakeDailyBoard(ShippedBank(), *date);
        ASSERT_TRUE(outcome.daily) << dateText;
        EXPECT_EQ(*Utilities::FormatBoardFile(outcome.daily->board), boardText) << dateText;
        EXPECT_EQ(std::to_string(outcome.daily->attempt), attempt) << dateText;
        ++pinned;
    }
    // Guards against a fixture that holds only comments or blank lines, for which the loop would
    // check nothing.
    EXPECT_GE(pinned, 10);
}

TEST(DailyBoard, EveryBoardOfAYearIsCompleteSizedByWeekdayFromItsThemeAndCannotBeBlocked) {
    const WordBank& bank = ShippedBank();
    ASSERT_FALSE(bank.themes.empty());
    const CalendarDate first{2027, 1, 1};
    std::set<std::string> themesSeen;
    // Offsets 0 to 364 run from 2027-01-01 to 2027-12-31, as 2027 is not a leap year.
    for (std::int32_t d = 0; d < 365; ++d) {
        const CalendarDate date = first.Plus(d);
        const DailyOutcome outcome = MakeDailyBoard(bank, date);
        ASSERT_TRUE(outcome.daily) << date.Text();
        const DailyBoard& daily = *outcome.daily;
        const WordBoard& board = daily.board;
        const std::int32_t size = DailyBoardSize(date);
        EXPECT_EQ(board.size, size) << date.Text();
        EXPECT_EQ(board.id, date.Text());
        EXPECT_EQ(board.boardState, WordBoard::BoardState::DoneSuccess) << date.Text();
        ASSERT_EQ(board.wordTiles.size(), static_cast<std::size_t>(size * size));
        for (const WordBoard::WordTile& tile : board.wordTiles) {
            EXPECT_TRUE(tile.used && tile.hasLetter) << date.Text() << ": every tile in play";
        }
        const WordBankTheme* theme = bank.Theme(daily.themeKey);
        ASSERT_NE(theme, nullptr) << date.Text();
        EXPECT_EQ(daily.themeChineseName, theme->chineseName);
        themesSeen.insert(daily.themeKey);
        ASSERT_EQ(daily.glosses.size(), board.words.size());
        for (std::size_t w = 0; w < board.words.size(); ++w) {
            // The entry is looked up in the day's own theme, so a word borrowed from another theme
            // fails here. The glosses run parallel to board.words, one at each index.
            const auto entry =
                std::find_if(theme->entries.begin(), theme->entries.end(),
                             [&](const WordBankEntry& e) { return e.word == board.words[w]; });
            ASSERT_NE(entry, theme->entries.end()) << date.Text() << " " << board.words[w];
            EXPECT_EQ(entry->gloss, daily.glosses[w]);
        }
        const std::optional<TraceGrid> grid = TraceGrid::Of(board);
        ASSERT_TRUE(grid);
        EXPECT_EQ(TraceWords(*grid, Letters(board.words)).outcome, TraceOutcome::Traced)
            << date.Text();
        EXPECT_EQ(FindBlockingChain(board).outcome, BlockingOutcome::CannotBlock) << date.Text();
        // Attempts may be rejected before one succeeds, but no stop token was passed, so none may
        // be recorded as Stopped.
        for (const DailyRejection rejection : outcome.rejected) {
            EXPECT_NE(rejection, DailyRejection::Stopped);
        }
    }
    EXPECT_EQ(themesSeen.size(), bank.themes.size());
}

TEST(DailyBoard, BoardsGrowFromMondayToSunday) {
    // 2027-01-04 is a Monday. The week goes 4, 4, 5, 5, 5, 6, 6, which means 16, 25 or 36 tiles,
    // and the eighth date shows the size falling back to 4 on the next Monday.
    const std::map<std::string, std::int32_t> sizes = {
        {"2027-01-04", 4}, {"2027-01-05", 4}, {"2027-01-06", 5}, {"2027-01-07", 5},
        {"2027-01-08", 5}, {"2027-01-09", 6}, {"2027-01-10", 6}, {"2027-01-11", 4},
    };
    for (const auto& [text, size] : sizes) {
        EXPECT_EQ(DailyBoardSize(*CalendarDate::Parse(text)), size) << text;
    }
}

TEST(DailyTheme, EveryThemeComesOnceInEachRunOfAsManyDaysAsThemes) {
    const WordBank& bank = ShippedBank();
    const std::int64_t count = static_cast<std::int64_t>(bank.themes.size());
    ASSERT_GT(count, 0);
    for (std::int64_t block = 1000; block < 1030; ++block) {
        std::set<std::size_t> themes;
        // Runs start at multiples of the theme count: with 12 themes, block 1000 would cover day
        // numbers 12000 to 12011. As many days as themes giving as many distinct indexes means
        // each theme comes exactly once. A run that straddles two blocks is not checked and could
        // repeat a theme.
        for (std::int64_t day = block * count; day < (block + 1) * count; ++day) {
            themes.insert(DailyThemeIndex(bank, CalendarDate::FromDayNumber(day)));
        }
        EXPECT_EQ(themes.size(), bank.themes.size()) << "block " << block;
    }
}

// Letters of word `i` that the words before it have too.
std::size_t LettersSharedWithEarlier(const std::vector<std::u16string>& words, std::size_t i) {
    std::size_t shared = 0;
    for (const char16_t letter : words[i]) {
        for (std::size_t earlier = 0; earlier < i; ++earlier) {
            if (words[earlier].find(letter) != std::u16string::npos) {
                ++shared;
                // Stopping at the first match counts a letter once however many earlier words hold
                // it. A letter repeated inside word i counts each time: after AB and CA, the word
                // AA gives 2. The first word has nothing before it and gives 0.
                break;
            }
        }
    }
    return shared;
}

TEST(DailyWords, FillTheBoardExactlyAndShareLettersOnlyInLaterAttempts) {
    const WordBank& bank = ShippedBank();
    std::size_t chosenLists = 0;
    for (std::int32_t d = 0; d < 60; ++d) {
        const CalendarDate date = CalendarDate{2027, 3, 1}.Plus(d);
        for (std::int32_t attempt = 0; attempt < kDailyAttempts; ++attempt) {
            const std::vector<const WordBankEntry*> chosen = ChooseDailyWords(bank, date, attempt);
            // An attempt may find no fitting list; the count after the loops makes sure this stays
            // the exception.
            if (chosen.empty()) {
                continue;
            }
            ++chosenLists;
            std::vector<std::u16string> words;
            std::int32_t letters = 0;
            for (const WordBankEntry* entry : chosen) {
                // A failed conversion gives an empty string, which find locates in any other word,
                // so the containment check below would report it.
                words.push_back(BoardText::ToUtf16(entry->word).value_or(u""));
                letters += entry->letters;
            }
            EXPECT_EQ(letters, DailyBoardSize(date) * DailyBoardSize(date));
            const bool greedySharing =
                attempt >= kAttemptsWithLettersOnce && attempt < kGreedyAttempts;
            // The limit follows the attempt number. Attempts below kAttemptsWithLettersOnce may
            // share nothing, the next kAttemptsSharingOneLetter allow one shared letter per word,
            // and the remaining greedy ones are in effect unlimited, since four letters for each
            // chosen word exceeds what a single bank word can share. From kGreedyAttempts on, the
            // limit is 0 again.
            const std::size_t allowed =
                !greedySharing                                                   ? 0
                : attempt < kAttemptsWithLettersOnce + kAttemptsSharingOneLetter ? 1
                                                                                 : words.size() * 4;
            for (std::size_t i = 0; i < words.size(); ++i) {
                EXPECT_LE(LettersSharedWithEarlier(words, i), allowed)
                    << date.Text() << " attempt " << attempt;
                for (std::size_t j = 0; j < words.size(); ++j) {
                    // A word found inside another could be traced within it. Equal words at
                    // different positions contain each other, so this rules out duplicates too.
                    EXPECT_TRUE(i == j || words[j].find(words[i]) == std::u16string::npos)
                        << chosen[i]->word << " lies inside " << chosen[j]->word;
                }
            }
        }
    }
    // Needs lists from more than half of all attempts, that is, over 30 times kDailyAttempts for
    // the 60 dates.
    EXPECT_GT(chosenLists, 60u * kDailyAttempts / 2);
}

TEST(DailyBoard, ABankThatCannotFillTheBoardOrAStopRequestGivesNoBoard) {
    // Two words of two letters make 4, far short of the 16 that Monday's board needs, so each
    // attempt ends in NoWords and the list of rejections is kDailyAttempts long.
    const WordBankReading small =
        ParseWordBank("@tiny\t小\tTiny\n恭喜\tboth\tcongratulations\n發財\tboth\trich\n", "t");
    ASSERT_TRUE(small.bank);
    const DailyOutcome unfilled = MakeDailyBoard(*small.bank, {2027, 1, 4});
    EXPECT_FALSE(unfilled.daily);
    EXPECT_EQ(unfilled.rejected,
              std::vector<DailyRejection>(kDailyAttempts, DailyRejection::NoWords));

    cny::compat::stop_source stop;
    // Stopping before the call means no attempt gets to finish, so a single Stopped is the whole
    // list.
    stop.request_stop();
    const DailyOutcome stopped = MakeDailyBoard(ShippedBank(), {2027, 1, 4}, stop.get_token());
    EXPECT_FALSE(stopped.daily);
    EXPECT_EQ(stopped.rejected, std::vector<DailyRejection>{DailyRejection::Stopped});
}

}  // namespace
