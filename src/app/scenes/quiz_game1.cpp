// "CS_Game1": one player answers the New Year songs with three lives.
#include "app/scenes/quiz_scene_parts.h"
#include "app/scenes/quiz_scenes.h"
#include "common/texts.h"
#include "quiz/game_controller.h"

namespace cny::app {

void BuildQuizGame1(Engine& engine) {
    const quiz::QuizSceneObjects scene =
        quiz::BuildQuizScene(engine, {.sceneName = kQuizGame1Scene,
                                      .title = Text(engine, TextKey::Quiz1StartTitle),
                                      .subtitle = Text(engine, TextKey::Quiz1StartSubtitle),
                                      .rules = Text(engine, TextKey::Quiz1Rules),
                                      .playerSlots = 1});
    Brisvale::BVLGameController& controller = *scene.controller;
    // Five bonus levels of three correct answers: 4500 points at most, 3800 to unlock the next
    // games.
    controller.questionsPerGroup = 3;
    controller.questions = LoadQuizQuestions("cny_songs.xml");
    quiz::StartGameOnPress(scene);
}

}  // namespace cny::app
