/*
 * Loads a question file, checks each question in it and gathers the findings as JSON, as lines for
 * the console and as an exit code. ReadQuestions supplies questions and their XML records side by
 * side; QuestionJson describes each pair and CheckQuestion finds its problems. A file that fails
 * to load still yields a report, with the error in place of the questions.
 */
#include "app/question_check.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <optional>
#include <vector>

#include "app/scenes/quiz_scene_parts.h"
#include "platform/files.h"
#include "platform/log.h"
#include "quiz/question_checks.h"
#include "quiz/quiz_types.h"

namespace cny::app {
namespace {

using Brisvale::Types::Question;
using Brisvale::Types::QuestionProblem;

// The text of the record's last "Image" element, the one the loader keeps; none without one.
std::optional<std::string> PictureName(const XmlNode& record) {
    std::optional<std::string> name;
    for (const XmlNode& child : record.ChildNodes()) {
        if (child.IsElement() && child.Name() == "Image") {
            name = child.TextContent();
        }
    }
    return name;
}

nlohmann::ordered_json QuestionJson(const Question& question, const XmlNode& record) {
    // Made an array from the start, so that a question without answers shows as [] and not as
    // null.
    nlohmann::ordered_json answers = nlohmann::ordered_json::array();
    for (const auto& answer : question.answers) {
        answers.push_back({{"answer", answer.answer}, {"correct", answer.isCorrect}});
    }
    // A record without an Image element gives null, an empty element gives "". Whether the picture
    // exists is told by the loaded question, not by this name, so a misspelt name stands in the
    // report beside false.
    const std::optional<std::string> picture = PictureName(record);
    return {
        {"question", question.question},
        {"answers", std::move(answers)},
        {"bonus", question.bonus},
        {"time", question.time},
        {"followup", question.followup},
        {"picture", picture ? nlohmann::ordered_json(*picture) : nlohmann::ordered_json(nullptr)},
        {"pictureExists", question.image.has_value()}};
}

// Reads the file as a quiz scene does, keeping the questions a player could not answer.
Result<Brisvale::Types::QuestionFile> ReadQuestions(const std::filesystem::path& file) {
    const std::optional<std::string> text = ReadTextFile(file);
    if (!text) {
        return Result<Brisvale::Types::QuestionFile>::Fail("the file cannot be opened");
    }
    // Unanswerable questions are kept so that they can be reported. Left out, they would vanish
    // from the list and shift the numbers of those after them.
    Result<Brisvale::Types::QuestionFile> read = Brisvale::Types::ReadQuestionFile(
        *text, {.readFollowup = true,
                .answerButtonCount = static_cast<std::size_t>(quiz::kAnswerButtonCount),
                .leaveOutUnanswerable = false});
    // A file that reads well but holds no question counts as a failure. Otherwise the loop over
    // questions would find no error and the check would exit with 0.
    if (read && read->questions.empty()) {
        return Result<Brisvale::Types::QuestionFile>::Fail(
            std::string(Brisvale::Types::kNoQuestionsError));
    }
    return read;
}

}  // namespace

QuestionCheck CheckQuestionFile(const std::filesystem::path& file,
                                Brisvale::Types::ShownTextRoom* room) {
    std::vector<std::string> warnings;
    // The lambda limits the log capture to the reading. The warnings are copied out while the
    // capture still exists, and whatever is logged later stays out of the report.
    const Result<Brisvale::Types::QuestionFile> read = [&] {
        const LogCapture log;
        Result<Brisvale::Types::QuestionFile> readFile = ReadQuestions(file);
        warnings = log.Texts(LogLevel::Warning);
        return readFile;
    }();
    // An empty error is the test for success from here on. The reference stays valid because read
    // lives to the end of the function.
    const std::string& error = read.error();

    nlohmann::ordered_json report = {
        {"file", file.string()}, {"loads", error.empty()}, {"textsMeasured", room != nullptr}};
    QuestionCheck check;
    bool anyError = false;
    if (error.empty()) {
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        nlohmann::ordered_json problems = nlohmann::ordered_json::array();
        const std::vector<Question>& questions = read->questions;
        const std::vector<XmlNode>& records = read->xmlRecords;
        // Question i and record i belong together, so one index serves both lists. Reports count
        // from 1.
        for (std::size_t i = 0; i < questions.size(); ++i) {
            list.push_back(QuestionJson(questions[i], records[i]));
            for (const QuestionProblem& problem : Brisvale::Types::CheckQuestion(
                     questions[i], records[i], static_cast<std::size_t>(quiz::kAnswerButtonCount),
                     room)) {
                const bool isError = problem.level == Brisvale::Types::QuestionProblemLevel::Error;
                // Warnings are listed but do not fail the check. With a warning on question 2 and
                // an error on question 3, there are two problem lines and the exit code is 1; with
                // the warning alone it is 0.
                anyError = anyError || isError;
                const char* level = isError ? "error" : "warning";
                problems.push_back({{"question", i + 1},
                                    {"line", problem.line},
                                    {"level", level},
                                    {"text", problem.text}});
                check.problemLines.push_back(fmt::format("question {} (line {}): {}: {}", i + 1,
                                                         problem.line, level, problem.text));
            }
        }
        report["questions"] = std::move(list);
        report["problems"] = std::move(problems);
    } else {
        report["error"] = error;
    }
    // Added on both paths, since a file that fails to load may have drawn warnings first.
    report["warnings"] = warnings;

    check.exitCode = error.empty() && !anyError ? 0 : 1;
    // Indented by two spaces, with Chinese text kept as it is instead of escaped. Bytes that are
    // not valid UTF-8 become the replacement character; with the default handler dump would throw
    // on them and no report would come out.
    check.report =
        report.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
    if (!error.empty()) {
        check.error = "The question file " + file.string() + " does not load: " + error;
    } else if (anyError) {
        check.error = "The question file " + file.string() +
                      " has questions a player could not answer; the game leaves them out";
    }
    return check;
}

}  // namespace cny::app
