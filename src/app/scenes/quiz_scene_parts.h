#pragma once
// The screens the quiz scenes share, on the 1080 x 1920 portrait canvas: the game screen (top
// bar, players or progress strip, question panel with timer and bonus, answer buttons, follow-up
// and continue), the start screen, the end screens, the full-size picture, the download error,
// the pause overlay, the music object, the banner and the back key. Each scene adds what is its
// own and sets the controller's settings.
#include <string>

#include <glm/glm.hpp>

#include "platform/color.h"
#include "quiz/game_controller.h"

namespace cny {
class Engine;
class GameObject;
namespace widgets {
class Button;
class Slider;
}  // namespace widgets
}  // namespace cny

namespace cny::app::quiz {

// Every quiz scene has this many answer buttons; answers after them are never shown.
inline constexpr int kAnswerButtonCount = 4;

struct QuizSceneLayout {
    std::string sceneName;  // for the best score on the start screen
    std::string title;      // in the top bar and on the start screen
    std::string subtitle;   // under the start screen's title
    std::string rules;      // how the game is played, on the start screen
    int playerSlots = 1;
    // A strip of numbered tabs, one per question of the question limit, instead of the players
    // strip's lives bars.
    bool progressStrip = false;
    // A slider on the start screen that chooses 1 to playerSlots players.
    bool playerSlider = false;
    // The victory screen ranks the players.
    bool ranking = false;
};

struct QuizSceneObjects {
    GameObject* canvas = nullptr;
    Brisvale::BVLGameController* controller = nullptr;
    GameObject* startCanvas = nullptr;
    widgets::Button* startButton = nullptr;
    GameObject* victoryCanvas = nullptr;
    // The controller's parts, its settings still to be made the scene's own; handed over with
    // Attach once they are.
    Brisvale::BVLGameController::Parts parts;
};

// Builds every shared part; the controller starts with the scene, waiting on the start screen.
QuizSceneObjects BuildQuizScene(Engine& engine, const QuizSceneLayout& layout);

// The start button hides the start screen and starts the controller's game.
void StartGameOnPress(const QuizSceneObjects& scene);

// --- building steps the scenes share

// A rounded gold button with a caption, which plays the click sound when pressed.
widgets::Button& CaptionButton(Engine& engine, GameObject& parent, std::string name,
                               std::string caption, glm::vec2 size);
// A restart and a main-menu button side by side, `top` below the screen's top.
void EndButtons(Engine& engine, GameObject& screen, float top);
// A victory screen with the score, the high score and the players' ranking (a row per slot),
// without buttons; hidden by the controller when it is the controller's own.
Brisvale::EndScreen RankingVictoryScreen(Engine& engine, GameObject& canvas, std::string name,
                                         int rows);

}  // namespace cny::app::quiz
