#include "boards/daily_board.h"

#include <algorithm>
#include <limits>
#include <numeric>

#include "boards/board_filling.h"
#include "boards/board_text.h"
#include "platform/random.h"

namespace {

// A 64-bit mix of the day and a stream number, folded into a non-negative 32-bit seed.
std::int32_t MixSeed(std::int64_t dayNumber, std::uint64_t stream) {
    std::uint64_t x = static_cast<std::uint64_t>(dayNumber) * 0x9E3779B97F4A7C15u +
                      stream * 0xD1B54A32D192ED03u + 0x243F6A8885A308D3u;
    x ^= x >> 30;
    x *= 0xBF58476D1CE4E5B9u;
    x ^= x >> 27;
    x *= 0x94D049BB133111EBu;
    x ^= x >> 31;
    return static_cast<std::int32_t>(x & 0x7FFFFFFFu);
}

// The theme order's own stream, apart from the attempts' streams.
constexpr std::uint64_t kThemeStream = 0xFFFFFFFFu;

// The shuffle rule used across the game: swap each position with one drawn from it to the end.
template <typename T>
void Shuffle(std::vector<T>& items, cny::SeededRandom& random) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::size_t j = i + random.Next(static_cast<std::uint32_t>(items.size() - i));
        std::swap(items[i], items[j]);
    }
}

bool Contains(const std::u16string& word, const std::u16string& part) {
    return word.find(part) != std::u16string::npos;
}

// Letters of `word` that some chosen word has too. A word inside another (or holding one) is
// never allowed, since it would be found on the other's tiles: it counts as more than any limit.
std::size_t SharedLetters(const std::u16string& word, const std::vector<std::u16string>& chosen) {
    std::size_t shared = 0;
    for (const std::u16string& other : chosen) {
        if (Contains(other, word) || Contains(word, other)) {
            return std::numeric_limits<std::size_t>::max();
        }
        shared += static_cast<std::size_t>(std::count_if(word.begin(), word.end(), [&](char16_t c) {
            return other.find(c) != std::u16string::npos;
        }));
    }
    return shared;
}

// How many of a word's letters may already be on the board at an attempt. A shared letter gives
// a chain more than one way across the board, which is how a player could block it, so the
// first attempts share none.
std::size_t SharedLettersAllowed(std::int32_t attempt) {
    if (attempt < kAttemptsWithLettersOnce || attempt >= kGreedyAttempts) {
        return 0;
    }
    return attempt < kAttemptsWithLettersOnce + kAttemptsSharingOneLetter ? 1 : kLongestBankWord;
}

std::optional<DailyRejection> LayOut(WordBoard& board, const cny::compat::stop_token& stop) {
    std::vector<std::u16string> letters;
    for (const std::string& word : board.words) {
        letters.push_back(BoardText::ToUtf16(word).value_or(u""));
    }
    BoardFilling::ProcessBoard(board, letters, stop);
    if (stop.stop_requested()) {
        return DailyRejection::Stopped;
    }
    if (board.boardState != WordBoard::BoardState::DoneSuccess) {
        return DailyRejection::NotLaidOut;
    }
    switch (FindBlockingChain(board, DailyBlockingLimits()).outcome) {
        case BlockingOutcome::CannotBlock:
            return std::nullopt;
        case BlockingOutcome::CanBlock:
            return DailyRejection::Blockable;
        case BlockingOutcome::Undecided:
            return DailyRejection::Undecided;
    }
    return DailyRejection::Undecided;
}

}  // namespace

std::int32_t DailyBoardSize(const CalendarDate& date) {
    static constexpr std::int32_t kSizeByWeekday[] = {4, 4, 5, 5, 5, 6, 6};
    return kSizeByWeekday[date.Weekday()];
}

std::int32_t DailySeed(const CalendarDate& date, std::int32_t attempt) {
    return MixSeed(date.DayNumber(), static_cast<std::uint64_t>(attempt));
}

std::size_t DailyThemeIndex(const WordBank& bank, const CalendarDate& date) {
    const auto count = static_cast<std::int64_t>(bank.themes.size());
    if (count == 0) {
        return 0;
    }
    const std::int64_t day = date.DayNumber();
    std::vector<std::size_t> order(static_cast<std::size_t>(count));
    std::iota(order.begin(), order.end(), std::size_t{0});
    cny::SeededRandom random(MixSeed(day / count, kThemeStream));
    Shuffle(order, random);
    return order[static_cast<std::size_t>(day % count)];
}

// A word may follow the words chosen when it leaves a gap that words can fill and shares no
// more letters with them than allowed.
bool Fits(std::int32_t left, const WordBankEntry& entry, const std::u16string& letters,
          const std::vector<std::u16string>& chosenLetters, std::size_t allowed) {
    const std::int32_t after = left - entry.letters;
    // A gap of one letter could never be filled by a word of the bank.
    return after >= 0 && (after == 0 || after >= kShortestBankWord) &&
           SharedLetters(letters, chosenLetters) <= allowed;
}

