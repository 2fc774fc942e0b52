/*
 * Examines one parsed question against its XML record and lists what would spoil it in play.
 * CheckQuestion builds a short-lived checker, whose run first walks the record's elements for
 * misspelt names and unusable pictures, then tests the question, follow-up, answers and numbers.
 * Findings gather in one shared list, each with a level and a line. HasError then reduces such a
 * list to whether an error is among them, so warnings alone do not count. Texts are measured for
 * fit only when the caller supplies a room object.
 */
#include "quiz/question_checks.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <span>

#include "platform/utf8.h"

namespace Brisvale::Types {
namespace {

// Names in this list pass CheckName exactly as written, including letter case. Others are compared
// with it for a likely misspelling.
constexpr std::array<std::string_view, 7> kRecordElements = {
    "Question", "Followup", "Image", "Video", "Bonus", "Time", "Answers"};

// Besides ordinary spaces this covers no-break and zero-width characters and the byte order mark,
// so a text made only of these counts as blank although it is not empty.
bool IsInvisible(char32_t c) {
    return c == U' ' || (c >= U'\t' && c <= U'\r') || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200F) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
           c == 0x205F || c == 0x2060 || c == 0x3000 || c == 0xFEFF;
}

// Counts code points, not bytes, so an accented letter stored in two bytes adds 1 to the length
// named in a message.
std::size_t CodePointCount(std::string_view text) {
    return cny::utf8::Decode(text).size();
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    // The parameter is an unsigned char because tolower is undefined for negative values other
    // than EOF, which bytes of non-ASCII text can be where char is signed.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// Edits (insert, delete, replace) between two short names, compared without letter case.
std::size_t Distance(std::string_view a, std::string_view b) {
    const std::string x = Lower(a);
    const std::string y = Lower(b);
    // One row of the usual edit-distance table is enough. After round i, row[j] is the distance
    // between the first i letters of x and the first j of y; "Anser" against "Answer" ends at 1.
    std::vector<std::size_t> row(y.size() + 1);
    for (std::size_t j = 0; j <= y.size(); ++j) {
        row[j] = j;
    }
    for (std::size_t i = 1; i <= x.size(); ++i) {
        // Keeps the value from the previous round one column to the left, which the replace step
        // needs and which row[j - 1] no longer holds once it is overwritten.
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= y.size(); ++j) {
            const std::size_t above = row[j];
            row[j] =
                std::min({row[j] + 1, row[j - 1] + 1, diagonal + (x[i - 1] == y[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[y.size()];
}

// The known name an unknown one was probably meant to be: the same but for letter case or one
// letter; none for a name unlike every known one (an author's own element, which is ignored).
std::optional<std::string_view> MeantName(std::string_view name,
                                          std::span<const std::string_view> known) {
    for (const std::string_view candidate : known) {
        // Only written names longer than 4 letters may differ by one edit: "Vidio" finds "Video",
        // but "Tine" does not find "Time". Shorter names match on letter case alone, since one
        // edit would change too much of them.
        if (name != candidate && Distance(name, candidate) <= (name.size() > 4 ? 1u : 0u)) {
            return candidate;
        }
    }
    return std::nullopt;
}

// Keeps references to the question and the record, so both must outlive it. Meant for one run,
// because Run moves the collected problems out.
class QuestionChecker {
public:
    QuestionChecker(const Question& question, const cny::XmlNode& record,
                    std::size_t answerButtonCount, ShownTextRoom* room)
        : question_(question), record_(record), buttons_(answerButtonCount), room_(room) {}

    std::vector<QuestionProblem> Run() {
        const std::vector<cny::XmlNode> children = record_.ChildNodes();
        std::optional<cny::XmlNode> answers;
        bool timeGiven = false;
        for (const cny::XmlNode& child : children) {
            if (!child.IsElement()) {
                continue;
            }
            const std::string name = child.Name();
            // If the element is repeated, the last one supplies the line for messages about
            // answers. Without one, the record's own line is used.
            answers = name == "Answers" ? std::optional(child) : answers;
            if (name == "Image" && !child.TextContent().empty()) {
                if (const auto why = WhyPictureIsLeftOut(child.TextContent())) {
                    Warn(child.Line(), "its picture is left out: " + *why);
                }
            }
            timeGiven = timeGiven || name == "Time";
            CheckName(child, kRecordElements);
            if (name == "Answers") {
                for (const cny::XmlNode& answer : child.ChildNodes()) {
                    if (answer.IsElement()) {
                        static constexpr std::array<std::string_view, 1> kAnswer = {"Answer"};
                        CheckName(answer, kAnswer);
                    }
                }
            }
        }
        // Fit is tested only for a question with something to show. The text is collapsed first so
        // it is measured the way the other fit checks measure theirs, and a picture is passed on
        // because it affects the room left.
        if (LooksBlank(question_.question)) {
            Error(record_.Line(), "the question is empty");
        } else if (room_ != nullptr &&
                   !room_->QuestionFits(cny::utf8::CollapseWhiteSpace(question_.question),
                                        question_.image.has_value())) {
            Warn(record_.Line(),
                 fmt::format("the question ({} characters) does not fit the screen{}: it is "
                             "shown cut short",
                             CodePointCount(question_.question),
                             question_.image ? " above its picture" : ""));
        }
        CheckFollowup();
        CheckAnswers(answers ? answers->Line() : record_.Line());
        CheckNumbers(timeGiven);
        return std::move(problems_);
    }

private:
    void Error(std::size_t line, std::string text) {
        problems_.push_back({QuestionProblemLevel::Error, line, std::move(text)});
    }
    void Warn(std::size_t line, std::string text) {
        problems_.push_back({QuestionProblemLevel::Warning, line, std::move(text)});
    }

    // A name unlike all known ones is passed over silently, so authors can keep elements of their
    // own. Only a near miss is an error, as its content would otherwise be lost unnoticed.
    void CheckName(const cny::XmlNode& element, std::span<const std::string_view> known) {
        const std::string name = element.Name();
        if (std::find(known.begin(), known.end(), name) != known.end()) {
            return;
        }
        if (const auto meant = MeantName(name, known)) {
            Error(element.Line(), fmt::format("<{}> is no element the game reads: did you mean "
                                              "<{}>?",
                                              name, *meant));
        }
    }

    void CheckFollowup() {
        const std::string shown = cny::utf8::CollapseWhiteSpace(question_.followup);
        if (room_ != nullptr && !shown.empty() && !room_->FollowupFits(shown)) {
            Warn(record_.Line(),
                 fmt::format("the follow-up ({} characters) does not fit the screen: it is shown "
                             "cut short",
                             CodePointCount(shown)));
        }
    }

    void CheckAnswers(std::size_t line) {
        const std::vector<Answer>& answers = question_.answers;
        if (answers.empty()) {
            Error(line, "it has no answers");
            return;
        }
        const bool anyCorrect = std::any_of(answers.begin(), answers.end(),
                                            [](const Answer& a) { return a.isCorrect; });
        // Kept apart from the test above so the author learns which case it is: no answer marked
        // as right, or right answers that are all blank.
        const bool anyCorrectShown =
            std::any_of(answers.begin(), answers.end(),
                        [](const Answer& a) { return a.isCorrect && !LooksBlank(a.answer); });
        if (!anyCorrect) {
            Error(line, "no answer is marked correct=\"True\"");
        } else if (!anyCorrectShown) {
            Error(line, "the right answer is blank, so no button can show it");
        }
        std::map<std::string, std::size_t> seen;
        for (std::size_t i = 0; i < answers.size(); ++i) {
            const std::string shown = cny::utf8::CollapseWhiteSpace(answers[i].answer);
            if (LooksBlank(shown)) {
                // A blank right answer gets no warning here; the error above reports it when no
                // other right answer can be shown.
                if (!answers[i].isCorrect) {
                    Warn(line, fmt::format("answer {} is blank", i + 1));
                }
                continue;
            }
            // emplace keeps the first entry, so later copies are each reported against it: three
            // equal answers give "1 and 2" and "1 and 3". The key is the collapsed text, so
            // answers differing only in the amount of white space count as the same.
            if (const auto [at, fresh] = seen.emplace(shown, i); !fresh) {
                Warn(line, fmt::format("answers {} and {} are the same (\"{}\")", at->second + 1,
                                       i + 1, shown));
            }
            if (room_ != nullptr && !room_->AnswerFits(shown)) {
                Warn(line, fmt::format("answer {} ({} characters) does not fit its button: it is "
                                       "shown cut short",
                                       i + 1, CodePointCount(shown)));
            }
        }
        // A button count of 0 turns this check off.
        if (buttons_ > 0 && answers.size() > buttons_) {
            Warn(line, fmt::format("it has {} answers but the game shows {}; the others are left "
                                   "out at random (the right answer is always shown)",
                                   answers.size(), buttons_));
        }
    }

    void CheckNumbers(bool timeGiven) {
        const std::size_t line = record_.Line();
        // A missing element is told apart from a written zero, and only one of these time messages
        // is given. The limits themselves are accepted: a time equal to kLongestQuestionSeconds
        // brings no warning.
        if (!timeGiven) {
            Warn(line, "it has no <Time>, so the time runs out at once");
        } else if (question_.time <= 0.0f) {
            Warn(line,
                 fmt::format("<Time> is {} seconds, so the time runs out at once", question_.time));
        } else if (question_.time > kLongestQuestionSeconds) {
            Warn(line, fmt::format("<Time> is {} seconds, more than 10 minutes", question_.time));
        }
        if (question_.bonus < 0.0f || question_.bonus > kLargestBonus) {
            Warn(line,
                 fmt::format("<Bonus> is {}, outside 0 to {}", question_.bonus, kLargestBonus));
        }
    }

    const Question& question_;
    const cny::XmlNode& record_;
    std::size_t buttons_;
    ShownTextRoom* room_;
    std::vector<QuestionProblem> problems_;
};

}  // namespace

bool LooksBlank(std::string_view text) {
    // Starts as true, so an empty text is blank. One visible code point makes it false for good.
    bool blank = true;
    cny::utf8::ForEachCodePoint(
        text, [&](const cny::utf8::CodePoint& c) { blank = blank && IsInvisible(c.value); });
    return blank;
}

std::vector<QuestionProblem> CheckQuestion(const Question& question, const cny::XmlNode& record,
                                           std::size_t answerButtonCount, ShownTextRoom* room) {
    return QuestionChecker(question, record, answerButtonCount, room).Run();
}

// An empty list gives false, the same as a list holding only warnings.
bool HasError(const std::vector<QuestionProblem>& problems) {
    return std::any_of(problems.begin(), problems.end(), [](const QuestionProblem& problem) {
        return problem.level == QuestionProblemLevel::Error;
    });
}

}  // namespace Brisvale::Types
