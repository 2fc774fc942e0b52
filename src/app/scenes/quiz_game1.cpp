// "CS_Game1": one player answers the New Year songs with three lives.
#include "app/scenes/quiz_scene_parts.h"
#include "app/scenes/quiz_scenes.h"
#include "quiz/game_controller.h"

namespace cny::app {

void BuildQuizGame1(Engine& engine) {
    const quiz::QuizSceneObjects scene = quiz::BuildQuizScene(
        engine, {.sceneName = kQuizGame1Scene,
                 .title = "新春問答",
                 .subtitle = "新年歌曲",
                 .rules = "答對得獎分，答錯一次獎分減半，錯兩次或超時便失去一條命。"
                          "每級答對三題升級，獎分越來越高。三條命用完，遊戲結束。",
                 .playerSlots = 1});
    Brisvale::BVLGameController& controller = *scene.controller;
    // Five bonus levels of three correct answers: 4500 points at most, 3800 to unlock the next
    // games.
    controller.questionsPerGroup = 3;
    controller.questions = LoadQuizQuestions("cny_songs.xml");
    quiz::StartGameOnPress(scene);
}

}  // namespace cny::app
