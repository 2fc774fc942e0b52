/*
 * Builds a small quiz scene in code and gives tests the means to play and inspect it. SetUp
 * creates an engine with fake audio, ads and HTTP services; Build then creates the scene objects,
 * copies the test's settings, fills in pointers to those objects and attaches the result to the
 * controller. Tests act by invoking the buttons' onClick, which calls the controller, and then
 * read labels, visibility and the recorded sounds. The raw pointers in the fixture own nothing:
 * engine and services are replaced by NewAppRun, scene objects by Build.
 */
#pragma once
// A quiz scene on the headless engine, with the parts a test asks for: the controller on an
// object tagged "GameController" with an audio source, answer buttons, the question panel, the
// timer, the players strip, the progress strip, the bonus display, the start, end, picture and
// download-error screens, an event system, a recording audio device, an ads stand-in and a fake
// HTTP client. The controller's settings are set in `settings` before Build, which hands them over
// with the scene's parts.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/language.h"
#include "platform/ads.h"
#include "platform/audio.h"
#include "platform/backend/headless/headless_runner.h"
#include "platform/backend/headless/recording_audio_device.h"
#include "platform/backend/stand_in/stand_in_ads.h"
#include "platform/engine.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/widgets/button.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/event_system.h"
#include "platform/widgets/grid_layout_group.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "platform/widgets/rect_transform.h"
#include "quiz/game_controller.h"
#include "support/temp_folder.h"

namespace quiz_testing {

using Brisvale::BVLGameController;
using Brisvale::Types::Answer;
using Brisvale::Types::Question;
using cny::GameObject;

// Answers as the fake server or a test gives them: text, then the error ("" for success).
class FakeHttpClient final : public cny::HttpClient {
public:
    struct Reply {
        std::string text;
        std::string error;
        bool done = true;  // false: the request stays pending until Finish()
    };

    // Each request takes its own copy of the reply as it is at this moment, so set the reply
    // before the code under test asks. The caller owns the request.
    std::unique_ptr<cny::HttpRequest> Get(const std::string& url) override {
        urls.push_back(url);
        auto request = std::make_unique<Request>();
        request->reply = reply;
        // A plain pointer to the newest request, so Finish can reach it after ownership has passed
        // to the caller. A second Get replaces it.
        pending_ = request.get();
        return request;
    }

    // Completes the newest request and does nothing if there has been none. The caller must still
    // hold that request.
    void Finish() {
        if (pending_ != nullptr) {
            pending_->reply.done = true;
        }
    }

