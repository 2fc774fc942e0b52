#pragma once
// The component that runs one quiz scene: players and turns, the question list (authored, handed
// over by the category wheel, or downloaded once per app run), bonus levels, the question timer,
// answers, lives, scores, the end screens and the scene's high score.
//
// Its work is split over units by concern: game_controller_setup.cpp (scene start, players, the
// start sequence, the question file, the frame step, scene changes), question_presentation.cpp
// (asking, resetting, pictures, continue), answering.cpp (answers, timer, score label) and
// game_end.cpp (game over, victory, high score).
//
// What a scene gives it. Most parts are found by name and are optional; a missing part switches
// its feature off:
//   - an object tagged "GameController" with an AudioSource (the default `soundSourceTag`);
//   - an EventSystem somewhere in the scene (focus for keyboard and gamepad players);
//   - "TimerIcon" (active) with children "Bar" (Image, filled) and "Text" (Label); an Animation
//     with a default clip on "TimerIcon" plays when time is up;
//   - "PlayersObject" (RectTransform): child i is player slot i's entry in the players strip;
//   - "ProgressObject" (RectTransform; with a GridLayoutGroup whose cell width is one tab it slides
//     so the current tab is centred, with any other layout it stays put) with a
//     template child "Tab" (an Image, with a child Label "Text") and a counter label "Text";
//   - `questionObject`: the question panel, with a Button of its own (opens the full-size
//     picture, bind it to ShowLargerImage) and children "Text" (Label), "Followup" (a Label,
//     hidden at first), "ButtonContinue" (bind to SkipQuestion), "ButtonShare", "Image" (directly
//     or in a "PictureFrame" that clips it; an Image with a RectTransform stretched over its
//     parent, so the close-up offsets enlarge it) and "Video", and optionally the labels
//     "AnswerResult" (how the last answer went) and "TurnText" (whose turn it is, with several
//     players); an Animation whose default clip's length times `animationQuestion`;
//   - `answerObjects`: buttons (Button) with a child Label "Text"; bind button i to
//     ChooseAnswer(i);
//   - `bonusObject` with a child Label "Text", and optionally an Animation with a default clip;
//   - `startCanvas` with its start button calling StartGame and optionally a slider bound to
//     SetNumberOfPlayers, whose handle label is "NumberOfPlayers/HandleSlideArea/Handle/Text";
//   - `gameOverCanvas` and `victoryCanvas` with "TextTitle", "ScoreTexts/TextScore",
//     "ScoreTexts/TextHighScore"; the victory screen may add "ScoreTexts/Players" (one row per
//     player slot: a Label, a first child with a Label and a child "WinnerIcon"), "TextResult"
//     and "ScoreTexts/TextProgress"; their buttons bind to Restart and MainMenu;
//   - `largerImageCanvas` with children "Image" and "Video"; `xmlLoadErrorCanvas` with a Label
//     "Text" and a way back to the menu (every failure to get questions ends there, with the
//     reason for the player appended to that label); `xmlLoadingCanvas`, shown while the question
//     file downloads, with a way back (leaving the scene drops, and so cancels, the download).
// Animations are played by clip on their element's Animation, which is added when missing.
// By-name operations: "StartGame", "SetQuestions" (a std::vector<Types::Question>),
// "SetNumberOfPlayers" (float), "ChooseAnswer" (std::int32_t), "SkipQuestion",
// "ShowLargerImage", "Restart", "MainMenu".
// The question-file download uses the engine's cny::HttpClient service; without one it fails as
// a download error. The interstitial comes from the cny::AdsProvider service, when there is one.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ads.h"
#include "platform/component.h"
#include "platform/sequence.h"
#include "platform/xml.h"
#include "quiz/quiz_part_names.h"
#include "quiz/quiz_types.h"

namespace cny {
class AnimationClip;
class AudioClip;
class GameObject;
namespace widgets {
class EventSystem;
class Image;
class Label;
class RectTransform;
}  // namespace widgets
}  // namespace cny

