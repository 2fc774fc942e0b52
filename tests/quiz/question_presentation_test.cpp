// Asking questions: bonus levels, answer buttons, the question limit, the end of the list, turns,
// the reset's focus on the right answers and the question's picture.
#include <string>
#include <vector>

#include "platform/animation.h"
#include "platform/widgets/image.h"
#include "platform/widgets/rect_transform.h"
#include "platform/widgets/selectable.h"
#include "quiz_scene.h"

namespace {

using namespace quiz_testing;

// Adds the two helpers these tests share on top of the quiz scene. Tests fill in settings, call
// Build, run frames until a question is asked, then alternate Answer with checks on the controller
// and the widgets. Settings changed after Build have no effect until the next one, because Build
// works on a copy.
struct QuestionPresentation : QuizScene {
    // One player: the answer, then the continue button, then the next question or the end.
    bool Answer(bool right) {
        // Both helpers look up the button from the asked question's current answer order, so the
        // press is right or wrong as wanted even after a shuffle.
        right ? AnswerRight() : AnswerWrong();
        Continue();  // the follow-up waits for Next, whoever plays
        // False means that neither a question nor the end came within 300 frames. Callers wrap the
        // call in ASSERT_TRUE so that a stuck game stops the test there.
        return runner->RunUntil(
            [this] { return controller->AskingQuestion() || controller->IsGameOver(); }, 300);
    }
    // Null when nothing is selected, which several tests expect while a question has just been
    // asked.
    cny::widgets::Selectable* Focused() const {
        return cny::widgets::EventSystem::Current(*engine)->CurrentSelected();
    }
};

TEST_F(QuestionPresentation, RightAnswersMoveThroughTheBonusLevels) {
    // The list starts with 300, yet the expected order below is ascending, so this also covers the
    // sort by bonus.
    settings.questions = Questions({300, 100, 200, 100, 200, 100});
    settings.numberOfPlayers = 1;
    settings.questionsPerGroup = 2;
    Build();
    ASSERT_TRUE(RunUntilAsking());

    // The first question is recorded before the loop, so four right answers give five entries.
    std::vector<float> asked{Asked().bonus};
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(Answer(true));
        asked.push_back(Asked().bonus);
    }
    // The third question worth 100 is skipped: two right answers complete a level.
    EXPECT_EQ(asked, (std::vector<float>{100, 100, 200, 200, 300}));
}

TEST_F(QuestionPresentation, AQuestionLostDoesNotCountTowardsItsLevel) {
    settings.questions = Questions({100, 100, 200});
    settings.numberOfPlayers = 1;
    settings.questionsPerGroup = 2;
    // One mistake is enough to lose a question, so the single wrong press in Answer(false) leads
    // on to the next one.
    settings.maximumMistakes = 1;
    Build();
    ASSERT_TRUE(RunUntilAsking());

    ASSERT_TRUE(Answer(false));
    EXPECT_EQ(Asked().bonus, 100.0f);  // still the first level
    ASSERT_TRUE(Answer(true));
    // The level is not complete; the list simply goes on into the next one.
    EXPECT_EQ(Asked().bonus, 200.0f);
    // Two questions worth 100 were asked, one lost and one won, and the count stands at 1: just
    // the won one is counted.
    EXPECT_EQ(controller->QuestionCount(), 1);
}

TEST_F(QuestionPresentation, EachButtonShowsOneAnswerInListOrder) {
    struct Case {
        int answers;
        int shownButtons;
    };
    // With five answers the fifth has no button. With two, buttons 2 and 3 must be hidden. Each
    // case builds the scene again, which also refills the buttons list.
    for (const Case c : {Case{3, 3}, Case{5, 4}, Case{2, 2}}) {
        settings.questions = {MakeQuestion("Q", 100, c.answers)};
        Build();
        ASSERT_TRUE(RunUntilAsking());

        // Read from the controller and not from settings, so the comparison holds for whatever
        // order the controller has put the answers in.
        const auto& answers = Asked().answers;
        for (int i = 0; i < 4; ++i) {
            const bool shown = i < c.shownButtons;
            EXPECT_EQ(Shown(buttons[i]), shown) << c.answers << " answers, button " << i;
            // The check also keeps the index in range: with two answers, answers[2] and answers[3]
            // are not read.
            if (shown) {
                EXPECT_EQ(TextOf(buttons[i], "Text"), answers[i].answer);
                EXPECT_TRUE(buttons[i]->GetComponent<cny::widgets::Selectable>()->interactable());
            }
        }
        EXPECT_EQ(TextOf(questionPanel, "Text"), "Q");
        EXPECT_EQ(TextOf(bonusDisplay, "Text"), "100");
    }
}

