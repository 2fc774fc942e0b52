#pragma once
// What a question file's author needs to hear about a question beyond the reading rules: an error
// when a player could not answer it as written (no answers, no right answer, a right answer no
// button can show, an empty question, an element whose name looks like a known one but is not),
// a warning when it is probably a mistake (answers alike, a time or bonus out of line, a text too
// long for the screen). The game leaves a question with an error out; `cnyplay --check-questions`
// reports both kinds.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/xml.h"
#include "quiz/quiz_types.h"

namespace Brisvale::Types {

enum class QuestionProblemLevel { Error, Warning };

struct QuestionProblem {
    QuestionProblemLevel level = QuestionProblemLevel::Error;
    std::size_t line = 0;  // of the element at fault, or of the record
    std::string text;
};

// Limits an author is warned about.
inline constexpr float kLongestQuestionSeconds = 600.0f;
inline constexpr float kLargestBonus = 100000.0f;

// Where the quiz shows a question's texts: whether a text fits there whole, even if only at the
// smallest size the game draws it at (a text that does not is drawn cut short, ending in "…").
class ShownTextRoom {
public:
    virtual ~ShownTextRoom() = default;
    // The question panel leaves the text less room when it shows a picture too.
    virtual bool QuestionFits(std::string_view text, bool withPicture) = 0;
    virtual bool AnswerFits(std::string_view text) = 0;
    virtual bool FollowupFits(std::string_view text) = 0;
};

// The problems of `question`, read from `record`, for a quiz with `answerButtonCount` buttons;
// texts are measured in `room` when there is one.
std::vector<QuestionProblem> CheckQuestion(const Question& question, const cny::XmlNode& record,
                                           std::size_t answerButtonCount,
                                           ShownTextRoom* room = nullptr);

bool HasError(const std::vector<QuestionProblem>& problems);

// A text a player would see as nothing: empty, white space or zero-width characters only.
bool LooksBlank(std::string_view text);

}  // namespace Brisvale::Types