namespace Brisvale {

class BVLGameController final : public cny::Component {
public:
    BVLGameController();

    // --- authored settings
    std::vector<Types::Player> players;
    bool playInTurns = true;
    float lives = 3.0f;
    std::int32_t numberOfPlayers = 4;
    cny::GameObject* questionObject = nullptr;
    std::vector<cny::GameObject*> answerObjects;
    bool randomizeAnswers = true;
    std::vector<Types::Question> questions;
    std::int32_t firstQuestion = 1;  // 1-based, at least 1
    bool randomizeQuestions = true;
    bool sortQuestions = true;
    std::int32_t questionsPerGroup = 2;  // per player
    std::int32_t questionLimit = 0;      // 0: no limit
    std::int32_t maximumMistakes = 2;
    float bonusLoss = 0.5f;
    float imageCloseupZoom = 0.0f;  // 0: no close-up
    std::string xmlWebAddress;      // empty: no download
    cny::GameObject* xmlLoadErrorCanvas = nullptr;
    // Shown while the question file downloads.
    cny::GameObject* xmlLoadingCanvas = nullptr;
    cny::GameObject* bonusObject = nullptr;
    cny::GameObject* startCanvas = nullptr;
    cny::GameObject* gameOverCanvas = nullptr;
    cny::GameObject* victoryCanvas = nullptr;
    cny::GameObject* largerImageCanvas = nullptr;
    std::string mainMenuLevelName = "CS_StartMenu";
    std::shared_ptr<const cny::AnimationClip> animationShow;
    std::shared_ptr<const cny::AnimationClip> animationHide;
    std::shared_ptr<const cny::AnimationClip> animationCorrect;
    std::shared_ptr<const cny::AnimationClip> animationWrong;
    std::shared_ptr<const cny::AnimationClip> animationQuestion;
    std::shared_ptr<const cny::AudioClip> soundQuestion;
    std::shared_ptr<const cny::AudioClip> soundCorrect;
    std::shared_ptr<const cny::AudioClip> soundWrong;
    std::shared_ptr<const cny::AudioClip> soundTimeUp;
    std::shared_ptr<const cny::AudioClip> soundGameOver;
    std::shared_ptr<const cny::AudioClip> soundVictory;
    std::string soundSourceTag = part_names::kGameControllerTag;
    // Configuration: the quiz interstitial's ad-unit identifier.
    std::string interstitialAdUnitId;

    // --- run-time state
    std::int32_t currentPlayer = 0;
    float livesBarWidth = 128.0f;
    cny::widgets::RectTransform* playersObject = nullptr;
    // Authored: the players strip slides to centre the current player's entry; off, it centres
    // the entries of everyone playing and stays, for a strip that shows them all at once.
    bool slidePlayersStrip = true;
    cny::GameObject* imageObject = nullptr;
    cny::GameObject* videoObject = nullptr;
    std::int32_t defaultQuestionsPerGroup = 0;
    std::int32_t currentQuestion = -1;
    bool askingQuestion = false;
    std::int32_t questionCount = 0;   // correct answers in the current bonus level
    std::int32_t questionNumber = 0;  // correct answers in this game
    cny::GameObject* progressObject = nullptr;
    cny::GameObject* progressTabObject = nullptr;
    cny::GameObject* progressTextObject = nullptr;
    float progressTabSize = 0.0f;
    std::int32_t questionLimitCount = 0;
    std::int32_t correctAnswers = 0;
    std::int32_t mistakeCount = 0;
    float timeLeft = 10.0f;
    bool timerRunning = false;
    float bonus = 0.0f;
    float highScore = 0.0f;
    cny::GameObject* timerIcon = nullptr;
    cny::widgets::Image* timerBar = nullptr;
    cny::widgets::Label* timerText = nullptr;
    cny::GameObject* soundSource = nullptr;
    bool isGameOver = false;
    bool keyboardControls = false;
    std::vector<cny::XmlNode> xmlRecords;
    std::shared_ptr<cny::InterstitialAd> interstitial;
    cny::AdRequest request;
    // Questions fetched from a web address; kept for the whole app run, across scenes.
    static std::vector<Types::Question> questionsFromWeb;
    // Tests run many app runs in one process; this starts a fresh one.
    static void ResetAppRunForTesting();