TEST_F(QuestionPresentation, TheQuestionLimitEndsTheGameWithVictory) {
    struct Case {
        int limit;
        int interstitialsShown;
    };
    // Nine questions are more than either limit, so the limit ends the game and not the end of the
    // list. The two cases sit on either side of the first interstitial: none after five questions,
    // one after six.
    for (const Case c : {Case{5, 0}, Case{6, 1}}) {
        settings.questions = Questions({100, 100, 100, 100, 100, 100, 100, 100, 100});
        settings.questionLimit = c.limit;
        settings.sortQuestions = false;
        Build({.progress = true});
        runner->Step();
        // Loads are completed before the first question, so a count of 0 at limit 5 cannot be put
        // down to an ad that was still loading.
        ads->FinishPendingLoads();
        ASSERT_TRUE(RunUntilAsking());

        int answered = 0;
        // The bound of 20 keeps the test from looping for ever if the game does not end.
        while (!controller->IsGameOver() && answered < 20) {
            ASSERT_TRUE(Answer(true));
            ++answered;
        }
        runner->Step();

        EXPECT_EQ(answered, c.limit) << "limit " << c.limit;
        EXPECT_TRUE(Shown(victoryCanvas));
        // The counter goes one past the limit before the game ends: with a limit of 5, five
        // questions are answered and the counter reads 6.
        EXPECT_EQ(controller->QuestionLimitCount(), c.limit + 1);
        // Searching backwards from position 0 can match only at the start, so this tests the
        // prefix and leaves the score itself open.
        EXPECT_EQ(TextOf(victoryCanvas, "ScoreTexts/TextScore").rfind("分數 ", 0), 0u);
        EXPECT_EQ(Interstitial().TimesShown(), c.interstitialsShown) << "limit " << c.limit;
    }
}

// The question asked on the pass that passes the limit lies under the victory screen, where keys
// can still reach its buttons: they must change nothing.
TEST_F(QuestionPresentation, TheQuestionUnderTheVictoryScreenTakesNoAnswers) {
    settings.questions = Questions({100, 100, 100});
    settings.questionLimit = 1;
    // With a single life, a wrong answer that still counted would show up in the lives or the game
    // over screen checked below.
    settings.lives = 1.0f;
    Build();
    ASSERT_TRUE(RunUntilAsking());
    ASSERT_TRUE(Answer(true));
    runner->Step();
    ASSERT_TRUE(Shown(victoryCanvas));
    const float score = controller->Players()[0].scoreCount;

    AnswerWrong();
    // Pressing every button covers the right answer as well as the wrong one, so neither a gain
    // nor a loss can slip through.
    for (GameObject* button : buttons) {
        button->GetComponent<cny::widgets::Button>()->onClick.Invoke();
    }
    Continue();
    // Three seconds give delayed effects of those presses time to appear before the checks.
    runner->RunSeconds(3.0);

    EXPECT_EQ(controller->Players()[0].scoreCount, score);
    EXPECT_EQ(controller->Players()[0].lives, 1.0f);
    EXPECT_FALSE(Shown(gameOverCanvas));
    EXPECT_TRUE(Shown(victoryCanvas));
}

TEST_F(QuestionPresentation, TheListRunningOutWithTheLimitEndsTheGameOnce) {
    settings.questions = Questions({100, 200, 300});
    // Three questions and a limit of three bring both endings together on the last answer. The
    // victory sound, played once, shows that they did not both run.
    settings.questionLimit = 3;
    settings.questionsPerGroup = 1;
    Build();
    ASSERT_TRUE(RunUntilAsking());

    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(Answer(true));
    }
    // Further frames after the last answer, in which a second ending would still be caught.
    runner->RunFrames(10);

    EXPECT_TRUE(Shown(victoryCanvas));
    EXPECT_EQ(TimesPlayed("victory"), 1);
}

