#pragma once
// The daily board's word bank (assets/puzzle/word_bank.tsv): New Year words and phrases grouped
// by theme, each with where it is said and a short English gloss. A plain text file, so content
// is edited without code:
//
//   # a comment
//   @greetings	賀年祝福	Greetings          a theme: key, Chinese name, English name
//   恭喜發財	both	wishing you prosperity    an entry: word, mandarin|cantonese|both, gloss
//
// Fields are tab-separated. Every player's board on a date is made from this file, so a bank with
// any fault is refused whole rather than played in part: a part would silently change the boards.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class WordDialect { Mandarin, Cantonese, Both };

struct WordBankEntry {
    std::string word;  // two to four CJK characters
    WordDialect dialect = WordDialect::Both;
    std::string gloss;  // short English
    std::int32_t letters = 0;
};

struct WordBankTheme {
    std::string key;  // ASCII, unique
    std::string chineseName;
    std::string englishName;
    std::vector<WordBankEntry> entries;
};

struct WordBank {
    std::vector<WordBankTheme> themes;

    std::size_t EntryCount() const;
    // None when no theme holds the word.
    const WordBankEntry* Find(std::string_view word) const;
    const WordBankTheme* Theme(std::string_view key) const;
};

// No bank when the text has any fault; `faults` then holds one line per fault, in file order,
// each "word bank SOURCE line N: what".
struct WordBankReading {
    std::optional<WordBank> bank;
    std::vector<std::string> faults;
};

inline constexpr std::int32_t kShortestBankWord = 2;
inline constexpr std::int32_t kLongestBankWord = 4;
// Far above the bank's size; a larger file is not a word bank.
inline constexpr std::size_t kLargestWordBankBytes = 1 << 20;

// `source` names the bank in fault lines.
WordBankReading ParseWordBank(std::string_view text, std::string_view source);
WordBankReading LoadWordBank(const std::filesystem::path& file);

// <application data>/puzzle/word_bank.tsv
std::filesystem::path WordBankPath();