    // --- set-up and start (game_controller_setup.cpp)
    void SetNumberOfPlayers(float setValue);
    void UpdatePlayers();
    // Starts the start sequence.
    void StartGame();
    void SetQuestions(std::vector<Types::Question> setValue);
    void SetQuestionList();
    std::vector<Types::Question>& ShuffleQuestions(std::vector<Types::Question>& list);
    // Reads a question file's text (the document itself) into `questions` and gives their number;
    // fails as Types::ReadQuestionFile does, leaving the questions as they were.
    cny::Result<std::size_t> LoadXml(std::string_view xmlPath);
    void Restart();
    void MainMenu();

    // --- question presentation (question_presentation.cpp)
    cny::Sequence AskQuestion();
    std::vector<Types::Answer>& ShuffleAnswers(std::vector<Types::Answer>& answers);
    cny::Sequence ResetQuestion(float delay);
    cny::Sequence RevealImage(float revealTime);
    void ShowLargerImage();
    void SkipQuestion();

    // --- answering (answering.cpp)
    void ChooseAnswer(std::int32_t answerIndex);
    void ShowResult();
    void UpdateTime();
    void UpdateScore();

    // --- end of the game (game_end.cpp)
    cny::Sequence GameOver(float delay);
    cny::Sequence Victory(float delay);

protected:
    void Start() override;
    void Update() override;

private:
    // setup
    cny::Sequence RunStartSequence();
    cny::Sequence DownloadQuestions();
    void ShowDownloadError(const std::string& error);
    // Shows the error card with `message` for the player; nothing more happens in this game.
    void ShowLoadFailure(const std::string& message);
    void BuildProgressTabs();
    void FindSceneParts();
    void ClearQuestionPanel();
    void CreateInterstitial();
    void StepProgressStrip(float frameTime);
    void StepCurrentPlayer(float frameTime);
    void StepInputMode();

    // shared helpers
    void ShowLivesBar(const Types::Player& player, bool shown);
    // The current player loses a life; lives never go below 0.
    void LoseLife();
    // After a miss or a time-out the right answers play `animationCorrect`, plainly marked.
    void MarkRightAnswers();
    Types::Question* CurrentQuestion();
    Types::Player* CurrentPlayerSlot();
    void PlayClip(cny::GameObject& target, const std::shared_ptr<const cny::AnimationClip>& clip,
                  bool queued = false);
    void PlaySound(const std::shared_ptr<const cny::AudioClip>& sound);
    void ShowInterstitialOrReload(bool showWhenLoaded);
    void Focus(cny::GameObject* control);
    void SetBonusLabel();
    void ColourProgressTab(const cny::Color& colour);
    std::string HighScoreKey() const;

    // presentation
    void ShowQuestion(Types::Question& question);
    void ShowPicture(const Types::Question& question);
    void ShowAnswers(const Types::Question& question);
    void PlayBonusAnimation(float speed);
    // `gameEnded`: the list ran out on this pass, so the limit ends nothing more.
    void CountQuestionAgainstLimit(bool gameEnded);

    // end
    // The best shown score among the players in the game: the winner's, with several players.
    float BestScore() const;
    void UpdateHighScore();
    void ShowRanking(cny::GameObject& table, cny::GameObject& screen);

    cny::widgets::EventSystem* eventSystem_ = nullptr;
    // The tab copies, tab k at position k - 1.
    std::vector<cny::GameObject*> progressTabs_;
    // A single-player question has ended and waits for the continue button.
    bool awaitingContinue_ = false;
};

}  // namespace Brisvale
