/*
 * Turns the XML text of a question file into questions and keeps each one paired by index with the
 * record it came from. ReadQuestionFile parses the text and passes the records one by one to a
 * RecordReader; the first record that cannot be read fails the whole file. Questions that can be
 * read but not answered are dropped singly, and only when the options ask for it. A picture that
 * cannot be used costs a question its picture, not its place. Category::LoadXml stores such a
 * result, while KeepARightAnswerInView works later, on answers about to be shown.
 */
#include "quiz/quiz_types.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "platform/log.h"
#include "platform/picture_header.h"
#include "platform/resources.h"
#include "quiz/question_checks.h"

namespace Brisvale::Types {
namespace {

constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

// The result is a view into the caller's text and lives no longer than that text. Text of white
// space only gives an empty view.
std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(kWhiteSpace);
    // Both positions are inclusive, hence the 1: in "  12 " they are 2 and 3, which gives a length
    // of 2.
    return text.substr(first, last - first + 1);
}

// A decimal 32-bit integer with surrounding white space and one leading sign allowed.
std::optional<std::int32_t> ParseInteger(std::string_view text) {
    text = Trim(text);
    // The sign is noted before it is removed. Only one is removed, so in "+-5" the minus meets the
    // digit test below and the text is refused.
    const bool negative = !text.empty() && text.front() == '-';
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        text.remove_prefix(1);
    }
    if (text.empty()) {
        return std::nullopt;
    }
    constexpr std::int64_t limit = std::int64_t{1} << 31;  // magnitude of the smallest value
    std::int64_t magnitude = 0;
    for (char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        magnitude = magnitude * 10 + (c - '0');
        // Testing after each digit keeps the 64-bit magnitude from overflowing however long the
        // text is: it is at most 2147483648 before a digit is added, so it stays below 21474836490
        // after it.
        if (magnitude > limit) {
            return std::nullopt;
        }
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    // The loop lets a magnitude of 2147483648 through for the sake of the negative end. With a
    // minus it is the smallest 32-bit value; without one it is too large and is refused here.
    if (value >= limit) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

// Only text is folded to lower case, so word must be given in lower case. Texts of different
// lengths are unequal. The cast is needed because tolower is undefined for negative char values,
// which bytes outside ASCII may have.
bool EqualsIgnoringCase(std::string_view text, std::string_view word) {
    return std::equal(text.begin(), text.end(), word.begin(), word.end(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == b;
    });
}

// "True" or "False" in any letter case, with surrounding white space allowed.
std::optional<bool> ParseBoolean(std::string_view text) {
    text = Trim(text);
    if (EqualsIgnoringCase(text, "true")) {
        return true;
    }
    if (EqualsIgnoringCase(text, "false")) {
        return false;
    }
    return std::nullopt;
}

// Fractions such as "7.5" and empty elements are failures, not zero. The float result is exact up
// to 16777216; beyond that, neighbouring whole numbers may merge.
cny::Result<float> ReadWholeNumber(const cny::XmlNode& element) {
    const std::string text = element.TextContent();
    const auto value = ParseInteger(text);
    if (!value) {
        return cny::Result<float>::Fail(
            fmt::format("<{}> holds \"{}\", which is not a whole number", element.Name(), text));
    }
    return static_cast<float>(*value);
}

// Gives the path below "Images/", or nothing, in which case the question is kept without a
// picture. A warning is logged only for a picture that exists but is refused; an absent one passes
// silently here.
std::optional<std::string> FindQuestionPicture(const std::string& name) {
    if (name.empty()) {
        return std::nullopt;
    }
    if (const std::optional<std::string> why = WhyPictureIsLeftOut(name)) {
        if (cny::Resources::FindPicture("Images/" + name)) {
            cny::Log::Warning("The picture {0} is left out: {1}; its question is shown without it.",
                              name, *why);
        }
        return std::nullopt;
    }
    return "Images/" + name;
}

// Reads one question from its record; the largest answer position that finds no answer button
// is kept in `largestExtraAnswer`.
class RecordReader {
public:
    // Both arguments are kept by reference and must outlive the reader. The shared counter lets
    // one maximum build up over all records, although Read is const.
    RecordReader(const QuestionFileOptions& options, std::size_t& largestExtraAnswer)
        : options_(options), largestExtraAnswer_(largestExtraAnswer) {}

    // Elements are matched by exact name and may come in any order. Unknown ones are ignored,
    // absent ones leave the defaults of Question, and a repeated one replaces the value read
    // before. A bad number or answer fails the record.
    cny::Result<Question> Read(const cny::XmlNode& record) const {
        Question question;
        for (const cny::XmlNode& child : record.ChildNodes()) {
            if (!child.IsElement()) {
                continue;
            }
            const std::string name = child.Name();
            if (name == "Question") {
                question.question = child.TextContent();
            } else if (name == "Followup") {
                if (options_.readFollowup) {
                    question.followup = child.TextContent();
                }
            } else if (name == "Image") {
                question.image = FindQuestionPicture(child.TextContent());
            } else if (name == "Video") {
                WarnAboutVideo(question, child);
            } else if (name == "Bonus" || name == "Time") {
                const cny::Result<float> number = ReadWholeNumber(child);
                if (!number) {
                    return cny::Result<Question>::Fail(number.error());
                }
                (name == "Bonus" ? question.bonus : question.time) = *number;
            } else if (name == "Answers") {
                cny::Result<std::vector<Answer>> answers = ReadAnswers(child);
                if (!answers) {
                    return cny::Result<Question>::Fail(answers.error());
                }
                question.answers = std::move(*answers);
            }
        }
        return question;
    }

private:
    static void WarnAboutVideo(const Question& question, const cny::XmlNode& element) {
        if (!element.TextContent().empty()) {
            cny::Log::Warning(
                "You have imported a question that contains a video while using a mobile "
                "platform. Videos are not supported on mobile platforms, so the video will not "
                "be shown. The question is '{0}'",
                question.question);
        }
    }

    // Every child node takes a position, so a comment between answers leaves an empty one.
    cny::Result<std::vector<Answer>> ReadAnswers(const cny::XmlNode& answersElement) const {
        const std::vector<cny::XmlNode> children = answersElement.ChildNodes();
        // Sized by all child nodes, so positions without an Answer element keep a default Answer.
        std::vector<Answer> answers(children.size());
        for (std::size_t position = 0; position < children.size(); ++position) {
            const cny::XmlNode& child = children[position];
            if (child.IsElement() && child.Name() == "Answer") {
                NoteAnswerPosition(position);
                cny::Result<Answer> answer = ReadAnswer(child);
                if (!answer) {
                    return cny::Result<std::vector<Answer>>::Fail(answer.error());
                }
                answers[position] = std::move(*answer);
            }
        }
        return answers;
    }

    // Positions count from 0: with four buttons, 0 to 3 fit and 4 is the first one noted. Nothing
    // is noted when the options give no button count.
    void NoteAnswerPosition(std::size_t position) const {
        if (options_.answerButtonCount && position >= *options_.answerButtonCount &&
            position > largestExtraAnswer_) {
            largestExtraAnswer_ = position;
        }
    }

    static cny::Result<Answer> ReadAnswer(const cny::XmlNode& element) {
        Answer answer;
        answer.answer = element.TextContent();
        // The first attribute is read whatever its name, so an attribute put in front of the
        // marker would be taken for it.
        const auto marker = element.AttributeValue(0);
        if (!marker) {
            return cny::Result<Answer>::Fail(fmt::format(
                "the answer \"{}\" has no attribute telling whether it is correct", answer.answer));
        }
        const auto isCorrect = ParseBoolean(*marker);
        if (!isCorrect) {
            return cny::Result<Answer>::Fail(
                fmt::format("the answer \"{}\" is marked \"{}\" instead of True or False",
                            answer.answer, *marker));
        }
        answer.isCorrect = *isCorrect;
        return answer;
    }

    const QuestionFileOptions& options_;
    std::size_t& largestExtraAnswer_;
};

// The two lists must have the same length and order, since questions[i] is checked against
// records[i]; both are rebuilt together to keep that pairing. Warnings from CheckQuestion do not
// remove a question, only errors do.
void LeaveOutUnanswerable(std::vector<Question>& questions, std::vector<cny::XmlNode>& records,
                          std::size_t answerButtonCount) {
    std::vector<Question> kept;
    std::vector<cny::XmlNode> keptRecords;
    for (std::size_t i = 0; i < questions.size(); ++i) {
        const std::vector<QuestionProblem> problems =
            CheckQuestion(questions[i], records[i], answerButtonCount);
        const auto error = std::find_if(problems.begin(), problems.end(), [](const auto& p) {
            return p.level == QuestionProblemLevel::Error;
        });
        if (error != problems.end()) {
            // The number is the question's place among all records, counted from 1 and including
            // those left out before it. Only the first error is logged.
            cny::Log::Warning("Question {0} (line {1}) is left out: {2}.", i + 1, error->line,
                              error->text);
            continue;
        }
        kept.push_back(std::move(questions[i]));
        keptRecords.push_back(records[i]);
    }
    questions = std::move(kept);
    records = std::move(keptRecords);
}

}  // namespace

// The name is given without "Images/". No value means that the picture was found and its header
// was not refused; otherwise the text is the reason, ready to be put into a message.
std::optional<std::string> WhyPictureIsLeftOut(const std::string& name) {
    const std::optional<std::filesystem::path> file = cny::Resources::FindPicture("Images/" + name);
    if (!file) {
        return fmt::format("the game has no picture \"{}\"", name);
    }
    cny::PictureHeader header = cny::ReadPictureHeader(*file);
    if (!header.refusal.empty()) {
        return std::move(header.refusal);
    }
    return std::nullopt;
}

cny::Result<QuestionFile> ReadQuestionFile(std::string_view xmlText,
                                           const QuestionFileOptions& options) {
    const cny::Result<cny::XmlDocument> document = cny::XmlDocument::Parse(xmlText);
    if (!document) {
        return cny::Result<QuestionFile>::Fail(document.error());
    }
    QuestionFile file;
    file.xmlRecords = document->ElementsByTagName("record");
    std::size_t largestExtraAnswer = 0;
    const RecordReader reader(options, largestExtraAnswer);
    for (const cny::XmlNode& record : file.xmlRecords) {
        cny::Result<Question> question = reader.Read(record);
        if (!question) {
            return cny::Result<QuestionFile>::Fail(question.error());
        }
        file.questions.push_back(std::move(*question));
    }

    // Zero stands for no extra answer. The position counts from 0, so the number of buttons needed
    // is one more: position 5 asks for 6.
    if (largestExtraAnswer >= 1) {
        cny::Log::Warning(
            "Some of the questions in the Xml file have more answers than the maximum number of "
            "Answer Objects you have in the game. Increase the number of Answer Objects to {0} to "
            "accommodate the extra answers. Read more about it in the documentation file.",
            largestExtraAnswer + 1);
    }
    // This comes after the count of extra answers, so the warning above covers the dropped
    // questions too.
    if (options.leaveOutUnanswerable) {
        LeaveOutUnanswerable(file.questions, file.xmlRecords,
                             options.answerButtonCount.value_or(0));
    }
    return file;
}

// Swaps a right answer into the first shown places when none is there. With six answers, four
// buttons and the only right one at index 5, it changes places with one of the first four, picked
// at random so that its place gives nothing away. Nothing changes when every answer has a button,
// when a right one is already in view, or when there is no right answer at all.
void KeepARightAnswerInView(std::vector<Answer>& answers, std::size_t shown, cny::Random& random) {
    if (shown == 0 || answers.size() <= shown) {
        return;
    }
    const auto inView = answers.begin() + static_cast<std::ptrdiff_t>(shown);
    if (std::any_of(answers.begin(), inView, [](const Answer& a) { return a.isCorrect; })) {
        return;
    }
    const auto right =
        std::find_if(inView, answers.end(), [](const Answer& a) { return a.isCorrect; });
    if (right != answers.end()) {
        std::iter_swap(right, answers.begin() + random.Range(0, static_cast<int>(shown)));
    }
}

cny::Result<std::size_t> Category::LoadXml(std::string_view xmlPath) {
    cny::Result<QuestionFile> file = ReadQuestionFile(
        xmlPath,
        {.readFollowup = false, .answerButtonCount = std::nullopt, .leaveOutUnanswerable = true});
    // A failed read returns before any member is touched, so the category keeps the questions it
    // had.
    if (!file) {
        return cny::Result<std::size_t>::Fail(file.error());
    }
    questions_ = std::move(file->questions);
    xmlRecords_ = std::move(file->xmlRecords);
    // Set to one past the last question. The size is taken from questions_, because the list in
    // file has been moved from by now.
    index_ = static_cast<std::int32_t>(questions_.size());
    return questions_.size();
}

}  // namespace Brisvale::Types