// Words from `from` on, in list order, that fill `left` letters exactly; at most `budget` words
// are tried in all, so the search is bounded the same way on every build.
bool FillExactly(const std::vector<const WordBankEntry*>& candidates,
                 const std::vector<std::u16string>& letters, std::size_t from, std::int32_t left,
                 std::size_t allowed, std::vector<const WordBankEntry*>& chosen,
                 std::vector<std::u16string>& chosenLetters, std::int32_t& budget) {
    if (left == 0) {
        return true;
    }
    for (std::size_t i = from; i < candidates.size() && budget > 0; ++i) {
        --budget;
        if (!Fits(left, *candidates[i], letters[i], chosenLetters, allowed)) {
            continue;
        }
        chosen.push_back(candidates[i]);
        chosenLetters.push_back(letters[i]);
        if (FillExactly(candidates, letters, i + 1, left - candidates[i]->letters, allowed, chosen,
                        chosenLetters, budget)) {
            return true;
        }
        chosen.pop_back();
        chosenLetters.pop_back();
    }
    return false;
}

std::vector<const WordBankEntry*> ChooseDailyWords(const WordBank& bank, const CalendarDate& date,
                                                   std::int32_t attempt) {
    if (bank.themes.empty()) {
        return {};
    }
    const WordBankTheme& theme = bank.themes[DailyThemeIndex(bank, date)];
    std::vector<const WordBankEntry*> candidates;
    for (const WordBankEntry& entry : theme.entries) {
        candidates.push_back(&entry);
    }
    cny::SeededRandom random(DailySeed(date, attempt));
    Shuffle(candidates, random);
    const std::int32_t size = DailyBoardSize(date);
    std::int32_t left = size * size;
    const std::size_t allowed = SharedLettersAllowed(attempt);
    std::vector<std::u16string> letters;
    for (const WordBankEntry* entry : candidates) {
        letters.push_back(BoardText::ToUtf16(entry->word).value_or(u""));
    }
    std::vector<const WordBankEntry*> chosen;
    std::vector<std::u16string> chosenLetters;
    if (attempt >= kGreedyAttempts) {
        std::int32_t budget = kFillSearchBudget;
        return FillExactly(candidates, letters, 0, left, allowed, chosen, chosenLetters, budget)
                   ? chosen
                   : std::vector<const WordBankEntry*>{};
    }
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        if (!Fits(left, *candidates[i], letters[i], chosenLetters, allowed)) {
            continue;
        }
        chosen.push_back(candidates[i]);
        chosenLetters.push_back(letters[i]);
        left -= candidates[i]->letters;
        if (left == 0) {
            return chosen;
        }
    }
    return {};
}

BlockingLimits DailyBlockingLimits() {
    BlockingLimits limits;
    limits.maximumTraces = 50'000;
    limits.trace.maximumSteps = 4'000;
    return limits;
}

std::variant<DailyBoard, DailyRejection> TryDailyAttempt(const WordBank& bank,
                                                         const CalendarDate& date,
                                                         std::int32_t attempt,
                                                         const cny::compat::stop_token& stop) {
    const std::vector<const WordBankEntry*> entries = ChooseDailyWords(bank, date, attempt);
    if (entries.empty()) {
        return DailyRejection::NoWords;
    }
    WordBoard board;
    board.id = date.Text();
    for (const WordBankEntry* entry : entries) {
        board.words.push_back(entry->word);
    }
    board.randSeed = DailySeed(date, attempt);
    board.rand.emplace(board.randSeed);
    board.restartTime = BoardFilling::kNoTimeLimit;
    if (const std::optional<DailyRejection> rejection = LayOut(board, stop)) {
        return *rejection;
    }
    const WordBankTheme& theme = bank.themes[DailyThemeIndex(bank, date)];
    DailyBoard daily{date, theme.key, theme.chineseName, theme.englishName, std::move(board),
                     {},   attempt};
    for (const WordBankEntry* entry : entries) {
        daily.glosses.push_back(entry->gloss);
    }
    return daily;
}

DailyOutcome MakeDailyBoard(const WordBank& bank, const CalendarDate& date,
                            const cny::compat::stop_token& stop) {
    DailyOutcome outcome;
    for (std::int32_t attempt = 0; attempt < kDailyAttempts; ++attempt) {
        std::variant<DailyBoard, DailyRejection> tried = TryDailyAttempt(bank, date, attempt, stop);
        if (DailyBoard* daily = std::get_if<DailyBoard>(&tried)) {
            outcome.daily = std::move(*daily);
            return outcome;
        }
        outcome.rejected.push_back(std::get<DailyRejection>(tried));
        if (outcome.rejected.back() == DailyRejection::Stopped) {
            return outcome;
        }
    }
    return outcome;
}