TEST_F(QuestionPresentation, AnEmptyListStartsNoGameAndNeverReachesVictory) {
    // The test sets no questions. It steps frames itself, as RunUntilAsking would just run out of
    // frames here.
    Build();
    runner->Step();
    ads->FinishPendingLoads();

    runner->RunFrames(30);

    EXPECT_TRUE(Shown(errorCanvas));
    // The scene builds this label with "Error: " in it, and the message after that comes from the
    // controller.
    EXPECT_EQ(TextOf(errorCanvas, "Text"), "Error: 題目檔案無法讀取");
    EXPECT_FALSE(Shown(victoryCanvas));
    EXPECT_FALSE(controller->AskingQuestion());
    EXPECT_EQ(Interstitial().TimesShown(), 0);
    EXPECT_EQ(TimesPlayed("victory"), 0);
}

TEST_F(QuestionPresentation, TheTurnPassesAfterEveryQuestion) {
    // The scene has four player slots each time, so with fewer players the turn has to wrap at
    // numberOfPlayers and not at the number of slots.
    for (int players = 1; players <= 4; ++players) {
        settings.numberOfPlayers = players;
        // The parentheses matter: they make ten questions worth 100, where braces would make two,
        // worth 10 and 100.
        settings.questions = Questions(std::vector<float>(10, 100.0f));
        settings.sortQuestions = false;
        settings.maximumMistakes = 1;
        Build({.playerSlots = 4});
        ASSERT_TRUE(RunUntilAsking());

        std::vector<int> turns{controller->CurrentPlayer()};
        for (int i = 0; i < 5; ++i) {
            // Right for i = 0, 2 and 4, wrong for 1 and 3, so the turn is seen to pass after both
            // kinds of answer.
            ASSERT_TRUE(Answer(i % 2 == 0));
            turns.push_back(controller->CurrentPlayer());
        }
        std::vector<int> expected;
        for (int i = 0; i < 6; ++i) {
            // Six entries, the starting player and one after each of five answers. Three players
            // give 0, 1, 2, 0, 1, 2.
            expected.push_back(i % players);
        }
        EXPECT_EQ(turns, expected) << players << " players";
    }
}

TEST_F(QuestionPresentation, TheResetFocusesEachRightAnswerInTurn) {
    settings.numberOfPlayers = 2;
    // In the order given: which question a shuffle puts first depends on the standard library's
    // random distributions.
    settings.randomizeQuestions = false;
    settings.randomizeAnswers = false;
    // Answer 0 is right from the start and the next line makes answer 2 right too, so the reset
    // has two buttons to visit.
    Question question = MakeQuestion("two right", 100, 4, 0);
    question.answers[2].isCorrect = true;
    settings.questions = {question, MakeQuestion("next", 100)};
    Build({.playerSlots = 2});
    ASSERT_TRUE(RunUntilAsking());

    // Chosen by index because AnswerRight would press the first right answer, button 0.
    controller->ChooseAnswer(2);
    Continue();
    runner->Step();
    EXPECT_EQ(Focused(), buttons[0]->GetComponent<cny::widgets::Selectable>());
    runner->RunSeconds(0.5);
    EXPECT_EQ(Focused(), buttons[2]->GetComponent<cny::widgets::Selectable>());
    // This is 0.95 seconds after the step that focused button 0, and the focus still rests on the
    // second right answer.
    runner->RunSeconds(0.45);
    EXPECT_EQ(Focused(), buttons[2]->GetComponent<cny::widgets::Selectable>());
    runner->RunSeconds(0.5);
    EXPECT_FALSE(controller->AskingQuestion());  // the reset's own delay, then the next turn's
    ASSERT_TRUE(RunUntilAsking());
    EXPECT_EQ(Asked().question, "next");
    // Asking the next question clears the focus that the reset left behind.
    EXPECT_EQ(Focused(), nullptr);
}

