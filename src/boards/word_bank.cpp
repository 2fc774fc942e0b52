/*
 * Reads a tab-separated word bank into themes with their words, and returns either the complete
 * bank or the list of its faults. LoadWordBank fetches the text and ParseWordBank gives it to a
 * BankReader, which goes through it line by line. A line starting with @ opens a theme, and the
 * words after it join the theme opened last, so the order of lines matters. Reading goes on after
 * a faulty line, so that one run reports as many faults as it can, but a single fault withholds
 * the whole bank.
 */
#include "boards/word_bank.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "platform/files.h"
#include "platform/resources.h"
#include "platform/utf8.h"

namespace {

// The fields are views into the line and are valid only as long as its text. Empty fields are
// kept, so two tabs in a row still give three fields.
std::vector<std::string_view> SplitFields(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t tab = line.find('\t', start);
        // Without a further tab the length is far beyond the end, and substr cuts it to the rest
        // of the line.
        fields.push_back(line.substr(start, tab - start));
        if (tab == std::string_view::npos) {
            return fields;
        }
        start = tab + 1;
    }
}

// The unified ideographs and their first extension: the characters a board tile shows.
bool IsIdeograph(char32_t value) {
    return (value >= 0x4E00 && value <= 0x9FFF) || (value >= 0x3400 && value <= 0x4DBF);
}

// The match is exact, capitals included; the caller reports anything else as a fault.
std::optional<WordDialect> ParseDialect(std::string_view text) {
    if (text == "mandarin") {
        return WordDialect::Mandarin;
    }
    if (text == "cantonese") {
        return WordDialect::Cantonese;
    }
    if (text == "both") {
        return WordDialect::Both;
    }
    return std::nullopt;
}

bool IsThemeKey(std::string_view key) {
    // all_of is true for an empty range, so a lone @ would pass as a key without the first test.
    return !key.empty() && std::all_of(key.begin(), key.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    });
}

bool IsPrintableText(std::string_view text) {
    return !text.empty() && std::none_of(text.begin(), text.end(), [](char c) {
        // The bytes of Chinese text in UTF-8 are 0x80 or higher. Where char is signed they are
        // negative, and without the cast they would count as control characters.
        return static_cast<unsigned char>(c) < 0x20;
    });
}

// Serves one text only, since Result moves the bank and the faults out. The source name is a view
// and must outlive the reader.
class BankReader {
public:
    explicit BankReader(std::string_view source) : source_(source) {}

    WordBankReading Read(std::string_view text) {
        if (text.size() > kLargestWordBankBytes) {
            Fault(0, fmt::format("larger than {} bytes", kLargestWordBankBytes));
            return Result();
        }
        std::size_t start = 0;
        std::int32_t lineNumber = 0;
        while (start < text.size()) {
            std::size_t end = text.find('\n', start);
            // A last line without a line break ends at the end of the text. Setting start to end +
            // 1 then ends the loop, and a closing line break adds no empty line.
            if (end == std::string_view::npos) {
                end = text.size();
            }
            std::string_view line = text.substr(start, end - start);
            if (!line.empty() && line.back() == '\r') {
                line.remove_suffix(1);
            }
            // Blank lines and notes are counted too, so the number in a fault matches the one in
            // an editor.
            ReadLine(++lineNumber, line);
            start = end + 1;
        }
        // Can only be judged after the last line. A theme whose words were all refused is reported
        // here as well.
        for (const WordBankTheme& theme : bank_.themes) {
            if (theme.entries.empty()) {
                Fault(0, fmt::format("the theme {} has no words", theme.key));
            }
        }
        if (bank_.themes.empty()) {
            Fault(0, "no theme");
        }
        return Result();
    }

private:
    void ReadLine(std::int32_t number, std::string_view line) {
        // A UTF-8 byte order mark would hide a # or @ at the start of the first line.
        if (number == 1 && line.starts_with("\xEF\xBB\xBF")) {
            line.remove_prefix(3);
        }
        if (line.empty() || line.front() == '#') {
            return;
        }
        const std::vector<std::string_view> fields = SplitFields(line);
        if (fields.size() != 3) {
            Fault(number, fmt::format("{} tab-separated fields where 3 belong", fields.size()));
            return;
        }
        if (line.front() == '@') {
            ReadTheme(number, fields);
        } else {
            ReadEntry(number, fields);
        }
    }

