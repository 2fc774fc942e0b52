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
    nlohmann::ordered_json answers = nlohmann::ordered_json::array();
    for (const auto& answer : question.answers) {
        answers.push_back({{"answer", answer.answer}, {"correct", answer.isCorrect}});
    }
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

// Reads the file as a quiz scene does; the error is empty when it loads.
std::string ReadQuestions(const std::filesystem::path& file, std::vector<Question>& questions,
                          std::vector<XmlNode>& records) {
    const std::optional<std::string> text = ReadTextFile(file);
    if (!text) {
        return "the file cannot be opened";
    }
    std::int32_t recordIndex = 0;
    try {
        Brisvale::Types::ReadQuestionFile(
            *text,
            {.readFollowup = true,
             .answerButtonCount = static_cast<std::size_t>(quiz::kAnswerButtonCount),
             .leaveOutUnanswerable = false},
            questions, records, recordIndex);
    } catch (const Brisvale::Types::QuestionFileError& failure) {
        return failure.what();
    }
    if (questions.empty()) {
        return std::string(Brisvale::Types::kNoQuestionsError);
    }
    return {};
}

}  // namespace

QuestionCheck CheckQuestionFile(const std::filesystem::path& file) {
    std::vector<Question> questions;
    std::vector<XmlNode> records;
    std::string error;
    std::vector<std::string> warnings;
    {
        const LogCapture log;
        error = ReadQuestions(file, questions, records);
        warnings = log.Texts(LogLevel::Warning);
    }

    nlohmann::ordered_json report = {{"file", file.string()}, {"loads", error.empty()}};
    QuestionCheck check;
    bool anyError = false;
    if (error.empty()) {
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        nlohmann::ordered_json problems = nlohmann::ordered_json::array();
        for (std::size_t i = 0; i < questions.size(); ++i) {
            list.push_back(QuestionJson(questions[i], records[i]));
            for (const QuestionProblem& problem : Brisvale::Types::CheckQuestion(
                     questions[i], records[i],
                     static_cast<std::size_t>(quiz::kAnswerButtonCount))) {
                const bool isError = problem.level == Brisvale::Types::QuestionProblemLevel::Error;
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
    report["warnings"] = warnings;

    check.exitCode = error.empty() && !anyError ? 0 : 1;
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
