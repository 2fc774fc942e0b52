// "CS_GameVertical": ten questions for one player, mixed from every question file, or taken from
// the configured web address once per app run.
#include "app/scenes/quiz_scene_parts.h"
#include "app/scenes/quiz_scenes.h"
#include "common/texts.h"
#include "quiz/game_controller.h"

namespace cny::app {
namespace {

// Configuration: the web address of a question file that replaces the packaged questions. Empty:
// the packaged files are played. `cnyplay --questions-url` chooses another for one run.
constexpr const char* kQuestionFileAddress = "";

}  // namespace

void BuildQuizVertical(Engine& engine) {
    quiz::QuizSceneObjects scene =
        quiz::BuildQuizScene(engine, {.sceneName = kQuizVerticalScene,
                                      .title = Text(engine, TextKey::Quiz3StartTitle),
                                      .subtitle = Text(engine, TextKey::Quiz3StartSubtitle),
                                      .rules = Text(engine, TextKey::Quiz3Rules),
                                      .playerSlots = 1,
                                      .progressStrip = true});
    Brisvale::BVLGameController::Parts& parts = scene.parts;
    // Two correct answers per bonus level: ten questions climb through all five levels.
    parts.questionsPerGroup = 2;
    parts.questionLimit = 10;
    parts.imageCloseupZoom = 120;
    const auto* address = engine.services().Get<QuestionFileAddress>();
    parts.xmlWebAddress = address != nullptr ? address->url : kQuestionFileAddress;
    for (const QuizCategory& category : kQuizCategories) {
        for (auto& question : LoadQuizQuestions(category.file)) {
            parts.questions.push_back(std::move(question));
        }
    }
    quiz::StartGameOnPress(scene);
    scene.controller->Attach(std::move(parts));
}

}  // namespace cny::app