    Reply reply;
    // Addresses in the order they were requested, one entry for each Get.
    std::vector<std::string> urls;

private:
    // Answers straight from its own reply, so when Finish sets done, the next call to Done sees
    // it.
    struct Request final : cny::HttpRequest {
        Reply reply;
        bool Done() const override { return reply.done; }
        const std::string& Text() const override { return reply.text; }
        const std::string& Error() const override { return reply.error; }
    };
    Request* pending_ = nullptr;
};

// Chooses what Build puts in the scene. Tests name just the fields they change, as in
// Build({.playerSlots = 2}).
struct QuizSceneParts {
    // How many Player entries the controller receives, and how many ranking rows are made. How
    // many people play is a separate setting, numberOfPlayers.
    int playerSlots = 1;
    int answerButtons = 4;
    bool timer = true;
    bool playersStrip = true;
    // Has an effect only together with playersStrip, because the bars are created inside the
    // strip's entries.
    bool livesBars = true;
    bool progress = false;
    bool bonusDisplay = true;
    bool startCanvas = false;
    // Adds one row per player slot, a result label and a progress label to the victory screen.
    bool ranking = false;
    bool victoryHighScore = true;
    bool gameOverScore = true;
};

// The texts derive from the question's own: "Q" gets answers "Q/0", "Q/1" and so on, and the
// follow-up "about Q", so a label shows where its text came from. A value of correct outside the
// answers, such as -1, leaves the question with no right one.
inline Question MakeQuestion(std::string text, float bonus, int answers = 4, int correct = 0,
                             float time = 10.0f) {
    Question question;
    // The parameter is moved from here, so the lines below read question.question instead.
    question.question = std::move(text);
    question.bonus = bonus;
    question.time = time;
    for (int i = 0; i < answers; ++i) {
        question.answers.push_back({question.question + "/" + std::to_string(i), i == correct});
    }
    question.followup = "about " + question.question;
    return question;
}

// Questions "Q0", "Q1", ... with the given bonuses.
inline std::vector<Question> Questions(const std::vector<float>& bonuses) {
    std::vector<Question> list;
    for (std::size_t i = 0; i < bonuses.size(); ++i) {
        // Names follow the place in the given list: {300, 100} makes Q0 worth 300 and Q1 worth
        // 100. They stay recognisable after the controller reorders them.
        list.push_back(MakeQuestion("Q" + std::to_string(i), bonuses[i]));
    }
    return list;
}

// The name given here is what TimesPlayed compares with, for example "victory".
inline std::shared_ptr<const cny::AudioClip> Sound(const std::string& name) {
    return std::make_shared<cny::AudioClip>(name, name + ".wav");
}

// Scene-building steps for quiz parts: a UI element, a label on one, a button with a caption
// label, and an end screen with its title and score texts.
inline GameObject& AddPanel(cny::Engine& e, const std::string& name, GameObject* parent) {
    GameObject& object = e.CreateObject(name, parent);
    // Guarantees the component, so later code can fetch the RectTransform and use it without a
    // null check.
    cny::widgets::EnsureRectTransform(object);
    return object;
}
inline cny::widgets::Label& AddLabel(cny::Engine& e, const std::string& name, GameObject& parent) {
    return AddPanel(e, name, &parent).AddComponent<cny::widgets::Label>();
}
inline GameObject& AddButton(cny::Engine& e, const std::string& name, GameObject& parent,
                             std::function<void()> onClick) {
    GameObject& object = AddPanel(e, name, &parent);
    object.AddComponent<cny::widgets::Image>();
    object.AddComponent<cny::widgets::Button>().onClick.AddListener(std::move(onClick));
    // The caption has to be a child called "Text", as ButtonLabel and the tests find it by that
    // name.
    AddLabel(e, "Text", object);
    return object;
}
inline Brisvale::EndScreen AddEndScreen(cny::Engine& e, const std::string& name, GameObject& canvas,
                                        bool score, bool highScore) {
    GameObject& screen = AddPanel(e, name, &canvas);
    // The score and high score pointers stay unset unless asked for below, which is how a scene
    // without those labels is described to the controller.
    Brisvale::EndScreen parts{.screen = &screen, .title = &AddLabel(e, "TextTitle", screen)};
    // Created even when neither label is wanted, because the ranking table is placed under it. It
    // also forms the path "ScoreTexts/TextScore" that tests read.
    GameObject& texts = AddPanel(e, "ScoreTexts", &screen);
    if (score) {
        parts.score = &AddLabel(e, "TextScore", texts);
    }
    if (highScore) {
        parts.highScore = &AddLabel(e, "TextHighScore", texts);
    }
    return parts;
}
// Expects a button made by AddButton; without a "Text" child there would be nothing to
// dereference.
inline cny::widgets::Label* ButtonLabel(const GameObject& button) {
    return button.FindChild("Text")->GetComponent<cny::widgets::Label>();
}

class QuizScene : public ::testing::Test {
protected:
    static constexpr const char* kSceneName = "CS_Game1";

    // Declared before the runner and so destroyed after it, which keeps the data folder in place
    // for as long as the engine exists.
    cny::testing::TempFolder folder;
    std::unique_ptr<cny::HeadlessRunner> runner;
    cny::Engine* engine = nullptr;
    cny::RecordingAudioDevice* audio = nullptr;
    cny::StandInAdsProvider* ads = nullptr;
    FakeHttpClient* http = nullptr;

