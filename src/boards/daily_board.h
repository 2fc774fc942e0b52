#pragma once
// The day's board: the same board for every player on the same calendar date, made on the
// device. The date gives a seed; the seed picks the day's theme and words from the word bank and
// lays them out with the board search; a board that a player could block (a chain that spells a
// word but leaves the rest untraceable) or that the search cannot finish is passed over for the
// next attempt, whose seed follows from the date in a fixed order. Every choice is whole-number
// arithmetic on our own seeded generator, so every build makes the same board for a date.
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "boards/board_blocking.h"
#include "boards/calendar_date.h"
#include "boards/word_bank.h"
#include "boards/word_board.h"
#include "platform/std_compat.h"

// Monday's board is the smallest, Sunday's the largest.
std::int32_t DailyBoardSize(const CalendarDate& date);
// The seed of an attempt at a date's board: attempts 0, 1, 2 ... are tried in turn.
std::int32_t DailySeed(const CalendarDate& date, std::int32_t attempt);
// The date's theme, an index into the bank's themes: every theme once in each run of as many
// days as there are themes.
std::size_t DailyThemeIndex(const WordBank& bank, const CalendarDate& date);

// The first attempts of a date take words that share no letter, so each word lies on the board
// one way only; the next let each word share one letter with those before it; the last let
// letters repeat freely (never a word inside another).
inline constexpr std::int32_t kAttemptsWithLettersOnce = 12;
inline constexpr std::int32_t kAttemptsSharingOneLetter = 12;
// Those attempts take the words in their shuffled order as they fit; a theme whose words share
// many letters can leave them all short, so the attempts after them search the shuffled list for
// words that share no letter and fill the board exactly, within a fixed number of tries.
inline constexpr std::int32_t kGreedyAttempts = 32;
inline constexpr std::int32_t kFillSearchBudget = 20'000;

// The words of one attempt, in board order, their letters filling the date's board exactly.
// Empty when the theme cannot fill the board this way.
std::vector<const WordBankEntry*> ChooseDailyWords(const WordBank& bank, const CalendarDate& date,
                                                   std::int32_t attempt);

struct DailyBoard {
    CalendarDate date;
    std::string themeKey;
    std::string themeChineseName;
    std::string themeEnglishName;
    WordBoard board;                   // id = the date's text
    std::vector<std::string> glosses;  // per word of the board, in its order
    std::int32_t attempt = 0;          // the attempt that gave the board
};

enum class DailyRejection {
    NoWords,     // the theme's words could not fill the board
    NotLaidOut,  // the search found no board for the words
    Blockable,   // some chain that spells a word leaves the rest untraceable
    Undecided,   // the blocking check would take longer than the game's guard may
    Stopped,     // the caller asked the work to stop
};

struct DailyOutcome {
    std::optional<DailyBoard> daily;
    std::vector<DailyRejection> rejected;  // per attempt before the one that gave the board
};

// Attempts before a date is given up (never reached by the bank's boards; tests check years).
inline constexpr std::int32_t kDailyAttempts = 64;

// Bounds of the blocking check: each trace is the work the game's guard does for one chain, so
// a board whose traces stay within these is decided quickly on a phone.
BlockingLimits DailyBlockingLimits();

// One attempt at the date's board: the board, or why the attempt gave none. Attempts are
// independent, so a caller may spread them over frames.
std::variant<DailyBoard, DailyRejection> TryDailyAttempt(const WordBank& bank,
                                                         const CalendarDate& date,
                                                         std::int32_t attempt,
                                                         const cny::compat::stop_token& stop = {});

// Makes the date's board, attempt after attempt; runs on the calling thread.
DailyOutcome MakeDailyBoard(const WordBank& bank, const CalendarDate& date,
                            const cny::compat::stop_token& stop = {});
