// "CS_Game1": one player answers the New Year songs with three lives.
#include "app/scenes/quiz_scene_parts.h"
#include "app/scenes/quiz_scenes.h"
#include "common/texts.h"
#include "quiz/game_controller.h"

namespace cny::app {

void BuildQuizGame1(Engine& engine) {
    quiz::QuizSceneObjects scene =
        quiz::BuildQuizScene(engine, {.sceneName = kQuizGame1Scene,
                                      .title = Text(engine, TextKey::Quiz1StartTitle),
                                      .subtitle = Text(engine, TextKey::Quiz1StartSubtitle),
                                      .rules = Text(engine, TextKey::Quiz1Rules),
                                      .playerSlots = 1});
    // Five bonus levels of three correct answers: 4500 points at most, 3800 to unlock the next
    // games.
    scene.parts.questionsPerGroup = 3;
    scene.parts.questions = LoadQuizQuestions("cny_songs.xml");
    quiz::StartGameOnPress(scene);
    scene.controller->Attach(std::move(scene.parts));
}

}  // namespace cny::app
