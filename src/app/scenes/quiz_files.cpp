/*
 * Finds the quiz's question files in the data folder and returns them as raw text or as parsed
 * questions. A failure is logged and becomes an empty result, so callers need no error path but
 * cannot tell a failed file from an empty one.
 */
#include "app/scenes/quiz_scenes.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/resources.h"

namespace cny::app {

// `fileName` includes its extension: "cny_songs.xml" becomes quiz/cny_songs.xml under the data
// path.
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
    // ReadQuizFile has already logged an unreadable file; stopping here avoids a second,
    // misleading parse error.
    if (text.empty()) {
        return {};
    }
    cny::Result<Brisvale::Types::QuestionFile> file = Brisvale::Types::ReadQuestionFile(
        text,
        {.readFollowup = true, .answerButtonCount = std::nullopt, .leaveOutUnanswerable = true});
    if (!file) {
        Log::Error("The question file {0} cannot be read: {1}", QuizFilePath(fileName).string(),
                   file.error());
        return {};
    }
    return std::move(file->questions);
}

}  // namespace cny::app
