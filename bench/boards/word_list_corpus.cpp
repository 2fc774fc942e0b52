#include "word_list_corpus.h"

#include <random>
#include <set>

#include "boards/board_text.h"

namespace corpus {
namespace {

constexpr char16_t kFirstLetter = 0x4E00;  // CJK Unified Ideographs

// Lengths of 2 to 4 adding up to `letters`, never leaving a remainder of 1.
std::vector<int> WordLengths(int letters, std::mt19937& random) {
    std::vector<int> lengths;
    int left = letters;
    // More than 4 letters are left, so 2 to 4 always remain afterwards: from 5, a draw of 4
    // becomes 3 and leaves 2.
    while (left > 4) {
        int length = std::uniform_int_distribution<int>(2, 4)(random);
        if (left - length == 1) {  // only 5 - 4: take 3 and leave 2
            length = 3;
        }
        lengths.push_back(length);
        left -= length;
    }
    lengths.push_back(left);
    return lengths;
}

}  // namespace

std::vector<std::vector<std::string>> WordLists(int letters, int count, int alphabet) {
    std::mt19937 random(20260101u + static_cast<unsigned>(letters) +
                        (alphabet == kLetterPool ? 0u : 1000u * static_cast<unsigned>(alphabet)));
    std::uniform_int_distribution<int> letter(0, alphabet - 1);
    std::vector<std::vector<std::string>> lists;
    // A small alphabet has few distinct short words: a list that runs out of them is drawn anew.
    constexpr int kTriesPerWord = 200;
    while (static_cast<int>(lists.size()) < count) {
        std::vector<std::string> words;
        std::set<std::u16string> seen;
        for (const int length : WordLengths(letters, random)) {
            std::u16string word;
            for (int tries = 0; tries < kTriesPerWord && word.empty(); ++tries) {
                for (int i = 0; i < length; ++i) {
                    word += static_cast<char16_t>(kFirstLetter + letter(random));
                }
                if (!seen.insert(word).second) {
                    word.clear();
                }
            }
            if (word.empty()) {
                words.clear();
                break;
            }
            words.push_back(*BoardText::ToUtf8(word));
        }
        if (!words.empty()) {
            lists.push_back(std::move(words));
        }
    }
    return lists;
}

}  // namespace corpus