    void ReadTheme(std::int32_t number, const std::vector<std::string_view>& fields) {
        // The line starts with @, so the first field has at least that character to drop.
        const std::string_view key = fields[0].substr(1);
        if (!IsThemeKey(key)) {
            Fault(number, fmt::format("the theme key \"{}\" is not lower-case letters, digits "
                                      "and \"_\"",
                                      key));
            return;
        }
        // A refused theme is not opened, and the words after it go to the theme before. That mix
        // never gets out, because the fault withholds the bank.
        if (bank_.Theme(key) != nullptr) {
            Fault(number, fmt::format("the theme {} is named twice", key));
            return;
        }
        if (!IsPrintableText(fields[1]) || !IsPrintableText(fields[2])) {
            Fault(number, fmt::format("the theme {} lacks its Chinese or English name", key));
            return;
        }
        bank_.themes.push_back(
            {std::string(key), std::string(fields[1]), std::string(fields[2]), {}});
    }

    void ReadEntry(std::int32_t number, const std::vector<std::string_view>& fields) {
        if (bank_.themes.empty()) {
            Fault(number, "a word before the first theme");
            return;
        }
        const std::string_view word = fields[0];
        std::int32_t letters = 0;
        bool ideographs = true;
        std::size_t pos = 0;
        // The loop relies on DecodeAt to move pos past the character it read. Letters counts
        // characters and not bytes: a word of 4 characters takes 12 bytes here.
        while (pos < word.size()) {
            const std::optional<char32_t> value = cny::utf8::DecodeAt(word, pos);
            if (!value || !IsIdeograph(*value)) {
                ideographs = false;
                break;
            }
            ++letters;
        }
        if (!ideographs) {
            Fault(number,
                  fmt::format("\"{}\" holds something other than Chinese characters", word));
            return;
        }
        // An empty word gets this far with 0 letters, as it holds no wrong character.
        if (letters < kShortestBankWord || letters > kLongestBankWord) {
            Fault(number, fmt::format("\"{}\" has {} characters, not {} to {}", word, letters,
                                      kShortestBankWord, kLongestBankWord));
            return;
        }
        const std::optional<WordDialect> dialect = ParseDialect(fields[1]);
        if (!dialect) {
            Fault(number, fmt::format("\"{}\" is tagged \"{}\", not mandarin, cantonese or both",
                                      word, fields[1]));
            return;
        }
        if (!IsPrintableText(fields[2])) {
            Fault(number, fmt::format("\"{}\" has no English gloss", word));
            return;
        }
        // Comes after the other tests, so a line refused for its tag or gloss does not make a
        // later correct line a duplicate. The set spans all themes.
        if (!words_.insert(std::string(word)).second) {
            Fault(number, fmt::format("\"{}\" is in the bank twice", word));
            return;
        }
        bank_.themes.back().entries.push_back(
            {std::string(word), *dialect, std::string(fields[2]), letters});
    }

    void Fault(std::int32_t line, const std::string& what) {
        faults_.push_back(line > 0 ? fmt::format("word bank {} line {}: {}", source_, line, what)
                                   : fmt::format("word bank {}: {}", source_, what));
    }

    // Gives a bank or faults, never both.
    WordBankReading Result() {
        if (!faults_.empty()) {
            return {std::nullopt, std::move(faults_)};
        }
        return {std::move(bank_), {}};
    }

    std::string_view source_;
    WordBank bank_;
    std::set<std::string, std::less<>> words_;
    std::vector<std::string> faults_;
};

}  // namespace

std::size_t WordBank::EntryCount() const {
    std::size_t count = 0;
    for (const WordBankTheme& theme : themes) {
        count += theme.entries.size();
    }
    return count;
}

// Compares the words one by one in bank order. The pointer refers into the bank and is valid only
// while the bank lives and its lists stay unchanged.
const WordBankEntry* WordBank::Find(std::string_view word) const {
    for (const WordBankTheme& theme : themes) {
        for (const WordBankEntry& entry : theme.entries) {
            if (entry.word == word) {
                return &entry;
            }
        }
    }
    return nullptr;
}

// Also called while the bank is being read, to find a theme named twice.
const WordBankTheme* WordBank::Theme(std::string_view key) const {
    const auto found = std::find_if(themes.begin(), themes.end(),
                                    [key](const WordBankTheme& theme) { return theme.key == key; });
    return found == themes.end() ? nullptr : &*found;
}

WordBankReading ParseWordBank(std::string_view text, std::string_view source) {
    return BankReader(source).Read(text);
}

// A file that cannot be read gives the same kind of result as a faulty one, so callers have one
// case to handle. The bank holds its own copies of the strings and does not need the text
// afterwards.
WordBankReading LoadWordBank(const std::filesystem::path& file) {
    const std::optional<std::string> text = cny::ReadTextFile(file);
    if (!text) {
        return {std::nullopt, {fmt::format("word bank {}: cannot be read", file.string())}};
    }
    return ParseWordBank(*text, file.string());
}

std::filesystem::path WordBankPath() {
    return cny::Resources::ApplicationDataPath() / "puzzle" / "word_bank.tsv";
}