TEST_F(QuestionPresentation, APictureStartsCloseUpAndIsRevealedAfterTheAnswer) {
    Question withPicture = MakeQuestion("picture", 100);
    withPicture.image = "Images/lantern";
    settings.questions = {withPicture, MakeQuestion("plain", 200)};
    settings.imageCloseupZoom = 50.0f;
    Build();
    ASSERT_TRUE(RunUntilAsking());

    GameObject* picture = questionPanel->FindChild("Image");
    auto* rect = picture->GetComponent<cny::widgets::RectTransform>();
    auto* panelButton = questionPanel->GetComponent<cny::widgets::Selectable>();
    EXPECT_TRUE(Shown(picture));
    EXPECT_EQ(picture->GetComponent<cny::widgets::Image>()->picture, "Images/lantern");
    // The picture's anchors stretch it over the panel, so a zoom of 50 pushes each edge 50 units
    // outwards: the lower corner to -50 and the upper one to 50.
    EXPECT_EQ(rect->OffsetMin(), glm::vec2(-50.0f));
    EXPECT_EQ(rect->OffsetMax(), glm::vec2(50.0f));
    EXPECT_TRUE(panelButton->interactable());

    // The panel is itself a button, and pressing it opens the larger picture.
    questionPanel->GetComponent<cny::widgets::Button>()->onClick.Invoke();
    EXPECT_TRUE(Shown(largerImageCanvas));
    EXPECT_EQ(largerImageCanvas->FindChild("Image")->GetComponent<cny::widgets::Image>()->picture,
              "Images/lantern");
    EXPECT_FALSE(Shown(largerImageCanvas->FindChild("Video")));

    // Answering closes the larger picture and turns the panel's button off, so it cannot be opened
    // again from there.
    AnswerRight();
    EXPECT_FALSE(Shown(largerImageCanvas));
    EXPECT_FALSE(panelButton->interactable());
    // Half a second in, the offset lies strictly between 50 and 0, which shows a gradual reveal
    // and not a jump. At 1.1 seconds it has settled on 0.
    runner->RunSeconds(0.5);
    EXPECT_GT(rect->OffsetMax().x, 0.0f);
    EXPECT_LT(rect->OffsetMax().x, 50.0f);
    runner->RunSeconds(0.6);
    EXPECT_EQ(rect->OffsetMin(), glm::vec2(0.0f));
    EXPECT_EQ(rect->OffsetMax(), glm::vec2(0.0f));

    Continue();
    ASSERT_TRUE(RunUntilAsking());
    EXPECT_EQ(Asked().question, "plain");
    EXPECT_FALSE(Shown(picture));
    EXPECT_FALSE(panelButton->interactable());
}

// A one-second intro for the question panel: a question shows half-way through it.
std::shared_ptr<cny::AnimationClip> OneSecondIntro(BVLGameController::Parts& settings) {
    auto intro = std::make_shared<cny::AnimationClip>("QuestionIn");
    intro->SetLength(1.0f);
    // The settings and the panel's Animation share this one clip. Call this before Build, which
    // copies the settings, and keep the returned pointer for the panel, which exists only
    // afterwards.
    settings.animationQuestion = intro;
    return intro;
}
void GiveThePanelTheIntro(GameObject& panel, std::shared_ptr<cny::AnimationClip> intro) {
    auto& panelAnimation = panel.AddComponent<cny::Animation>();
    // The clip must not start by itself when the component is added; playing it is left to the
    // controller.
    panelAnimation.playAutomatically = false;
    panelAnimation.SetClip(std::move(intro));
}

// While the panel's intro plays, the buttons still show the answered question: a press then must
// not be judged against the question still to come.
TEST_F(QuestionPresentation, AnswersWaitForTheQuestionToBeShown) {
    settings.questions = Questions({100, 100, 100});
    settings.randomizeAnswers = false;
    const auto intro = OneSecondIntro(settings);
    Build();
    GiveThePanelTheIntro(*questionPanel, intro);
    ASSERT_TRUE(RunUntilAsking());
    AnswerRight();
    Continue();
    // The index moves to 1 before the question is shown, so this wait ends inside the gap that the
    // test is about.
    ASSERT_TRUE(runner->RunUntil([this] { return controller->CurrentQuestionIndex() == 1; }, 300));

    for (GameObject* button : buttons) {  // during the intro's first half
        button->GetComponent<cny::widgets::Button>()->onClick.Invoke();
    }
    // Still the state left by the first answer: one question and 100 points, although all buttons,
    // the right one included, were pressed.
    EXPECT_EQ(controller->QuestionNumber(), 1);
    EXPECT_EQ(controller->Players()[0].scoreCount, 100.0f);
    ASSERT_TRUE(RunUntilAsking());
    EXPECT_EQ(controller->CurrentQuestionIndex(), 1);
    EXPECT_EQ(TextOf(questionPanel, "Text"), Asked().question);
    EXPECT_TRUE(controller->TimerRunning());
}

