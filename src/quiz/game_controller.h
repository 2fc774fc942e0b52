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
// A scene hands over its parts with Attach before the scene starts. Parts held by pointer are
// optional: a missing part switches its feature off. Animations are played by clip on their
// element's Animation, which is added when missing. The scene's event system gives keyboard and
// gamepad players the focus. The question-file download uses the engine's cny::HttpClient
// service; without one it fails as a download error. The interstitial comes from the
// cny::AdsProvider service, when there is one.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ads.h"
#include "platform/component.h"
#include "platform/sequence.h"
#include "platform/xml.h"
#include "quiz/quiz_types.h"

namespace cny {
class AnimationClip;
class AudioClip;
class AudioSource;
class GameObject;
namespace widgets {
class EventSystem;
class Image;
class Label;
class RectTransform;
}  // namespace widgets
}  // namespace cny

namespace Brisvale {

// The question panel. Its own Button opens the full-size picture; its Animation plays
// `animationQuestion`, whose default clip's length times the question's entry.
struct QuestionPanel {
    cny::GameObject* panel = nullptr;
    cny::widgets::Label* text = nullptr;
    // Shown after an answer, when the question has a follow-up.
    cny::GameObject* followup = nullptr;
    cny::widgets::Label* followupText = nullptr;
    // Bind to SkipQuestion.
    cny::GameObject* buttonContinue = nullptr;
    cny::GameObject* buttonShare = nullptr;
    // The question's picture, stretched over its parent so the close-up offsets enlarge it.
    cny::GameObject* imageObject = nullptr;
    cny::GameObject* videoObject = nullptr;
    // How the last answer went, and whose turn it is with several players.
    cny::widgets::Label* answerResult = nullptr;
    cny::widgets::Label* turnText = nullptr;
};

// Bind answer button i to ChooseAnswer(i).
struct AnswerButton {
    std::reference_wrapper<cny::GameObject> button;
    cny::widgets::Label* text = nullptr;
};

// The bonus display; an Animation with a default clip on it plays as the bonus is earned.
struct BonusDisplay {
    cny::GameObject* bonus = nullptr;
    cny::widgets::Label* text = nullptr;
};

// The question timer: a filled ring and the seconds left; an Animation with a default clip on the
// icon plays when time is up.
struct QuestionTimer {
    cny::GameObject* icon = nullptr;
    cny::widgets::Image* timerBar = nullptr;
    cny::widgets::Label* timerText = nullptr;
};

// A strip of numbered tabs, one per question of the limit, made from the visible template tab
// (an Image with a Label child), and the counter label. With a GridLayoutGroup whose cell width is
// one tab the strip slides so the current tab is centred; with any other layout it stays put.
struct ProgressStrip {
    cny::GameObject* strip = nullptr;
    cny::GameObject* progressTabObject = nullptr;
    cny::widgets::Label* progressTextObject = nullptr;
};

// The start screen, with its start button calling StartGame and optionally a slider bound to
// SetNumberOfPlayers with this label on its handle.
struct StartScreen {
    cny::GameObject* screen = nullptr;
    cny::widgets::Label* numberOfPlayers = nullptr;
};

// One row per player slot of a victory screen's ranking.
struct RankingRow {
    std::reference_wrapper<cny::GameObject> row;
    cny::widgets::Label* name = nullptr;
    cny::widgets::Label* score = nullptr;
    cny::widgets::Label* rightAnswers = nullptr;
    cny::GameObject* winnerIcon = nullptr;
};

// The game-over or victory screen; its buttons bind to Restart and MainMenu. A victory screen may
// add the ranking, the sentence naming the winner and the count of right answers.
struct EndScreen {
    cny::GameObject* screen = nullptr;
    cny::widgets::Label* title = nullptr;
    cny::widgets::Label* score = nullptr;
    cny::widgets::Label* highScore = nullptr;
    std::vector<RankingRow> ranking{};
    cny::widgets::Label* result = nullptr;
    cny::widgets::Label* progress = nullptr;
};

struct LargerImage {
    cny::GameObject* screen = nullptr;
    cny::GameObject* image = nullptr;
    cny::GameObject* video = nullptr;
};

// Every failure to get questions ends here, with the reason for the player appended to `text`;
// it offers a way back to the menu.
struct LoadErrorCard {
    cny::GameObject* screen = nullptr;
    cny::widgets::Label* text = nullptr;
};

class BVLGameController final : public cny::Component {
public:
    struct Parts {
        // --- settings
        std::vector<Types::Player> players;
        bool playInTurns = true;
        float lives = 3.0f;
        std::int32_t numberOfPlayers = 4;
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
        std::string mainMenuLevelName = "CS_StartMenu";
        // The quiz interstitial's ad-unit identifier.
        std::string interstitialAdUnitId;
        // The players strip slides to centre the current player's entry; off, it centres the
        // entries of everyone playing and stays, for a strip that shows them all at once.
        bool slidePlayersStrip = true;