    // The controller's settings for the next Build.
    BVLGameController::Parts settings;
    BVLGameController* controller = nullptr;
    GameObject* questionPanel = nullptr;
    // Position i holds the button that calls ChooseAnswer(i).
    std::vector<GameObject*> buttons;
    GameObject* timerIcon = nullptr;
    GameObject* playersStrip = nullptr;
    GameObject* progressStrip = nullptr;
    GameObject* bonusDisplay = nullptr;
    GameObject* startCanvas = nullptr;
    GameObject* gameOverCanvas = nullptr;
    GameObject* victoryCanvas = nullptr;
    GameObject* largerImageCanvas = nullptr;
    GameObject* errorCanvas = nullptr;
    GameObject* loadingCanvas = nullptr;
    std::vector<GameObject*> rankingRows;

    void SetUp() override {
        // This state belongs to the app run and outlasts an engine, so it is cleared before and
        // after each test to stop one test from affecting the next.
        BVLGameController::ResetAppRunForTesting();
        cny::Log::SetConsoleEnabled(false);
        NewAppRun();
    }
    void TearDown() override {
        // The engine goes first, so no scene object is left when the run's state is cleared and
        // console logging returns.
        runner.reset();
        BVLGameController::ResetAppRunForTesting();
        cny::Log::SetConsoleEnabled(true);
    }

    // A fresh engine on the same data folder, as when the app starts again (or, without
    // ResetAppRunForTesting, as another scene of the same run).
    void NewAppRun() {
        // Without this, make_unique would build the new engine while the old one still existed,
        // and both would use the same folder.
        runner.reset();
        runner = std::make_unique<cny::HeadlessRunner>(cny::HeadlessOptions{folder.path()});
        engine = &runner->engine();
        // Fixes the language, since tests compare with Chinese texts such as the score's prefix.
        cny::UseLanguage(*engine, cny::Language::TraditionalChinese);
        auto device = std::make_unique<cny::RecordingAudioDevice>();
        // The pointer is taken before the device is moved into the engine's services, which own it
        // from then on. The ads provider and the HTTP client follow the same pattern.
        audio = device.get();
        engine->services().Provide<cny::AudioDevice>(std::move(device));
        auto provider = std::make_unique<cny::StandInAdsProvider>();
        ads = provider.get();
        engine->services().Provide<cny::AdsProvider>(std::move(provider));
        auto client = std::make_unique<FakeHttpClient>();
        http = client.get();
        engine->services().Provide<cny::HttpClient>(std::move(client));
    }

    void Build(const QuizSceneParts& parts = {}) {
        // BuildParts appends to these two lists, so a second Build in the same test would
        // otherwise leave old pointers in front of the new ones.
        buttons.clear();
        rankingRows.clear();
        // The parts are captured by value, so the builder does not depend on the caller's
        // temporary.
        runner->BuildScene(kSceneName, [this, parts](cny::Engine& e) { BuildParts(e, parts); });
    }