// The wheel starts the next category's game on the same controller right after a victory: a
// press from its first frame, before its first question shows, must score nothing.
TEST_F(QuestionPresentation, AnswersWaitForTheFirstQuestionOfTheNextGame) {
    settings.numberOfPlayers = 2;
    // A single question makes the first right answer the end of the game.
    settings.questions = Questions({500});
    settings.randomizeAnswers = false;
    const auto intro = OneSecondIntro(settings);
    Build({.playerSlots = 2});
    GiveThePanelTheIntro(*questionPanel, intro);
    ASSERT_TRUE(RunUntilAsking());
    AnswerRight();
    Continue();
    ASSERT_TRUE(runner->RunUntil([this] { return Shown(victoryCanvas); }, 600));
    // The sum over both players catches a point credited to either one, whoever has the turn.
    const float scored = controller->Players()[0].scoreCount + controller->Players()[1].scoreCount;
    ASSERT_EQ(scored, 500.0f);

    controller->SetQuestions(Questions({500}));
    controller->StartGame();
    // Presses come before each step, so the first ones arrive before the new game has had a frame.
    // The 20 frames must end before the question shows, as a press after that would rightly score.
    for (int frame = 0; frame < 20; ++frame) {
        for (GameObject* button : buttons) {
            button->GetComponent<cny::widgets::Button>()->onClick.Invoke();
        }
        runner->Step();
    }

    EXPECT_EQ(controller->Players()[0].scoreCount + controller->Players()[1].scoreCount, scored);
    ASSERT_TRUE(RunUntilAsking());
    EXPECT_EQ(TextOf(questionPanel, "Text"), Asked().question);
}

TEST_F(QuestionPresentation, ContinueCountsOncePerQuestion) {
    settings.questions = Questions({100, 100, 100});
    Build();
    ASSERT_TRUE(RunUntilAsking());

    AnswerRight();
    EXPECT_TRUE(Shown(questionPanel->FindChild("Followup")));
    EXPECT_EQ(TextOf(questionPanel, "Followup"), "about " + Asked().question);
    Continue();
    // The second press must be ignored. If it counted, the index below would have moved past 1, to
    // the third question.
    Continue();
    runner->RunSeconds(3.0);

    EXPECT_EQ(controller->CurrentQuestionIndex(), 1);
    EXPECT_FALSE(Shown(questionPanel->FindChild("Followup")));
    EXPECT_FALSE(Shown(questionPanel->FindChild("ButtonContinue")));
}

}  // namespace

namespace {

using namespace quiz_testing;

TEST_F(QuestionPresentation, ThePlayersStripSlidesToThePlayerWhoseTurnItIs) {
    settings.numberOfPlayers = 2;
    settings.questions = Questions({100, 100, 100});
    Build({.playerSlots = 2});
    auto* strip = playersStrip->GetComponent<cny::widgets::RectTransform>();
    ASSERT_TRUE(RunUntilAsking());
    runner->RunSeconds(2.0);
    // The strip needs time to slide, hence the two seconds and the tolerance. The first player's
    // place is -100 and the second's -300, a shift of 200 units to the left.
    EXPECT_NEAR(strip->AnchoredPosition().x, -100.0f, 0.5f);

    ASSERT_TRUE(Answer(true));
    runner->RunSeconds(2.0);

    EXPECT_EQ(controller->CurrentPlayer(), 1);
    EXPECT_NEAR(strip->AnchoredPosition().x, -300.0f, 0.5f);
}

TEST_F(QuestionPresentation, KeysFocusTheFirstAnswerAndThePointerTakesOver) {
    settings.questions = Questions({100, 100});
    Build();
    ASSERT_TRUE(RunUntilAsking());
    ASSERT_EQ(Focused(), nullptr);

    // The key is held for one frame and released in the next, so the controller sees a full press.
    engine->input().PressKey(cny::Key::Down);
    runner->Step();
    engine->input().ReleaseKey(cny::Key::Down);
    runner->Step();
    EXPECT_TRUE(controller->KeyboardControls());
    EXPECT_NE(Focused(), nullptr);

    // Moving the mouse is enough to switch keyboard control off; no click is needed.
    engine->input().MoveMouse({10.0f, 10.0f});
    runner->Step();
    EXPECT_FALSE(controller->KeyboardControls());
}

}  // namespace
