/*
 * Builds each quiz scene on a headless engine and plays it with simulated pointer, key and gamepad
 * input, then compares labels, layout, sent vibrations and the stored score with what the game
 * controller reports. The fixture builds the scene of the current test parameter, and StartPlaying
 * brings it to the first question whose timer runs. From there the tests ask the controller for
 * the current question and its right answer, tap objects by name and step frames until the state
 * they wait for. Tests needing special content swap the question list while the first question is
 * up, then answer it to reach one drawn from the new list. A second fixture adds the slider for
 * the number of players and runs on the wheel scene alone.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "app/scenes/quiz_scene_parts.h"
#include "app/scenes/quiz_scenes.h"
#include "app/scenes/start_menu.h"
#include "common/haptics.h"
#include "common/language.h"
#include "platform/backend/headless/headless_runner.h"
#include "platform/backend/sdl/input_translator.h"
#include "platform/backend/stand_in/ad_placeholders.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/widgets/button.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/event_system.h"
#include "platform/widgets/graphic.h"
#include "platform/widgets/label.h"
#include "platform/widgets/rect_transform.h"
#include "platform/widgets/selectable.h"
#include "platform/widgets/slider.h"
#include "quiz/game_controller.h"
#include "support/recording_vibration.h"
#include "support/scene_objects.h"
#include "support/temp_folder.h"

namespace cny::app {
namespace {

using Brisvale::BVLGameController;

// One row per scene; the tests take their expectations from it through GetParam. The builder is
// kept beside the name because several tests build the scene again, after a language change or
// after leaving it.
struct SceneCase {
    // Serves three ends: the scene's name in the engine, the start of its high score key in the
    // preferences, and the suffix of the test's name. GoogleTest wants that suffix unique and made
    // of letters, digits or underscores.
    const char* name;
    SceneBuilder build;
    // Categories played on the wheel before the final victory; 0 for a scene without a wheel.
    int wheelCategories;
    // A perfect game reaches the start menu's unlock score.
    bool unlocks;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SceneCase. Without it a failing test would print the struct's raw bytes instead of the scene's
// name.
void PrintTo(const SceneCase& scene, std::ostream* out) {
    *out << scene.name;
}

// The order matters: the suite for several players picks its scene as kScenes[1], so a row put in
// before the second would hand that suite another scene.
const SceneCase kScenes[] = {
    {kQuizGame1Scene, BuildQuizGame1, 0, true},
    {kQuizGame2Scene, BuildQuizGame2, 3, true},
    {kQuizVerticalScene, BuildQuizVertical, 0, false},
};

// A quiz scene on the headless engine, played through the pointer the way a player would.
class QuizSceneTest : public ::testing::TestWithParam<SceneCase> {
protected:
    // Language, adverts and screen size are set before the scene is built, so that the build and
    // its first two frames already work with them.
    void SetUp() override {
        // Called on the class, with no controller at hand, here and again in TearDown, so that a
        // test neither inherits anything from the one before nor passes anything on.
        BVLGameController::ResetAppRunForTesting();
        UseLanguage(engine(), Language::TraditionalChinese);
        stand_in::InstallStandInAds(engine());
        // Portrait, 540 wide and 960 high. The checks that compare screen bounds are made at this
        // size.
        engine().input().SetScreenSize({540, 960});
        runner.BuildScene(GetParam().name, GetParam().build);
        runner.RunFrames(2);
    }
    void TearDown() override { BVLGameController::ResetAppRunForTesting(); }

    Engine& engine() { return runner.engine(); }
    // Looked up afresh on each call, so after a rebuild it gives the new scene's controller; a
    // reference kept from before the rebuild must not be used. The result is dereferenced
    // directly, so a controller has to exist.
    BVLGameController& controller() { return *engine().FindObjectOfType<BVLGameController>(); }
    bool Shown(std::string_view name) { return engine().Find(name) != nullptr; }
    // The first name of `path` is found anywhere in the scene, the rest below it.
    GameObject* Resolve(std::string_view path) {
        // "StartCanvas/BestScore" splits into Find("StartCanvas") and FindChild("BestScore"). A
        // name without a slash gives npos, for which substr returns the whole name, and the object
        // found is returned as it is.
        const std::size_t slash = path.find('/');
        GameObject* first = engine().Find(path.substr(0, slash));
        if (first == nullptr || slash == std::string_view::npos) {
            return first;
        }
        // What follows the first slash goes on in one piece, further slashes included:
        // "FinalVictoryCanvas/ScoreTexts/Players/Row1" asks the canvas for
        // "ScoreTexts/Players/Row1".
        return first->FindChild(path.substr(slash + 1));
    }
    // A missing object is recorded as a failure but does not end the test. The placeholder text
    // returned then makes the caller's comparison fail with a readable message rather than crash
    // on a null pointer.
    std::string LabelOf(std::string_view path) {
        GameObject* object = Resolve(path);
        EXPECT_NE(object, nullptr) << path;
        const auto* label = object ? object->GetComponent<widgets::Label>() : nullptr;
        return label ? label->text() : "<no label>";
    }

    void Tap(std::string_view name) { testing::TapShown(runner, name); }
    // Returns whether the state was reached before the limit ran out, so callers assert on it;
    // otherwise a stuck intro would only show up later as a confusing failure.
    bool RunUntilAsking() {
        // Answers are taken once the question's intro has played and the question is shown.
        return runner.RunUntil(
            [this] { return controller().AskingQuestion() && controller().TimerRunning(); }, 600);
    }
    // From the start screen (and the wheel, where there is one) to the first question.
    void StartPlaying() {
        // ASSERT_TRUE returns from the function it stands in, which is why this helper is void. It
        // ends the helper and not the calling test, which then goes on with a failure already
        // recorded.
        Tap("StartButton");
        if (GetParam().wheelCategories > 0) {
            ASSERT_TRUE(Shown("CategoryWheel"));
            Tap("WheelStartButton");
        }
        ASSERT_TRUE(RunUntilAsking());
    }
    // The reference points into the controller's own list, so read it again after SetQuestions or
    // a rebuild. An index outside the list makes at() throw.
    const Brisvale::Types::Question& Asked() {
        return controller().Questions().at(controller().CurrentQuestionIndex());
    }
    // Gives the index of the first right answer, counted from 0, while the buttons are named from
    // 1, so callers add one: a right answer at index 2 is on "Answer3". A question without a right
    // answer gives -1, hence "Answer0", a name the tests expect nowhere.
    int CorrectButton() {
        const auto& answers = Asked().answers;
        for (std::size_t i = 0; i < answers.size(); ++i) {
            if (answers[i].isCorrect) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
    // Answers right; a single player then reads the follow-up and continues.
    void AnswerCorrectly() {
        // Leaves the game between two questions, or over after the last one. Wait with
        // RunUntilAsking, or for the end of the game, before answering again.
        Tap("Answer" + std::to_string(CorrectButton() + 1));
        ASSERT_TRUE(Shown("ButtonContinue"));
        Tap("ButtonContinue");
    }
    // The scene's name comes first and "HighScore" after it, as one key, so each scene has its own
    // best score.
    float StoredHighScore() {
        return engine().prefs().GetFloat(GetParam().name + std::string("HighScore"));
    }

    // Has to be declared before the runner: members are constructed in order and destroyed in
    // reverse, so the folder exists when the runner takes its path and is still there while the
    // runner shuts down.
    testing::TempFolder data;
    HeadlessRunner runner{HeadlessOptions{data.path()}};
};

TEST_P(QuizSceneTest, BuildsWithoutComplaintAndWaitsOnItsStartScreen) {
    // SetUp has already built the scene, before anything was capturing, so the scene is built a
    // second time below to catch what the build itself logs.
    LogCapture log;
    runner.BuildScene(GetParam().name, GetParam().build);
    runner.RunFrames(30);
    // The streamed message is evaluated only when the check fails, so front() is never called on
    // an empty list.
    EXPECT_TRUE(log.Texts(LogLevel::Warning).empty()) << log.Texts(LogLevel::Warning).front();
    EXPECT_TRUE(log.Texts(LogLevel::Error).empty()) << log.Texts(LogLevel::Error).front();
    EXPECT_TRUE(Shown("StartCanvas"));
    EXPECT_EQ(LabelOf("StartCanvas/BestScore"), "最高分 0");
    for (const char* answer : {"Answer1", "Answer2", "Answer3", "Answer4"}) {
        EXPECT_FALSE(Shown(answer)) << answer;
    }
    EXPECT_FALSE(controller().AskingQuestion());
    // Without a wheel the questions belong to the controller from the start. With one they belong
    // to the categories, which are counted one by one below.
    if (GetParam().wheelCategories == 0) {
        EXPECT_GE(controller().Questions().size(), 20u) << "the scene's questions were read";
    }
    if (GameObject* wheelCategories = engine().Find("Categories")) {
        for (const GameObject* holder : wheelCategories->Children()) {
            const auto* category = holder->GetComponent<Brisvale::Types::Category>();
            ASSERT_NE(category, nullptr);
            EXPECT_GE(category->Questions().size(), 20u) << category->CategoryName();
        }
    }
}

TEST_P(QuizSceneTest, TheAnswerButtonsLetGoOfAControllerThatIsGone) {
    ASSERT_FALSE(controller().Settings().answerObjects.empty());
    // The button is fetched while the controller is still there, since the way to it leads through
    // the controller's settings, and the pointer is then used after the controller has gone.
    const auto* answer =
        controller().Settings().answerObjects.front().button.get().GetComponent<widgets::Button>();
    ASSERT_NE(answer, nullptr);
    const std::size_t listeners = answer->onClick.ListenerCount();
    engine().Destroy(controller().gameObject());
    // A frame runs between Destroy and the second count, so that the removal has taken effect when
    // the listeners are counted.
    runner.Step();
    // Exactly one listener fewer: the controller's own is gone, and others on the same button,
    // such as the click sound, must survive. A count of zero would be as wrong as an unchanged
    // one.
    EXPECT_EQ(answer->onClick.ListenerCount(), listeners - 1) << "its click sound stays";
}

TEST_P(QuizSceneTest, TheStartButtonShowsTheFirstQuestionAndACorrectAnswerScores) {
    LogCapture log;
    StartPlaying();
    EXPECT_FALSE(Shown("StartCanvas"));
    // The expected texts come from the controller's own question, so the test holds for whatever
    // the question file contains. It also ties answer i to button i + 1, which CorrectButton
    // relies on.
    const Brisvale::Types::Question& question = Asked();
    EXPECT_EQ(question.bonus, 100.0f) << "the easiest bonus level comes first";
    EXPECT_EQ(LabelOf("QuestionPanel/Text"), question.question);
    for (std::size_t i = 0; i < question.answers.size(); ++i) {
        EXPECT_EQ(LabelOf("Answer" + std::to_string(i + 1) + "/Text"), question.answers[i].answer);
    }
    EXPECT_EQ(LabelOf("Bonus/Text"), "100");

    // Read before the tap, so that the points are compared with what the question was worth while
    // it was being asked.
    const float bonus = controller().Bonus();
    Tap("Answer" + std::to_string(CorrectButton() + 1));
    // scoreCount has the full points as soon as the answer is taken, while the label climbs
    // towards them, so the label is read only after another second and a half.
    EXPECT_EQ(controller().Players()[0].scoreCount, bonus);
    runner.RunSeconds(1.5);
    EXPECT_EQ(LabelOf("Player1/Score"), "100") << "the score label counts up to the points";
    EXPECT_TRUE(log.Texts(LogLevel::Warning).empty()) << log.Texts(LogLevel::Warning).front();
}

TEST_P(QuizSceneTest, AWrongAnswerBuzzesTheDeviceARightOneDoesNot) {
    // The services own the recorder once it is moved in, so the test keeps only a reference to it.
    // The cast down holds because the object handed over is a RecordingVibration.
    auto& motor =
        static_cast<testing::RecordingVibration&>(engine().services().Provide<VibrationService>(
            std::make_unique<testing::RecordingVibration>()));
    StartPlaying();
    // The button after the right one, wrapping round at the end. With four buttons and the right
    // answer at index 3, (3 + 1) % 4 gives 0, so "Answer1" is tapped. This relies on the question
    // having a single right answer.
    const int wrong = (CorrectButton() + 1) % quiz::kAnswerButtonCount;
    Tap("Answer" + std::to_string(wrong + 1));
    EXPECT_EQ(motor.patterns, std::vector<std::vector<int>>{HapticPattern(HapticCue::WrongAnswer)});
    // A wrong answer leaves the same question open, so the right one can still be given to it. The
    // count staying at one shows that the second tap added no vibration.
    Tap("Answer" + std::to_string(CorrectButton() + 1));
    EXPECT_EQ(motor.patterns.size(), 1u) << "a right answer has its chime alone";
}

TEST_P(QuizSceneTest, PlayingEveryQuestionRightEndsInVictoryAndStoresTheHighScore) {
    StartPlaying();
    // A scene without a wheel has 0 categories but still plays one game, hence the lower bound of
    // 1.
    const int games = std::max(GetParam().wheelCategories, 1);
    for (int game = 0; game < games; ++game) {
        if (game > 0) {
            ASSERT_TRUE(Shown("VictoryCanvas"));
            Tap("NextCategoryButton");
            EXPECT_FALSE(Shown("VictoryCanvas"));
            ASSERT_TRUE(Shown("CategoryWheel")) << "the category's victory leads to the wheel";
            Tap("WheelStartButton");
            ASSERT_TRUE(RunUntilAsking());
        }
        for (int answered = 0; !controller().IsGameOver(); ++answered) {
            // Ends the test if the game never finishes; without the bound the loop would go on for
            // ever.
            ASSERT_LT(answered, 40) << "the game ends";
            AnswerCorrectly();
            // Stops at whichever comes first, the next question's timer or the end of the game.
            // Waiting for the timer alone would use up the whole limit after the last question,
            // which has none following it.
            runner.RunUntil(
                [this] { return controller().TimerRunning() || controller().IsGameOver(); }, 600);
        }
        runner.RunSeconds(1.0);
        // The interstitial covers the end of a game until the player closes it.
        EXPECT_TRUE(game > 0 || Shown("Close")) << "an advert after the first game";
        // After later games the advert is optional, so it is closed only if it has come up; left
        // open it would cover the buttons tapped next.
        if (Shown("Close")) {
            Tap("Close");
        }
    }
    const bool wheel = GetParam().wheelCategories > 0;
    // On the wheel VictoryCanvas only closes a single category, and the last category ends on a
    // canvas of its own. Without a wheel the one game ends on VictoryCanvas.
    const std::string victory = wheel ? "FinalVictoryCanvas" : "VictoryCanvas";
    ASSERT_TRUE(Shown(victory));
    EXPECT_EQ(LabelOf(victory + "/TextTitle"), wheel ? "成績" : "恭喜過關");
    // The score as shown when the game ended is the one kept.
    const float stored = StoredHighScore();
    EXPECT_GT(stored, 0.0f);
    // Not an equality, because the shown score may still have been climbing towards scoreCount
    // when the game ended.
    EXPECT_LE(stored, controller().Players()[0].scoreCount);
    EXPECT_EQ(LabelOf(victory + "/ScoreTexts/TextScore"), fmt::format("分數 {}", stored));
    EXPECT_EQ(LabelOf(victory + "/ScoreTexts/TextHighScore"), fmt::format("最高得分 {}", stored));
    if (GetParam().unlocks) {
        EXPECT_GE(stored, 3800.0f) << "a perfect game unlocks the start menu's locked games";
    }
}

// On the wheel each category's name reads whole, at a legible size, within its own slice.
TEST_P(QuizSceneTest, TheWheelShowsEveryCategoryNameWholeInItsSlice) {
    if (GetParam().wheelCategories == 0) {
        GTEST_SKIP() << "no wheel in this scene";
    }
    constexpr float kLegibleFontSize = 40;  // canvas units: a fifth of the slice's height
    // The scene is built anew for each language, so every pass starts from the start screen and
    // lays the wheel out with that language's names.
    for (Language language : kLanguages) {
        SCOPED_TRACE(std::string(LanguageName(language)));
        UseLanguage(engine(), language);
        runner.BuildScene(GetParam().name, GetParam().build);
        runner.RunFrames(2);
        Tap("StartButton");
        ASSERT_TRUE(Shown("CategoryWheel"));
        runner.RunFrames(2);  // the wheel lays its slices out when it first starts
        GameObject* holder = engine().Find("Categories");
        ASSERT_NE(holder, nullptr);
        const auto slices = static_cast<float>(holder->Children().size());
        // Also keeps the width formula below meaningful: with six slices half a slice is 30
        // degrees, while with two it would be 90, where the tangent has no finite value.
        ASSERT_GE(slices, 6.0f);
        for (const GameObject* object : holder->Children()) {
            const auto* category = object->GetComponent<Brisvale::Types::Category>();
            ASSERT_NE(category->CategoryObject(), nullptr) << category->CategoryName();
            GameObject* text = category->CategoryObject()->FindChild("Text");
            ASSERT_NE(text, nullptr) << category->CategoryName();
            const auto* label = text->GetComponent<widgets::Label>();
            const auto* rect = text->GetComponent<widgets::RectTransform>();
            ASSERT_TRUE(label != nullptr && rect != nullptr) << category->CategoryName();
            EXPECT_EQ(label->text(), category->CategoryName());
            const float size = label->ResolvedFontSize();
            EXPECT_GE(size, kLegibleFontSize) << category->CategoryName();
            // The measured width belongs to the label's nominal font size and is scaled to the
            // size really drawn. A name measuring 300 at size 60 but drawn at 45 takes 300 * 45 /
            // 60 = 225.
            const float drawnWidth = label->MeasureText(0).x * size / label->fontSize();
            EXPECT_LE(drawnWidth, rect->SizeDelta().x)
                << category->CategoryName() << " spills over";
            // The label's box stays inside the slice's width where it stands.
            const float radius = glm::length(rect->AnchoredPosition());
            // A slice spans 360 / slices degrees, so half of it is 180 / slices. At distance r
            // from the centre the slice is 2 * r * tan(half) wide: with six slices and r = 200
            // that is about 231 units.
            const float halfSlice = glm::radians(180.0f / slices);
            EXPECT_LE(rect->SizeDelta().x, 2 * radius * std::tan(halfSlice))
                << category->CategoryName();
        }
    }
}

// Keys move the focus from the pause screen's buttons to whatever lies nearest, the answers
// below it included; while paused no answer is taken.
TEST_P(QuizSceneTest, KeysOnThePauseScreenAnswerNothing) {
    StartPlaying();
    Tap("PauseButton");
    ASSERT_TRUE(Shown("PauseScreen"));
    // Press and release each get a frame of their own, so the engine sees the key go down and come
    // up again instead of both within one step.
    const auto press = [this](Key key) {
        engine().input().PressKey(key);
        runner.Step();
        engine().input().ReleaseKey(key);
        runner.Step();
    };
    for (Key key : {Key::Down, Key::Down, Key::Up}) {
        press(key);
        const widgets::Selectable* focused =
            widgets::EventSystem::Current(engine())->CurrentSelected();
        // Having no focus at all is accepted; what matters is that it never lands on an answer.
        if (focused != nullptr) {
            // rfind with position 0 can match only at the start of the name, so it returns 0
            // exactly when the name begins with "Answer".
            EXPECT_NE(focused->gameObject().name().rfind("Answer", 0), 0u)
                << "the focus moved under the pause screen";
        }
    }
    // Enter acts on whatever the moves above left in focus, which is where an answer reached by
    // keys would be chosen.
    press(Key::Enter);

    // Together these rule out both kinds of answer: a right one would end the asking, a wrong one
    // would have cut the bonus below the question's own.
    EXPECT_EQ(controller().QuestionNumber(), 0);
    EXPECT_EQ(controller().Bonus(), Asked().bonus) << "no mistake halved the bonus";
    EXPECT_TRUE(controller().AskingQuestion());
}

// Another window taking the focus pauses a running quiz: the pause screen shows and the timer
// stands still until the player resumes.
TEST_P(QuizSceneTest, LosingTheFocusPausesARunningQuiz) {
    StartPlaying();
    engine().NotifyApplicationFocus(false);
    runner.Step();
    ASSERT_TRUE(Shown("PauseScreen"));
    const float timeLeft = controller().TimeLeft();
    runner.RunSeconds(2.0);
    // Compared exactly on purpose: a paused timer must lose nothing, not even one frame's worth.
    EXPECT_EQ(controller().TimeLeft(), timeLeft);
    engine().NotifyApplicationFocus(true);
    EXPECT_TRUE(Shown("PauseScreen")) << "coming back leaves the choice to resume to the player";

    Tap("ResumeButton");
    runner.RunSeconds(1.0);
    EXPECT_LT(controller().TimeLeft(), timeLeft);
}

// The back key (Escape, or B on a gamepad through SDL's controller events) leaves for the start
// menu before the game begins, after the scene-loading delay and not while only held; during the
// questions it asks first: the pause screen shows, back again returns to the game, and its
// 主選單 leaves. The gamepad's Start pauses and resumes.
TEST_P(QuizSceneTest, BackBeforeTheGameLeavesAndDuringItAsksFirst) {
    // A nearly empty scene takes the start menu's name, so leaving the quiz can be seen from the
    // current scene's name without building the real menu.
    engine().RegisterScene(kStartMenuScene, [](Engine& e) { e.CreateObject("StartMenuStandIn"); });
    sdl::InputTranslator translator;
    // Gamepad buttons enter as SDL events and pass through the translator, so its mapping to the
    // engine's input is tested too. The keyboard path below sets the key on the input directly.
    const auto button = [&](SDL_GameControllerButton which, bool down) {
        SDL_Event event{};
        event.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
        event.cbutton.button = static_cast<Uint8>(which);
        translator.Translate(event, engine().input());
        runner.Step();
    };
    // A full press and release, since back acts on the release; a press alone would do nothing.
    const auto pressBack = [&](bool gamepad) {
        if (gamepad) {
            button(SDL_CONTROLLER_BUTTON_B, true);
            button(SDL_CONTROLLER_BUTTON_B, false);
        } else {
            engine().input().PressKey(Key::Escape);
            runner.Step();
            engine().input().ReleaseKey(Key::Escape);
            runner.Step();
        }
    };
    // Each pass ends in the start menu, so the next one has to build the quiz scene again.
    for (const bool gamepad : {false, true}) {
        SCOPED_TRACE(gamepad ? "gamepad B" : "Escape");
        runner.BuildScene(GetParam().name, GetParam().build);
        runner.RunFrames(2);
        StartPlaying();
        pressBack(gamepad);
        // Leaving takes effect only after the loading delay, so a second must pass before the
        // unchanged scene name proves anything.
        runner.RunSeconds(1.0);
        EXPECT_EQ(engine().CurrentSceneName(), GetParam().name) << "a game in play is not lost";
        ASSERT_TRUE(Shown("PauseScreen"));
        const float timeLeft = controller().TimeLeft();
        runner.RunSeconds(1.0);
        EXPECT_EQ(controller().TimeLeft(), timeLeft) << "paused while it asks";
        pressBack(gamepad);
        EXPECT_FALSE(Shown("PauseScreen"));
        runner.RunSeconds(1.0);
        EXPECT_LT(controller().TimeLeft(), timeLeft) << "back again returns to the game";

        button(SDL_CONTROLLER_BUTTON_START, true);
        button(SDL_CONTROLLER_BUTTON_START, false);
        EXPECT_TRUE(Shown("PauseScreen")) << "Start pauses";
        button(SDL_CONTROLLER_BUTTON_START, true);
        button(SDL_CONTROLLER_BUTTON_START, false);
        EXPECT_FALSE(Shown("PauseScreen")) << "and Start again resumes";

        pressBack(gamepad);
        Tap("MenuButton");
        runner.RunSeconds(1.0);
        EXPECT_EQ(engine().CurrentSceneName(), kStartMenuScene);
    }

    // Built again because the loop ended in the start menu. This time the game is not started, so
    // back has nothing to ask about.
    runner.BuildScene(GetParam().name, GetParam().build);
    runner.RunFrames(2);
    // Held over a whole second of frames: the scene must still be there, and only the release
    // below lets it go.
    engine().input().PressKey(Key::Escape);
    runner.RunSeconds(1.0);
    EXPECT_EQ(engine().CurrentSceneName(), GetParam().name) << "held, not released";
    engine().input().ReleaseKey(Key::Escape);
    runner.RunSeconds(1.0);
    EXPECT_EQ(engine().CurrentSceneName(), kStartMenuScene) << "no game yet: back leaves";
}

// Runs each QuizSceneTest case, including those defined further down, once per scene. GoogleTest
// combines tests and parameters when the run starts, so the place of this line does not matter.
// Tests of the derived fixture form a suite of their own and are not covered here.
INSTANTIATE_TEST_SUITE_P(EveryQuizScene, QuizSceneTest, ::testing::ValuesIn(kScenes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(QuizSceneTest, AQuestionsPictureIsDrawnOnlyInsideTheQuestionPanel) {
    StartPlaying();
    // A copy is edited and handed back in the same order, because the controller's index keeps
    // pointing into the list and AnswerCorrectly finds the right button through it. The question
    // on screen was put up earlier, so the next one is the first drawn with the new content.
    std::vector<Brisvale::Types::Question> questions = controller().Questions();
    for (auto& question : questions) {
        question.image = "Images/quiz/lantern";
    }
    controller().SetQuestions(std::move(questions));
    AnswerCorrectly();
    ASSERT_TRUE(RunUntilAsking());  // the next question, with its picture close up

    GameObject& picture = *controller().Settings().questionObject.imageObject;
    ASSERT_TRUE(picture.ActiveInHierarchy());
    const widgets::ScreenRect panel = testing::ShownObject(engine(), "QuestionPanel")
                                          .GetComponent<widgets::RectTransform>()
                                          ->ScreenBounds();
    // Guards the checks inside the callback: if the picture were never visited, none of them would
    // run and the test would pass without having looked at it.
    bool drawn = false;
    widgets::VisitGraphicsInDrawOrder(
        engine(), [&](widgets::Graphic& graphic, const std::optional<widgets::ScreenRect>& clip) {
            if (&graphic.gameObject() != &picture) {
                return;
            }
            drawn = true;
            const widgets::ScreenRect bounds = graphic.rectTransform().ScreenBounds();
            // What can be seen is the overlap of picture and clip: the larger of the lower corners
            // and the smaller of the upper ones. A picture from -50 to 400 clipped to 20 to 300
            // shows from 20 to 300. Without a clip the picture's own bounds count.
            const glm::vec2 low = clip ? glm::max(bounds.min, clip->min) : bounds.min;
            const glm::vec2 high = clip ? glm::min(bounds.min + bounds.size, clip->min + clip->size)
                                        : bounds.min + bounds.size;
            // Half a pixel of tolerance on each side absorbs rounding in the layout.
            EXPECT_GE(low.x, panel.min.x - 0.5f);
            EXPECT_GE(low.y, panel.min.y - 0.5f);
            EXPECT_LE(high.x, panel.min.x + panel.size.x + 0.5f);
            EXPECT_LE(high.y, panel.min.y + panel.size.y + 0.5f);
        });
    EXPECT_TRUE(drawn);
}

TEST_P(QuizSceneTest, TheTimerRingStandsClearOfTheStripAboveThePanel) {
    StartPlaying();
    const auto bounds = [this](std::string_view name) {
        return testing::ShownObject(engine(), name)
            .GetComponent<widgets::RectTransform>()
            ->ScreenBounds();
    };
    const widgets::ScreenRect timer = bounds("TimerIcon");
    // Screen y grows upwards: the strip's bottom edge must lie above the ring's top.
    for (const char* strip : {"Player1", "ProgressWindow"}) {
        // A scene need not have both strips, so one that is absent is passed over.
        if (engine().Find(strip) == nullptr) {
            continue;
        }
        EXPECT_GT(bounds(strip).min.y, timer.min.y + timer.size.y) << strip;
    }
}

TEST_P(QuizSceneTest, EveryProgressTabFitsInItsWindowThroughTheGame) {
    if (engine().Find("ProgressWindow") == nullptr) {
        GTEST_SKIP() << "no progress strip in this scene";
    }
    StartPlaying();
    const auto bounds = [](const GameObject& object) {
        return object.GetComponent<widgets::RectTransform>()->ScreenBounds();
    };
    for (int question = 0; question < 5; ++question) {
        runner.RunSeconds(1.0);  // the strip has come to rest
        const widgets::ScreenRect window = bounds(testing::ShownObject(engine(), "ProgressWindow"));
        int tabs = 0;
        for (const GameObject* tab : testing::ShownObject(engine(), "ProgressObject").Children()) {
            // The object may have other children, and hidden tabs too; only visible ones named
            // "Tab" count towards the total compared with the question limit below.
            if (tab->name() != "Tab" || !tab->ActiveInHierarchy()) {
                continue;
            }
            ++tabs;
            const widgets::ScreenRect rect = bounds(*tab);
            EXPECT_GE(rect.min.x, window.min.x - 0.5f) << "question " << question;
            EXPECT_LE(rect.min.x + rect.size.x, window.min.x + window.size.x + 0.5f)
                << "question " << question;
        }
        // Without this a strip that hid the tabs which do not fit would pass the bounds checks.
        EXPECT_EQ(tabs, controller().Settings().questionLimit);
        AnswerCorrectly();
        ASSERT_TRUE(RunUntilAsking());
    }
}

// CS_Game2's start screen chooses how many play.
class QuizGame2Test : public QuizSceneTest {
protected:
    // Fetched from the current scene on each call; a reference taken before a rebuild must not be
    // used after it. The slider belongs to the start screen, so call this before the game begins.
    widgets::Slider& PlayersSlider() {
        return *testing::ShownObject(engine(), "NumberOfPlayers").GetComponent<widgets::Slider>();
    }
    // Drags the slider's handle to where `players` lies on its track.
    void DragTo(int players) {
        const widgets::ScreenRect handle = testing::ShownObject(engine(), "Handle")
                                               .GetComponent<widgets::RectTransform>()
                                               ->ScreenBounds();
        const widgets::ScreenRect track = testing::ShownObject(engine(), "HandleSlideArea")
                                              .GetComponent<widgets::RectTransform>()
                                              ->ScreenBounds();
        const widgets::Slider& slider = PlayersSlider();
        // Turns the player count into a fraction of the track: with a range of 1 to 4, three
        // players lie at (3 - 1) / (4 - 1), two thirds of the way along.
        const float along = (static_cast<float>(players) - slider.minValue()) /
                            (slider.maxValue() - slider.minValue());
        const glm::vec2 from = handle.min + handle.size * 0.5f;
        // Only x changes; y stays at the handle's centre, so the drag runs level along the track.
        const glm::vec2 to{track.min.x + track.size.x * along, from.y};
        engine().input().PressMouse(MouseButton::Primary, from);
        runner.Step();
        // Moves in five equal parts with a frame after each, so the slider follows a drag in
        // progress rather than a single jump from press to release.
        for (int step = 1; step <= 5; ++step) {
            engine().input().MoveMouse(from + (to - from) * (static_cast<float>(step) / 5.0f));
            runner.Step();
        }
        engine().input().ReleaseMouse(MouseButton::Primary, to);
        runner.Step();
    }
    void PressKey(Key key) {
        engine().input().PressKey(key);
        runner.Step();
        engine().input().ReleaseKey(key);
        runner.Step();
    }
};

TEST_P(QuizGame2Test, ThePlayersSliderMovesByPointerAndByKeys) {
    // The scene was built in Chinese and is not built again, so the handle's text has to follow
    // the change of language while the scene is up.
    UseLanguage(engine(), Language::English);
    widgets::Slider& slider = PlayersSlider();
    DragTo(3);
    EXPECT_EQ(slider.value(), 3.0f);
    EXPECT_EQ(controller().NumberOfPlayers(), 3);
    EXPECT_EQ(LabelOf("Handle/Text"), "3 PLAYERS");

    // The arrow keys act on the selected widget, so the slider gets the focus first. From 3, Right
    // gives 4 and two Lefts give 2.
    widgets::EventSystem::Current(engine())->SetSelected(&slider);
    PressKey(Key::Right);
    EXPECT_EQ(controller().NumberOfPlayers(), 4);
    PressKey(Key::Left);
    PressKey(Key::Left);
    EXPECT_EQ(controller().NumberOfPlayers(), 2);
}

// With four players every score shows whole on the screen, turn after turn, and only the entry
// of the player whose turn it is carries the turn mark (Player 4 was cut off at the right).
TEST_P(QuizGame2Test, FourPlayersScoresAllShowWithTheCurrentPlayerMarked) {
    // The number of players is chosen on the start screen, so the drag has to come before
    // StartPlaying.
    DragTo(4);
    ASSERT_EQ(controller().NumberOfPlayers(), 4);
    StartPlaying();
    const widgets::ScreenRect screen{{0, 0}, engine().input().ScreenSize()};
    // Five turns for four players, so the turn also passes from the last player back to an earlier
    // one.
    for (int turn = 0; turn < 5; ++turn) {
        runner.RunSeconds(1.0);  // the strip has settled
        const int current = controller().CurrentPlayer();
        for (int slot = 0; slot < 4; ++slot) {
            SCOPED_TRACE(fmt::format("turn {}, Player{}", turn, slot + 1));
            GameObject& entry = testing::ShownObject(engine(), fmt::format("Player{}", slot + 1));
            const widgets::ScreenRect bounds =
                entry.GetComponent<widgets::RectTransform>()->ScreenBounds();
            EXPECT_GE(bounds.min.x, screen.min.x);
            EXPECT_LE(bounds.min.x + bounds.size.x, screen.min.x + screen.size.x);
            EXPECT_TRUE(entry.FindChild("Score")->ActiveInHierarchy());
            const GameObject* mark = entry.FindChild("TurnMark");
            ASSERT_NE(mark, nullptr);
            // Compared as a pair of truths: the current player's mark must be on and the other
            // three off, so a mark left over from the turn before fails as well.
            EXPECT_EQ(mark->activeSelf(), slot == current);
        }
        AnswerCorrectly();
        ASSERT_TRUE(RunUntilAsking());
        // The player was noted before answering; afterwards the controller already names the next
        // one.
        EXPECT_NE(controller().CurrentPlayer(), current) << "the turn passes";
    }
}

// Question files hold long texts and large numbers: a question of 550 characters or 400 × "W",
// answers of 120 characters, a Time of 20000 or the largest whole number, a Bonus of 100000. In
// both languages no label spills its box: texts shrink, then are cut with "…", and numbers are
// drawn whole in their badges on one line.
TEST_P(QuizSceneTest, LongContentStaysInsideItsBoxesInBothLanguages) {
    const auto repeat = [](std::string_view piece, int times) {
        std::string text;
        for (int i = 0; i < times; ++i) {
            text += piece;
        }
        return text;
    };
    // The counts reach the lengths wanted: 12 characters 46 times make 552, 3 characters 40 times
    // make 120, "Happy New Year " 37 times makes 555 and "red envelope " 9 times makes 117.
    const struct {
        const char* what;
        std::string question;
        std::string answer;
        float time;
        float bonus;
        // Left empty where either outcome is accepted; the test then checks the shortened form
        // only if the label reports one.
        std::optional<bool> cut;  // too long for the panel even at the smallest size
    } contents[] = {
        {"Chinese", repeat("恭喜發財新年快樂萬事如意", 46), repeat("吉祥話", 40), 20000, 100000,
         true},
        {"W", repeat("W", 400), repeat("W", 120), 2147483647.0f, 100000, std::nullopt},
        {"words", repeat("Happy New Year ", 37), repeat("red envelope ", 9), 20000, 100000,
         std::nullopt},
    };
    for (const Language language : {Language::TraditionalChinese, Language::English}) {
        for (const auto& content : contents) {
            SCOPED_TRACE(std::string(content.what) +
                         (language == Language::English ? " in English" : " in Chinese"));
            UseLanguage(engine(), language);
            runner.BuildScene(GetParam().name, GetParam().build);
            runner.RunFrames(2);
            StartPlaying();
            std::vector<Brisvale::Types::Question> questions = controller().Questions();
            for (auto& question : questions) {
                question.question = content.question;
                question.followup = content.question;
                question.time = content.time;
                // Added rather than assigned: a question worth 100 becomes 100100, and higher
                // levels stay above it. One value for all would erase the difference between the
                // levels.
                question.bonus += content.bonus;  // the bonus levels keep their order
                for (auto& answer : question.answers) {
                    answer.answer = content.answer;
                }
            }
            controller().SetQuestions(std::move(questions));
            AnswerCorrectly();
            ASSERT_TRUE(RunUntilAsking());
            runner.Step();  // the timer shows its seconds
            // Compared with an empty list instead of testing for emptiness, so a failure prints
            // the labels that spill.
            EXPECT_EQ(testing::SpillingLabels(engine()), std::vector<std::string>{});
            for (const char* badge : {"TimerIcon/Text", "Bonus/Text", "Player1/Score"}) {
                // The badges get a stricter rule than the other texts: a number shortened or
                // broken over two lines would read as a different number.
                const auto& label = *Resolve(badge)->GetComponent<widgets::Label>();
                EXPECT_FALSE(label.wrap()) << badge;
                EXPECT_EQ(label.DrawnText(), label.text()) << badge << " drawn whole";
            }
            // A float cannot hold 2147483647 and rounds it to 2147483648, which no longer fits a
            // 32-bit int, so the expected text goes through long long and reads 2147483648.
            EXPECT_EQ(LabelOf("TimerIcon/Text"),
                      fmt::format("{}", static_cast<long long>(content.time)));
            EXPECT_EQ(LabelOf("Bonus/Text"), fmt::format("{}", Asked().bonus));
            EXPECT_GE(Asked().bonus, content.bonus);
            const auto& question = *Resolve("QuestionPanel/Text")->GetComponent<widgets::Label>();
            if (content.cut) {
                EXPECT_EQ(question.Shortened(), *content.cut);
            }
            if (question.Shortened()) {
                const std::string& drawn = question.DrawnText();
                EXPECT_TRUE(drawn.ends_with("…")) << drawn;
                // The "…" takes three bytes in UTF-8. Removing them must leave an exact beginning
                // of the question, which also shows that no character was cut in half.
                EXPECT_TRUE(content.question.starts_with(drawn.substr(0, drawn.size() - 3)));
            }
            EXPECT_GE(question.ResolvedFontSize(), 26.0f) << "still readable";

            // The follow-up was given the same long text, so answering puts it on the panel and
            // the boxes are checked a second time.
            Tap("Answer" + std::to_string(CorrectButton() + 1));
            EXPECT_EQ(testing::SpillingLabels(engine()), std::vector<std::string>{})
                << "with the follow-up";
        }
    }
}

// A question cut with "…" is read whole by holding a finger on it: a card shows the whole text
// after a moment, until the finger lifts; a short tap or a question that fits shows none.
TEST_P(QuizSceneTest, HoldingACutQuestionShowsItWhole) {
    StartPlaying();
    std::string whole;
    // 60 times 12 characters make 720, well beyond the 552 that already have to be cut in the test
    // of long contents.
    for (int i = 0; i < 60; ++i) {
        whole += "恭喜發財新年快樂萬事如意";
    }
    std::vector<Brisvale::Types::Question> questions = controller().Questions();
    for (auto& question : questions) {
        question.question = whole;
    }
    controller().SetQuestions(std::move(questions));
    AnswerCorrectly();
    ASSERT_TRUE(RunUntilAsking());
    runner.Step();
    const auto& question = *Resolve("QuestionPanel/Text")->GetComponent<widgets::Label>();
    ASSERT_TRUE(question.Shortened());
    const widgets::ScreenRect bounds = question.rectTransform().ScreenBounds();
    const glm::vec2 on = bounds.min + bounds.size * 0.5f;
    // Presses without releasing, so the card can be checked while the finger is still down. The
    // caller must release before holding again.
    const auto hold = [&](double seconds) {
        engine().input().PressMouse(MouseButton::Primary, on);
        runner.RunSeconds(seconds);
    };
    // The two holds bracket the delay: 0.1 seconds must not open the card and 0.8 seconds must.
    hold(0.1);
    EXPECT_FALSE(Shown("WholeText")) << "not for a short press";
    engine().input().ReleaseMouse(MouseButton::Primary, on);
    runner.Step();
    hold(0.8);
    ASSERT_TRUE(Shown("WholeText"));
    EXPECT_EQ(LabelOf("WholeText/Text"), whole);
    engine().input().ReleaseMouse(MouseButton::Primary, on);
    runner.Step();
    EXPECT_FALSE(Shown("WholeText")) << "gone when the finger lifts";
}

// A cut answer is read whole the same way, before choosing: holding it shows the card, and
// lifting the finger then chooses nothing; a tap still chooses it.
TEST_P(QuizSceneTest, HoldingACutAnswerShowsItWholeWithoutChoosingIt) {
    StartPlaying();
    std::string whole;
    // 24 times 5 characters make 120, and the closing character added below brings each answer to
    // 121.
    for (int i = 0; i < 24; ++i) {
        whole += "紅包壓歲錢";
    }
    std::vector<Brisvale::Types::Question> questions = controller().Questions();
    for (auto& question : questions) {
        for (auto& answer : question.answers) {
            // The answers differ only in their last character, which a cut label cannot show.
            // Finding it on the card proves that the text is whole and belongs to the button held.
            answer.answer = whole + (answer.isCorrect ? "對" : "錯");
        }
    }
    controller().SetQuestions(std::move(questions));
    AnswerCorrectly();
    ASSERT_TRUE(RunUntilAsking());
    runner.Step();
    const std::string name = "Answer" + std::to_string(CorrectButton() + 1);
    const auto& answer = *Resolve(name + "/Text")->GetComponent<widgets::Label>();
    ASSERT_TRUE(answer.Shortened());
    const widgets::ScreenRect bounds = answer.rectTransform().ScreenBounds();
    const glm::vec2 on = bounds.min + bounds.size * 0.5f;
    engine().input().PressMouse(MouseButton::Primary, on);
    runner.RunSeconds(0.8);
    ASSERT_TRUE(Shown("WholeText"));
    EXPECT_EQ(LabelOf("WholeText/Text"), whole + "對");
    engine().input().ReleaseMouse(MouseButton::Primary, on);
    // A few frames pass after the lift, so that a choice wrongly made on release would have time
    // to show.
    runner.RunFrames(3);
    EXPECT_FALSE(Shown("WholeText"));
    EXPECT_TRUE(controller().AskingQuestion()) << "the hold chose nothing";
    EXPECT_FALSE(Shown("ButtonContinue"));

    // The same button is tapped after the hold, so the hold must neither have used up the question
    // nor left the button deaf to a tap.
    Tap(name);
    EXPECT_TRUE(Shown("ButtonContinue")) << "a tap chooses it";
}

// Pretty-printed question files indent their texts and break their lines: the texts show as
// they would written on one line, and are drawn at the same size.
TEST_P(QuizSceneTest, WhiteSpaceAroundAndInsideAContentTextDoesNotChangeIt) {
    StartPlaying();
    std::vector<Brisvale::Types::Question> questions = controller().Questions();
    for (auto& question : questions) {
        // Here the line breaks must vanish without a space, since Chinese is written without them,
        // while the break between the English words below must become a single space.
        question.question = "\n      華語新年歌\n      的每一關\n    ";
        // Only the first answer gets the untidy form; the others hold the plain text. The first
        // two buttons can then be compared in both wording and font size.
        question.answers[0].answer = "\n\t\tRed\n\t\tenvelope  \n";
        for (std::size_t i = 1; i < question.answers.size(); ++i) {
            question.answers[i].answer = "Red envelope";
        }
    }
    controller().SetQuestions(std::move(questions));
    AnswerCorrectly();
    ASSERT_TRUE(RunUntilAsking());
    EXPECT_EQ(LabelOf("QuestionPanel/Text"), "華語新年歌的每一關");
    std::vector<float> sizes;
    for (int button = 1; button <= 2; ++button) {
        const auto& label =
            *Resolve("Answer" + std::to_string(button) + "/Text")->GetComponent<widgets::Label>();
        EXPECT_EQ(label.text(), "Red envelope");
        sizes.push_back(label.ResolvedFontSize());
    }
    // Extra white space counted during fitting would make the first button's text smaller even
    // though both read the same.
    EXPECT_EQ(sizes[0], sizes[1]);
}

TEST_P(QuizSceneTest, InEnglishTheStartScreenAndTheAnswersSpeakEnglish) {
    // The fixture built the scene in Chinese, so it is built again for the start screen to be made
    // in English from the beginning.
    UseLanguage(engine(), Language::English);
    runner.BuildScene(GetParam().name, GetParam().build);
    runner.RunFrames(2);
    EXPECT_EQ(LabelOf("StartCanvas/BestScore"), "Best score 0");
    EXPECT_EQ(LabelOf("StartButton/Text"), "Start");
    EXPECT_EQ(testing::SpillingLabels(engine()), std::vector<std::string>{});
    StartPlaying();
    EXPECT_EQ(LabelOf("Bonus/Caption"), "Bonus");
    const int wrong = (CorrectButton() + 1) % quiz::kAnswerButtonCount;
    Tap("Answer" + std::to_string(wrong + 1));
    EXPECT_EQ(LabelOf("QuestionPanel/AnswerResult"), "Wrong");
    EXPECT_EQ(testing::SpillingLabels(engine()), std::vector<std::string>{});
}

// In English, where the ranking sentence is written as it stands.
// Three players through the wheel's categories: before each question the next player's turn is
// shown on the panel for a while before its timer starts; after each answer the follow-up shows
// and waits for Next, as it does for one player; the ranking lists each player's right answers
// beside the points.
TEST_P(QuizGame2Test, ThreePlayersPlayTheirTurnsToTheFinalRanking) {
    UseLanguage(engine(), Language::English);
    runner.BuildScene(GetParam().name, GetParam().build);
    runner.RunFrames(2);
    DragTo(3);
    ASSERT_EQ(controller().NumberOfPlayers(), 3);
    // Counts the right answers given by each player's index, to be compared with the ranking at
    // the end.
    std::vector<int> right(3, 0);
    // Runs to the next question, measuring how long whose turn it is showed before its timer.
    const auto toTheNextQuestion = [&](double& bannerSeconds) {
        // Starts at zero on each call, so the time covers only the wait before the coming
        // question. If the 900 frames run out the lambda simply returns, which is why callers
        // check the timer themselves.
        bannerSeconds = 0.0;
        for (int frame = 0; frame < 900; ++frame) {
            if (controller().TimerRunning() || controller().IsGameOver()) {
                return;
            }
            const auto& player =
                controller().Players().at(static_cast<std::size_t>(controller().CurrentPlayer()));
            // Read before the step and counted after it, so a frame adds its time only if the turn
            // was showing when the frame began.
            const bool turnShown =
                LabelOf("QuestionPanel/Text") == fmt::format("{}'s turn", player.name);
            runner.Step();
            bannerSeconds += turnShown ? runner.engine().time().deltaTime : 0.0;
        }
    };
    double bannerSeconds = 0.0;
    // StartPlaying is not used here, because it would run past the first player's turn without
    // measuring how long it showed.
    Tap("StartButton");
    Tap("WheelStartButton");
    toTheNextQuestion(bannerSeconds);
    ASSERT_TRUE(controller().TimerRunning());
    EXPECT_GE(bannerSeconds, 1.0) << "the first player's turn shows before the first question";
    for (int game = 0; game < GetParam().wheelCategories; ++game) {
        if (game > 0) {
            ASSERT_TRUE(Shown("VictoryCanvas"));
            Tap("NextCategoryButton");
            Tap("WheelStartButton");
            toTheNextQuestion(bannerSeconds);
            ASSERT_TRUE(controller().TimerRunning());
        }
        for (int answered = 0; !controller().IsGameOver(); ++answered) {
            ASSERT_LT(answered, 120) << "the game ends";
            // Player 1 answers everything right, player 2 every other one, player 3 nothing.
            const int player = controller().CurrentPlayer();
            // The counter runs over all players. In a round begun by the first player the second
            // one answers at 1, 4, 7, 10 and so on; odd and even alternate because the step is
            // three, so every other answer is right.
            if (player == 0 || (player == 1 && answered % 2 == 0)) {
                Tap("Answer" + std::to_string(CorrectButton() + 1));
                ++right[static_cast<std::size_t>(player)];
            } else {
                // Waits out exactly the time that is left; the RunUntil below allows a few more
                // frames for the controller to notice that it has run out.
                runner.RunSeconds(controller().TimeLeft());  // lets the time run out
            }
            runner.RunUntil([this] { return !controller().TimerRunning(); }, 10);
            // After the last question there is no follow-up to continue from, so the loop ends
            // before looking for the button.
            if (controller().IsGameOver()) {
                break;
            }
            ASSERT_TRUE(Shown("ButtonContinue")) << "the follow-up waits for Next";
            // A whole second without the timer starting shows that the game really waits for the
            // player and does not move on by itself.
            runner.RunSeconds(1.0);
            EXPECT_FALSE(controller().TimerRunning()) << "until Next is pressed";
            Tap("ButtonContinue");
            toTheNextQuestion(bannerSeconds);
            // When the answer just given was the last, no further turn is announced and there is
            // nothing to measure.
            if (!controller().IsGameOver()) {
                EXPECT_GE(bannerSeconds, 1.0) << "the turn shows before the timer starts";
            }
        }
        runner.RunSeconds(1.0);
        if (Shown("Close")) {
            Tap("Close");
        }
    }
    ASSERT_TRUE(Shown("FinalVictoryCanvas"));
    EXPECT_EQ(LabelOf("FinalVictoryCanvas/TextTitle"), "Results");
    const auto& players = controller().Players();
    // Establishes that the ranking has the same order as the players, which lets the rows below be
    // compared by index with the names and with the counted right answers.
    EXPECT_GT(players[0].score, players[1].score);
    EXPECT_GT(players[1].score, 0.0f);
    EXPECT_EQ(players[2].score, 0.0f);
    EXPECT_EQ(LabelOf("FinalVictoryCanvas/TextResult"),
              fmt::format("Player 1 wins with {} points!", players[0].score));
    EXPECT_EQ(LabelOf("FinalVictoryCanvas/ScoreTexts/TextScore"),
              fmt::format("Score {}", players[0].score));
    // Ranked by points: player 1, 2, 3, each with the right answers counted above.
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        const std::string path =
            fmt::format("FinalVictoryCanvas/ScoreTexts/Players/Row{}", row + 1);
        EXPECT_EQ(LabelOf(path), fmt::format("Player {}", row + 1));
        // The count is a label of its own below the row, whose own label holds the name.
        EXPECT_EQ(LabelOf(path + "/RightAnswers"),
                  fmt::format("{} right", right[static_cast<std::size_t>(row)]));
    }
    EXPECT_GT(right[0], right[1]);
    EXPECT_EQ(testing::SpillingLabels(engine()), std::vector<std::string>{});
    // With several players the winner's points are what is stored, under the scene's one key.
    EXPECT_EQ(StoredHighScore(), players[0].score);
}

// This fixture needs the slider for the number of players on the start screen, so it runs on the
// second row of kScenes alone.
INSTANTIATE_TEST_SUITE_P(Game2, QuizGame2Test, ::testing::Values(kScenes[1]),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace cny::app
