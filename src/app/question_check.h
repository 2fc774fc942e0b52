#pragma once
// `cnyplay --check-questions FILE`: what a quiz would load from a question file, for the operator
// to read before putting the file on the download address. The report is JSON: the file, whether
// it loads, each question with its text, answers (and which are correct), bonus, time, follow-up
// and picture (and whether the game has that picture), the loader's warnings word for word, and
// the first error when it does not load. Texts are measured in the quiz's room for them (see
// quiz_text_room.h) when there is one.
#include <filesystem>
#include <string>
#include <vector>

namespace Brisvale::Types {
class ShownTextRoom;
}

namespace cny::app {

struct QuestionCheck {
    int exitCode = 0;    // 0: the file loads and every question can be answered; 1: not
    std::string report;  // the JSON, for stdout
    std::string error;   // the first error as a sentence, for stderr; empty when it loads
    // "question 3 (line 12): error: no answer is marked correct=\"True\"", for stderr.
    std::vector<std::string> problemLines;
};

QuestionCheck CheckQuestionFile(const std::filesystem::path& file,
                                Brisvale::Types::ShownTextRoom* room);

}  // namespace cny::app
