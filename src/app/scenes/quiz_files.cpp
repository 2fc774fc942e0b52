#include "app/scenes/quiz_scenes.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/resources.h"

namespace cny::app {

std::filesystem::path QuizFilePath(std::string_view fileName) {
    return Resources::ApplicationDataPath() / "quiz" / fileName;
}

std::string ReadQuizFile(std::string_view fileName) {
    const std::filesystem::path file = QuizFilePath(fileName);
    std::optional<std::string> text = ReadTextFile(file);
    if (!text) {
        Log::Error("The question file {0} cannot be read.", file.string());
        return {};
    }
    return std::move(*text);
}

std::vector<Brisvale::Types::Question> LoadQuizQuestions(std::string_view fileName) {
    const std::string text = ReadQuizFile(fileName);
    std::vector<Brisvale::Types::Question> questions;
    if (text.empty()) {
        return questions;
    }
    std::vector<XmlNode> records;
    std::int32_t recordIndex = 0;
    try {
        Brisvale::Types::ReadQuestionFile(
            text,
            {.readFollowup = true, .answerButtonCount = std::nullopt, .leaveOutUnanswerable = true},
            questions, records, recordIndex);
    } catch (const Brisvale::Types::QuestionFileError& failure) {
        Log::Error("The question file {0} cannot be read: {1}", QuizFilePath(fileName).string(),
                   failure.what());
        return {};
    }
    return questions;
}

}  // namespace cny::app