        // --- clips and sounds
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
        cny::AudioSource* soundSource = nullptr;

        // --- the scene's parts
        QuestionPanel questionObject;
        std::vector<AnswerButton> answerObjects;
        BonusDisplay bonusObject;
        QuestionTimer timerIcon;
        // Child i is player slot i's entry in the players strip.
        cny::widgets::RectTransform* playersObject = nullptr;
        ProgressStrip progressObject;
        StartScreen startCanvas;
        EndScreen gameOverCanvas;
        EndScreen victoryCanvas;
        LargerImage largerImageCanvas;
        LoadErrorCard xmlLoadErrorCanvas;
        // Shown while the question file downloads, with a way back (leaving the scene drops, and
        // so cancels, the download).
        cny::GameObject* xmlLoadingCanvas = nullptr;
    };

    // Before the scene starts.
    void Attach(Parts parts);

    // Another victory screen and sound from now on (a wheel's final one).
    void SetVictory(EndScreen victoryCanvas, std::shared_ptr<const cny::AudioClip> soundVictory);

    // --- what the scene and its players see of the game
    const std::vector<Types::Player>& Players() const { return parts_.players; }
    std::int32_t NumberOfPlayers() const { return parts_.numberOfPlayers; }
    std::int32_t CurrentPlayer() const { return currentPlayer_; }
    const std::vector<Types::Question>& Questions() const { return parts_.questions; }
    // The position of the question asked last in Questions(); -1 before the first.
    std::int32_t CurrentQuestionIndex() const { return currentQuestion_; }
    bool AskingQuestion() const { return askingQuestion_; }
    bool TimerRunning() const { return timerRunning_; }
    float TimeLeft() const { return timeLeft_; }
    float Bonus() const { return bonus_; }
    float HighScore() const { return highScore_; }
    bool IsGameOver() const { return isGameOver_; }
    bool KeyboardControls() const { return keyboardControls_; }
    // Right answers in this game, and those counted on the progress strip.
    std::int32_t QuestionNumber() const { return questionNumber_; }
    std::int32_t CorrectAnswers() const { return correctAnswers_; }
    // Right answers in the current bonus level, and questions counted against the limit.
    std::int32_t QuestionCount() const { return questionCount_; }
    std::int32_t QuestionLimitCount() const { return questionLimitCount_; }
    // The width of one life on the lives bars, and of one tab of the progress strip.
    float LivesBarWidth() const { return livesBarWidth_; }
    float ProgressTabSize() const { return progressTabSize_; }
    // The settings as the game runs with them (the number of players and the questions per
    // bonus level follow the players chosen; the question limit is clamped to the questions).
    const Parts& Settings() const { return parts_; }
    const EndScreen& VictoryCanvas() const { return parts_.victoryCanvas; }
    const std::shared_ptr<const cny::AudioClip>& SoundVictory() const {
        return parts_.soundVictory;
    }

    // Questions fetched from a web address; kept for the whole app run, across scenes.
    static const std::vector<Types::Question>& QuestionsFromWeb() { return questionsFromWeb; }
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
    void ShowDownloadError(const std::string& error);
    // Shows the error card with `message` for the player; nothing more happens in this game.
    void ShowLoadFailure(const std::string& message);
    void BuildProgressTabs();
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
    void ShowRanking(const EndScreen& screen);

    Parts parts_;
    std::int32_t currentPlayer_ = 0;
    float livesBarWidth_ = 128.0f;
    std::int32_t defaultQuestionsPerGroup_ = 0;
    std::int32_t currentQuestion_ = -1;
    bool askingQuestion_ = false;
    std::int32_t questionCount_ = 0;   // correct answers in the current bonus level
    std::int32_t questionNumber_ = 0;  // correct answers in this game
    float progressTabSize_ = 0.0f;
    std::int32_t questionLimitCount_ = 0;
    // The progress strip's tab template, once its copies are made.
    cny::GameObject* progressTabObject_ = nullptr;
    std::int32_t correctAnswers_ = 0;
    std::int32_t mistakeCount_ = 0;
    float timeLeft_ = 10.0f;
    bool timerRunning_ = false;
    float bonus_ = 0.0f;
    float highScore_ = 0.0f;
    bool isGameOver_ = false;
    bool keyboardControls_ = false;
    std::vector<cny::XmlNode> xmlRecords_;
    std::shared_ptr<cny::InterstitialAd> interstitial_;
    cny::AdRequest request_;
    cny::widgets::EventSystem* eventSystem_ = nullptr;
    // The tab copies, tab k at position k - 1.
    std::vector<cny::GameObject*> progressTabs_;
    // A single-player question has ended and waits for the continue button.
    bool awaitingContinue_ = false;
    static std::vector<Types::Question> questionsFromWeb;
};

}  // namespace Brisvale