    // Runs frames until the controller asks a question (or `frames` pass), pressing Next where
    // a question's follow-up waits for it, as the players would.
    bool RunUntilAsking(int frames = 300) {
        return runner->RunUntil(
            [this] {
                // Next is pressed only while its button is active and no question is open, so a
                // question that is waiting for an answer is not skipped.
                if (GameObject* next = questionPanel->FindChild("ButtonContinue");
                    next != nullptr && next->activeSelf() && !controller->AskingQuestion()) {
                    Continue();
                }
                return controller->AskingQuestion();
            },
            frames);
    }
    // Looks in the controller's own list, whose order may differ from settings.questions after
    // sorting and shuffling. Call it once a question has been asked.
    const Question& Asked() const {
        return controller->Questions().at(controller->CurrentQuestionIndex());
    }
    // The button that shows the asked question's answer at `position` after the shuffle.
    int ButtonOfCorrectAnswer() const {
        const auto& answers = Asked().answers;
        for (std::size_t i = 0; i < answers.size(); ++i) {
            if (answers[i].isCorrect) {
                return static_cast<int>(i);
            }
        }
        // No right answer. AnswerRight passes this on to buttons.at, where -1 becomes a huge index
        // and throws instead of pressing something.
        return -1;
    }
    // Finds the first wrong answer: button 1 if answer 0 is right, otherwise button 0. Gives -1
    // when all answers are right.
    int ButtonOfWrongAnswer() const {
        const auto& answers = Asked().answers;
        for (std::size_t i = 0; i < answers.size(); ++i) {
            if (!answers[i].isCorrect) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
    void AnswerRight() {
        // Invokes the listeners directly, with no pointer or key event, so whether the press
        // counts is up to the controller. A right answer beyond the last button makes at() throw.
        buttons.at(ButtonOfCorrectAnswer())->GetComponent<cny::widgets::Button>()->onClick.Invoke();
    }
    void AnswerWrong() {
        buttons.at(ButtonOfWrongAnswer())->GetComponent<cny::widgets::Button>()->onClick.Invoke();
    }
    // Goes through the button to SkipQuestion without checking that the button is visible, which
    // lets tests press it at the wrong moment too.
    void Continue() {
        questionPanel->FindChild("ButtonContinue")
            ->GetComponent<cny::widgets::Button>()
            ->onClick.Invoke();
    }

    static std::string TextOf(const GameObject* parent, const std::string& path) {
        // An empty path means the parent itself; a path with slashes reaches deeper children.
        const GameObject* object = path.empty() ? parent : parent->FindChild(path);
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
        // function that returns a string. A missing object fails the test and still yields a
        // readable placeholder.
        EXPECT_NE(object, nullptr) << path;
        const auto* label = object ? object->GetComponent<cny::widgets::Label>() : nullptr;
        return label ? label->text() : "<no label>";
    }
    // Takes the parents into account: an active object under a hidden screen does not count as
    // shown.
    static bool Shown(const GameObject* object) { return object->ActiveInHierarchy(); }

    // Counts over the device's whole history. The device is made in NewAppRun and not in Build, so
    // the count can span several scenes.
    int TimesPlayed(const std::string& clip) const {
        int times = 0;
        for (const auto& sound : audio->History()) {
            times += sound.clip == clip ? 1 : 0;
        }
        return times;
    }
    // The interstitial of the scene built last.
    const cny::StandInInterstitial& Interstitial() const { return *ads->Interstitials().back(); }

private:
    void BuildParts(cny::Engine& e, const QuizSceneParts& parts) {
        GameObject& canvas = AddPanel(e, "Canvas", nullptr);
        canvas.AddComponent<cny::widgets::Canvas>();
        e.CreateObject("EventSystem").AddComponent<cny::widgets::EventSystem>();

        GameObject& holder = e.CreateObject("GameController");
        holder.SetTag("GameController");
        // A copy, so settings itself gains no scene pointers and a test can change one field and
        // build again.
        BVLGameController::Parts c = settings;
        c.soundSource = &holder.AddComponent<cny::AudioSource>();
        controller = &holder.AddComponent<BVLGameController>();
        c.interstitialAdUnitId = "ad-unit/quiz";
        c.soundQuestion = Sound("question");
        c.soundCorrect = Sound("correct");
        c.soundWrong = Sound("wrong");
        c.soundTimeUp = Sound("timeup");
        c.soundGameOver = Sound("gameover");
        c.soundVictory = Sound("victory");

        questionPanel = &AddPanel(e, "QuestionPanel", &canvas);
        questionPanel->AddComponent<cny::widgets::Image>();
        // The listener reads the controller member when pressed, not when the scene is built, so
        // it follows the current scene.
        questionPanel->AddComponent<cny::widgets::Button>().onClick.AddListener(
            [this] { controller->ShowLargerImage(); });
        auto& text = AddLabel(e, "Text", *questionPanel);
        auto& followup = AddLabel(e, "Followup", *questionPanel);
        // Starts hidden, so a test that finds it shown knows the controller did it.
        followup.gameObject().SetActive(false);
        auto& answerResult = AddLabel(e, "AnswerResult", *questionPanel);
        auto& turnText = AddLabel(e, "TurnText", *questionPanel);
        GameObject& next =
            AddButton(e, "ButtonContinue", *questionPanel, [this] { controller->SkipQuestion(); });
        GameObject& share = AddButton(e, "ButtonShare", *questionPanel, [] {});
        GameObject& picture = AddPanel(e, "Image", questionPanel);
        // Stretches the picture over the whole panel. Its offsets then measure how far it reaches
        // past the panel's edges, with 0 meaning an exact fit.
        picture.GetComponent<cny::widgets::RectTransform>()->SetAnchors({0, 0}, {1, 1});
        picture.AddComponent<cny::widgets::Image>();
        c.questionObject = {.panel = questionPanel,
                            .text = &text,
                            .followup = &followup.gameObject(),
                            .followupText = &followup,
                            .buttonContinue = &next,
                            .buttonShare = &share,
                            .imageObject = &picture,
                            .videoObject = &AddPanel(e, "Video", questionPanel),
                            .answerResult = &answerResult,
                            .turnText = &turnText};

        for (int i = 0; i < parts.answerButtons; ++i) {
            // The index is captured by value; a reference to the loop variable would dangle by the
            // time the button is pressed.
            GameObject& button = AddButton(e, "Answer" + std::to_string(i), canvas,
                                           [this, i] { controller->ChooseAnswer(i); });
            // Places the buttons in a column, 150 units apart: 0, -150, -300, -450.
            button.GetComponent<cny::widgets::RectTransform>()->SetAnchoredPosition(
                {0.0f, -150.0f * static_cast<float>(i)});
            buttons.push_back(&button);
            c.answerObjects.push_back({button, ButtonLabel(button)});
        }

        if (parts.timer) {
            timerIcon = &AddPanel(e, "TimerIcon", &canvas);
            auto& bar = AddPanel(e, "Bar", timerIcon).AddComponent<cny::widgets::Image>();
            bar.fillMethod = cny::widgets::FillMethod::Radial360;
            c.timerIcon = {timerIcon, &bar, &AddLabel(e, "Text", *timerIcon)};
        }
        if (parts.playersStrip) {
            playersStrip = &AddPanel(e, "PlayersObject", &canvas);
            c.playersObject = playersStrip->GetComponent<cny::widgets::RectTransform>();
        }
        for (int i = 0; i < parts.playerSlots; ++i) {
            Brisvale::Types::Player player;
            player.name = "Player " + std::to_string(i + 1);
            // The red part grows by 0.1 per slot, so the players' colours differ.
            player.color = cny::Color{0.1f * static_cast<float>(i), 0.5f, 1.0f, 1.0f};
            // Without the strip the players still exist, but with no name, score or lives widgets
            // attached.
            if (playersStrip != nullptr) {
                GameObject& entry = AddPanel(e, "Player" + std::to_string(i), playersStrip);
                player.nameText = &AddLabel(e, "Name", entry);
                player.scoreText = &AddLabel(e, "Score", entry);
                if (parts.livesBars) {
                    GameObject& bar = AddPanel(e, "Lives", &entry);
                    // The full width of a lives bar is set here, before the controller receives
                    // it.
                    bar.GetComponent<cny::widgets::RectTransform>()->SetSizeDelta({384.0f, 20.0f});
                    player.livesBar = &bar.AddComponent<cny::widgets::Image>();
                }
            }
            c.players.push_back(player);
        }
        if (parts.progress) {
            progressStrip = &AddPanel(e, "ProgressObject", &canvas);
            progressStrip->AddComponent<cny::widgets::GridLayoutGroup>().SetCellSize(
                {80.0f, 80.0f});
            GameObject& tab = e.CreateFromPrefab(
                "Tab",
                [](GameObject& tab) {
                    cny::widgets::EnsureRectTransform(tab);
                    tab.AddComponent<cny::widgets::Image>();
                    GameObject& text = tab.engine().CreateObject("Text", &tab);
                    cny::widgets::EnsureRectTransform(text);
                    text.AddComponent<cny::widgets::Label>();
                },
                progressStrip);
            c.progressObject = {progressStrip, &tab, &AddLabel(e, "Text", *progressStrip)};
        }
        if (parts.bonusDisplay) {
            bonusDisplay = &AddPanel(e, "Bonus", &canvas);
            // Off the name labels' line, so the players strip follows the turn.
            bonusDisplay->GetComponent<cny::widgets::RectTransform>()->SetAnchoredPosition(
                {300.0f, 800.0f});
            c.bonusObject = {bonusDisplay, &AddLabel(e, "Text", *bonusDisplay)};
        }
        if (parts.startCanvas) {
            startCanvas = &AddPanel(e, "StartCanvas", &canvas);
            // Nested from the inside out: NumberOfPlayers holds HandleSlideArea, which holds
            // Handle, where the label sits.
            GameObject& handle = AddPanel(
                e, "Handle",
                &AddPanel(e, "HandleSlideArea", &AddPanel(e, "NumberOfPlayers", startCanvas)));
            c.startCanvas = {startCanvas, &AddLabel(e, "Text", handle)};
            // Hidden at first, so showing it is left to the controller.
            startCanvas->SetActive(false);
        }
        c.gameOverCanvas = AddEndScreen(e, "GameOverCanvas", canvas, parts.gameOverScore, true);
        gameOverCanvas = c.gameOverCanvas.screen;
        c.victoryCanvas = AddEndScreen(e, "VictoryCanvas", canvas, true, parts.victoryHighScore);
        victoryCanvas = c.victoryCanvas.screen;
        if (parts.ranking) {
            // Relies on AddEndScreen having created "ScoreTexts", so the victory screen must be
            // built before this.
            GameObject& table = AddPanel(e, "Players", victoryCanvas->FindChild("ScoreTexts"));
            for (int i = 0; i < parts.playerSlots; ++i) {
                // The row object carries the name label itself, while the score and the winner
                // icon are its children.
                auto& row = AddLabel(e, "Row" + std::to_string(i), table);
                auto& score = AddLabel(e, "Score", row.gameObject());
                GameObject& winner = AddPanel(e, "WinnerIcon", &row.gameObject());
                rankingRows.push_back(&row.gameObject());
                c.victoryCanvas.ranking.push_back({.row = row.gameObject(),
                                                   .name = &row,
                                                   .score = &score,
                                                   .winnerIcon = &winner});
            }
            c.victoryCanvas.result = &AddLabel(e, "TextResult", *victoryCanvas);
            c.victoryCanvas.progress =
                &AddLabel(e, "TextProgress", *victoryCanvas->FindChild("ScoreTexts"));
        }
        largerImageCanvas = &AddPanel(e, "LargerImage", &canvas);
        GameObject& largerPicture = AddPanel(e, "Image", largerImageCanvas);
        largerPicture.AddComponent<cny::widgets::Image>();
        c.largerImageCanvas = {largerImageCanvas, &largerPicture,
                               &AddPanel(e, "Video", largerImageCanvas)};
        errorCanvas = &AddPanel(e, "XmlLoadError", &canvas);
        auto& errorText = AddLabel(e, "Text", *errorCanvas);
        // The prefix the controller's message is expected to follow; the test of an empty list
        // checks both together.
        errorText.SetText("Error: ");
        c.xmlLoadErrorCanvas = {errorCanvas, &errorText};
        loadingCanvas = &AddPanel(e, "XmlLoading", &canvas);
        c.xmlLoadingCanvas = loadingCanvas;
        // Comes last, when the panels, players and screens are all filled in. The parts are moved
        // from here, so c must not be used afterwards.
        controller->Attach(std::move(c));
    }
};

}  // namespace quiz_testing
