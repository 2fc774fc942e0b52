// Judging answers: bonus, mistakes, lives, the timer, the score count-up, the progress tabs and
// the pause.
#include <string>
#include <vector>

#include "platform/animation.h"
#include "platform/widgets/image.h"
#include "platform/widgets/selectable.h"
#include "quiz_scene.h"

namespace {

using namespace quiz_testing;

// Settings outlive a build: StartWith replaces only the player count and the question list, so a
// test changes any other setting before calling it. Several tests call it repeatedly in one body,
// each time for a fresh scene with full lives and no points.
struct Answering : QuizScene {
    // The ASSERT here ends only this helper when it fails, not the test that called it, so later
    // expectations still run and may fail as a consequence.
    void StartWith(std::vector<Question> list, int players = 1,
                   const QuizSceneParts& parts = {.playerSlots = 4}) {
        settings.numberOfPlayers = players;
        settings.questions = std::move(list);
        Build(parts);
        ASSERT_TRUE(RunUntilAsking());
    }
    // The button is looked up at the moment of the call, so the same Choose(true) fits whichever
    // question is being asked.
    void Choose(bool right) {
        controller->ChooseAnswer(right ? ButtonOfCorrectAnswer() : ButtonOfWrongAnswer());
    }
    // Uses at(), so a slot the scene did not build throws instead of reading past the list.
    const Brisvale::Types::Player& Player(int i) const { return controller->Players().at(i); }
};

TEST_F(Answering, WrongAnswersShrinkTheBonusAndTooManyCostALife) {
    // Points and lives are the totals after all the answers. A wrong answer halves the bonus, 100
    // to 50, so {false, true} earns 50. Two wrong answers end the question with nothing earned and
    // take one of the three lives; a single one leaves it open.
    struct Case {
        std::vector<bool> answers;
        float points;
        float lives;
        bool ended;
    };
    const Case cases[] = {
        {{true}, 100, 3, true},
        {{false, true}, 50, 3, true},
        {{false, false}, 0, 2, true},
        {{false}, 0, 3, false},
    };
    for (const Case& c : cases) {
        StartWith({MakeQuestion("Q", 100), MakeQuestion("R", 200)});
        // Wrong answers go to different buttons, as a player's would.
        std::vector<int> wrongButtons;
        // Answer i belongs to button i, so the indices collected here can be passed straight to
        // ChooseAnswer.
        for (int i = 0; i < 4; ++i) {
            if (!Asked().answers[i].isCorrect) {
                wrongButtons.push_back(i);
            }
        }
        std::size_t wrongChosen = 0;
        // Only the chosen branch is evaluated, so wrongChosen moves on for wrong answers alone,
        // and each of them gets a button not used before.
        for (const bool right : c.answers) {
            controller->ChooseAnswer(right ? ButtonOfCorrectAnswer()
                                           : wrongButtons.at(wrongChosen++));
        }
        const std::string where = std::to_string(c.answers.size()) + " answers";
        EXPECT_EQ(Player(0).scoreCount, c.points) << where;
        EXPECT_EQ(Player(0).lives, c.lives) << where;
        // The follow-up and the continue button must appear exactly when the question ends: both
        // stay hidden after one mistake, when a second try is still open.
        EXPECT_EQ(!controller->AskingQuestion(), c.ended) << where;
        EXPECT_EQ(Shown(questionPanel->FindChild("Followup")), c.ended) << where;
        EXPECT_EQ(Shown(questionPanel->FindChild("ButtonContinue")), c.ended) << where;
    }
}

TEST_F(Answering, AWrongButtonCountsOnceAndTheEndShowsTheRightOne) {
    StartWith({MakeQuestion("Q", 100)});
    // Kept in a variable because the control checked below must be that of the very button that
    // was pressed.
    const int wrong = ButtonOfWrongAnswer();
    auto* wrongControl = buttons[wrong]->GetComponent<cny::widgets::Selectable>();

    controller->ChooseAnswer(wrong);
    EXPECT_FALSE(wrongControl->interactable());
    // The display shows the bonus still to be won, already reduced from 100 to 50 before the next
    // answer.
    EXPECT_EQ(TextOf(bonusDisplay, "Text"), "50");
    EXPECT_EQ(TimesPlayed("wrong"), 1);

    Choose(true);
    EXPECT_EQ(Player(0).scoreCount, 50.0f);
    EXPECT_EQ(TimesPlayed("correct"), 1);
    // At the end of the question the selection moves to the right button, while the other three
    // stop being interactable, including the two that were never pressed.
    const auto* events = cny::widgets::EventSystem::Current(*engine);
    EXPECT_EQ(events->CurrentSelected(),
              buttons[ButtonOfCorrectAnswer()]->GetComponent<cny::widgets::Selectable>());
    for (int i = 0; i < 4; ++i) {
        if (i != ButtonOfCorrectAnswer()) {
            EXPECT_FALSE(buttons[i]->GetComponent<cny::widgets::Selectable>()->interactable()) << i;
        }
    }
    controller->ChooseAnswer(ButtonOfCorrectAnswer());  // the question has ended
    EXPECT_EQ(Player(0).scoreCount, 50.0f);
}

// With one mistake allowed, the first wrong answer ends the question, so the bonus falls to 0
// instead of being halved to 50. The next question needs no Continue() here: with two players the
// scene moves on by itself once frames run.
TEST_F(Answering, OneMistakeAllowedWithTwoPlayersPassesTheTurnOnce) {
    settings.maximumMistakes = 1;
    settings.numberOfPlayers = 2;
    settings.questions = {MakeQuestion("Q", 100), MakeQuestion("R", 100), MakeQuestion("S", 100)};
    Build({.playerSlots = 2});
    ASSERT_TRUE(RunUntilAsking());

    Choose(false);
    EXPECT_EQ(controller->Bonus(), 0.0f);
    EXPECT_EQ(TextOf(bonusDisplay, "Text"), "0");
    EXPECT_EQ(Player(0).lives, 2.0f);
    ASSERT_TRUE(RunUntilAsking());

    // Both indices count from 0: the second player now faces the second question.
    EXPECT_EQ(controller->CurrentPlayer(), 1);
    EXPECT_EQ(controller->CurrentQuestionIndex(), 1);
}

// With turns off, two players share one run on the first player's account. A wrong answer then
// does not end the question, unlike in the pause test below, where two players take turns. The
// total is 50 for the first question after one mistake, plus 100 for the second, so 150.
TEST_F(Answering, WithoutTurnsEveryPointGoesToTheFirstPlayer) {
    settings.numberOfPlayers = 2;
    settings.playInTurns = false;
    settings.questions = {MakeQuestion("Q", 100), MakeQuestion("R", 100)};
    Build({.playerSlots = 2});
    ASSERT_TRUE(RunUntilAsking());

    Choose(false);
    EXPECT_TRUE(controller->AskingQuestion());  // one more mistake is allowed
    Choose(true);
    ASSERT_TRUE(RunUntilAsking());
    Choose(true);

    EXPECT_EQ(Player(0).scoreCount, 150.0f);
    EXPECT_EQ(Player(1).scoreCount, 0.0f);
    EXPECT_EQ(controller->CurrentPlayer(), 0);
}

// The two halves tell the rounding rule apart from ordinary rounding: 8.5 shows 8 and 7.5 also
// shows 8, because a tie goes to the even neighbour. At 0.4 the label already reads 0 although
// time is left.
TEST_F(Answering, TheTimerLabelShowsWholeSecondsRoundedToEven) {
    struct Case {
        float left;
        const char* shown;
    };
    // The frame that shows a question counts its time down once.
    const auto frame = static_cast<float>(cny::HeadlessRunner::kDefaultFrameSeconds);
    for (const Case c : {Case{9.6f, "10"}, Case{8.5f, "8"}, Case{7.5f, "8"}, Case{0.4f, "0"}}) {
        // One frame's worth of time is added because the frame that shows the question takes it
        // off again, leaving exactly c.left.
        StartWith({MakeQuestion("Q", 100, 4, 0, /*time=*/c.left + frame)});
        // Exact equality matters: a value slightly off 8.5 or 7.5 would no longer be a tie and
        // would not test the rule.
        ASSERT_EQ(controller->TimeLeft(), c.left);
        // Refreshes the label without lowering the time. Had another frame been taken off, 7.5
        // would have become a little less and shown 7.
        controller->UpdateTime();
        EXPECT_EQ(TextOf(timerIcon, "Text"), c.shown) << c.left;
    }
    StartWith({MakeQuestion("Q", 100, 4, 0, /*time=*/10.0f)});
    runner->RunSeconds(5.0);
    // The bar's fill is the share of the question's own time that is left, so about 0.5 after five
    // of ten seconds.
    EXPECT_FLOAT_EQ(timerIcon->FindChild("Bar")->GetComponent<cny::widgets::Image>()->fillAmount,
                    controller->TimeLeft() / 10.0f);
    EXPECT_NEAR(controller->TimeLeft(), 5.0f, 0.05f);
}

// Stops just short of the two seconds, then steps past them, so that the life is seen to go at the
// end of the time and not before. The last second run checks that an expired timer does not charge
// again on later frames.
TEST_F(Answering, RunningOutOfTimeCostsALifeOnce) {
    StartWith({MakeQuestion("Q", 100, 4, 0, /*time=*/2.0f)});

    runner->RunSeconds(1.9);
    EXPECT_TRUE(controller->TimerRunning());
    EXPECT_EQ(Player(0).lives, 3.0f);
    runner->RunSeconds(0.5);

    EXPECT_FALSE(controller->TimerRunning());
    EXPECT_FALSE(controller->AskingQuestion());
    EXPECT_EQ(Player(0).lives, 2.0f);
    EXPECT_EQ(TimesPlayed("timeup"), 1);
    EXPECT_EQ(TextOf(timerIcon, "Text"), "");
    runner->RunSeconds(1.0);
    EXPECT_EQ(Player(0).lives, 2.0f);
}

TEST_F(Answering, AQuestionWithoutTimeEndsAtOnceButOnlyWithATimer) {
    for (const bool timer : {true, false}) {
        settings.questions = {MakeQuestion("Q", 100, 4, 0, /*time=*/0.0f)};
        Build({.timer = timer});
        // Waits for the question index instead of for an open question, because with a timer the
        // question is already over after the next frame.
        ASSERT_TRUE(
            runner->RunUntil([this] { return controller->CurrentQuestionIndex() == 0; }, 120));
        runner->Step();

        EXPECT_EQ(controller->AskingQuestion(), !timer) << "timer " << timer;
        // Only the timer can end a question for lack of time. Without one, a time of 0 means
        // nothing: the question stays open and all three lives remain.
        EXPECT_EQ(Player(0).lives, timer ? 2.0f : 3.0f) << "timer " << timer;
    }
}

TEST_F(Answering, TheShownScoreCountsUpInWholePoints) {
    struct Case {
        float bonusLoss;
        float shownAtEnd;
    };
    // bonusLoss is the factor the bonus keeps after a mistake. 100 * 0.505 leaves 50.5 points, and
    // the count-up, which moves in whole points, ends on 51.
    for (const Case c : {Case{0.5f, 50.0f}, Case{0.505f, 51.0f}}) {
        settings.bonusLoss = c.bonusLoss;
        StartWith({MakeQuestion("Q", 100)});
        Choose(false);
        Choose(true);

        std::vector<float> shown;
        for (int frame = 0; frame < 120; ++frame) {
            runner->Step();
            // score is the number on display, running after scoreCount, which holds the points
            // won. It has to start moving in the first frame without jumping to its end, never
            // fall, and stay a whole number.
            shown.push_back(Player(0).score);
            EXPECT_EQ(Player(0).scoreText->text(), fmt::format("{}", Player(0).score));
        }
        EXPECT_GT(shown.front(), 0.0f);
        EXPECT_LT(shown.front(), c.shownAtEnd);
        for (std::size_t i = 1; i < shown.size(); ++i) {
            EXPECT_GE(shown[i], shown[i - 1]);
            EXPECT_EQ(shown[i], std::floor(shown[i]));
        }
        EXPECT_EQ(shown.back(), c.shownAtEnd) << c.bonusLoss;
    }
}

// With one mistake allowed, the wrong answer to the second question ends it, so its tab is
// coloured without a further answer.
TEST_F(Answering, TheProgressTabsShowRightAndWrongAnswers) {
    settings.questions = {MakeQuestion("Q", 100), MakeQuestion("R", 100)};
    settings.questionLimit = 2;
    settings.maximumMistakes = 1;
    settings.sortQuestions = false;
    Build({.progress = true});
    ASSERT_TRUE(RunUntilAsking());

    Choose(true);
    Continue();
    ASSERT_TRUE(RunUntilAsking());
    Choose(false);

    std::vector<GameObject*> tabs;
    for (GameObject* child : progressStrip->Children()) {
        // Hidden tabs are left out, so the count below is of those a player sees: one for each
        // question up to the limit.
        if (child->name() == "Tab" && Shown(child)) {
            tabs.push_back(child);
        }
    }
    ASSERT_EQ(tabs.size(), 2u);
    // Green for the question answered right, red for the one answered wrong.
    EXPECT_EQ(tabs[0]->GetComponent<cny::widgets::Image>()->GetColor(), (cny::Color{0, 1, 0, 1}));
    EXPECT_EQ(tabs[1]->GetComponent<cny::widgets::Image>()->GetColor(), (cny::Color{1, 0, 0, 1}));
    EXPECT_EQ(controller->CorrectAnswers(), 1);
}

// The counter behind CorrectAnswers() moves only with a progress strip in the scene; the test
// above, which has one, gets 1 for the same right answer. The question number advances either way.
TEST_F(Answering, WithoutAProgressStripRightAnswersAreNotCounted) {
    StartWith({MakeQuestion("Q", 100)});
    Choose(true);
    EXPECT_EQ(controller->CorrectAnswers(), 0);
    EXPECT_EQ(controller->QuestionNumber(), 1);
}

TEST_F(Answering, APauseFreezesTheTimerTheScoreAndTheSequences) {
    StartWith({MakeQuestion("Q", 100), MakeQuestion("R", 100)}, 2, {.playerSlots = 2});
    runner->RunSeconds(1.0);
    const float timeLeft = controller->TimeLeft();
    Choose(false);  // two players: the question ends and the reset begins
    // No frame has run since the answer, so the time must be exactly what it was.
    EXPECT_EQ(controller->TimeLeft(), timeLeft);

    // A time scale of 0 lets frames run without game time passing. The reset begun by the wrong
    // answer therefore stands still, and the turn has not yet passed to the second player.
    engine->time().timeScale = 0.0;
    runner->RunSeconds(5.0);
    EXPECT_FALSE(controller->AskingQuestion());
    EXPECT_EQ(controller->CurrentPlayer(), 0);

    engine->time().timeScale = 1.0;
    ASSERT_TRUE(RunUntilAsking());
    EXPECT_EQ(controller->CurrentPlayer(), 1);
    const float nextTimeLeft = controller->TimeLeft();
    engine->time().timeScale = 0.0;
    runner->RunSeconds(3.0);
    EXPECT_EQ(controller->TimeLeft(), nextTimeLeft);
    EXPECT_TRUE(controller->TimerRunning());
    EXPECT_EQ(TextOf(timerIcon, "Text"), "10");

    Choose(true);  // behind the pause screen: not taken
    EXPECT_EQ(Player(1).scoreCount, 0.0f);
    EXPECT_TRUE(controller->AskingQuestion());
    engine->time().timeScale = 1.0;
    // Taken now that time runs again. Pausing before the next frame catches the count-up at its
    // very start, with 100 points won and 0 shown.
    Choose(true);
    engine->time().timeScale = 0.0;
    runner->RunSeconds(2.0);
    EXPECT_EQ(Player(1).score, 0.0f);  // still counting from 0 once time goes on
    engine->time().timeScale = 1.0;
    runner->RunSeconds(2.0);
    EXPECT_EQ(Player(1).score, 100.0f);
}

}  // namespace

namespace {

using namespace quiz_testing;

// Ten misses shared by two players are five each, against three lives, so a count without a floor
// would reach -2. Twelve questions are supplied so that the list does not run out first. The game
// must also keep asking after the lives are gone, since RunUntilAsking is asserted in each round.
TEST_F(Answering, WithSeveralPlayersLivesBarsAreHiddenAndLivesStopAtZero) {
    settings.maximumMistakes = 1;
    StartWith(Questions(std::vector<float>(12, 100.0f)), 2);
    for (int slot = 0; slot < 4; ++slot) {
        EXPECT_FALSE(Shown(&Player(slot).livesBar->gameObject())) << slot;
    }
    for (int question = 0; question < 10; ++question) {
        ASSERT_TRUE(RunUntilAsking());
        Choose(false);
        // Gives the scene time to leave the missed question; otherwise the next wait could find
        // the old state.
        runner->RunSeconds(1.5);
    }
    EXPECT_EQ(Player(0).lives, 0.0f);
    EXPECT_EQ(Player(1).lives, 0.0f);

    // Back to one player, whose lives end the game again.
    controller->SetNumberOfPlayers(1);
    // The bar returns with the call itself; no frame or new scene is needed.
    EXPECT_TRUE(Shown(&Player(0).livesBar->gameObject()));
}

// Starting with no lives at all, a time-out has nothing to take, and must not leave -1.
TEST_F(Answering, TimeUpNeverTakesLivesBelowZero) {
    settings.lives = 0.0f;
    StartWith({MakeQuestion("Q", 100, 4, 0, /*time=*/0.5f)});
    runner->RunSeconds(1.0);
    EXPECT_FALSE(controller->TimerRunning());  // the time ran out
    EXPECT_EQ(Player(0).lives, 0.0f);
}

TEST_F(Answering, EachAnswerAndTimeOutSaysHowItWentAndAMissShowsTheRightAnswer) {
    auto correct = std::make_shared<cny::AnimationClip>("Correct");
    correct->SetLength(0.3f);
    settings.animationCorrect = correct;
    StartWith(Questions({100, 100, 100}));
    // A button without an Animation counts as not playing. The right button is looked up on each
    // call, because it may differ from question to question.
    const auto rightButtonPlays = [this] {
        const auto* animation = buttons.at(ButtonOfCorrectAnswer())->GetComponent<cny::Animation>();
        return animation != nullptr && animation->IsPlaying("Correct");
    };

    Choose(true);
    // The three results read "Correct!", "Wrong" and "Time's up!". Each is set by the answer or
    // time-out itself, and cleared when the next question is shown.
    EXPECT_EQ(TextOf(questionPanel, "AnswerResult"), "答對了！");
    Continue();
    ASSERT_TRUE(RunUntilAsking());
    EXPECT_EQ(TextOf(questionPanel, "AnswerResult"), "") << "a new question starts unjudged";

    Choose(false);
    EXPECT_EQ(TextOf(questionPanel, "AnswerResult"), "答錯了");
    EXPECT_FALSE(rightButtonPlays()) << "one mistake left: the right answer stays hidden";
    Choose(false);
    EXPECT_TRUE(rightButtonPlays());
    Continue();
    ASSERT_TRUE(RunUntilAsking());

    // The extra tenth of a second carries the run past the end of the timer. A time-out reveals
    // the right answer just as a final mistake does.
    runner->RunSeconds(controller->TimeLeft() + 0.1);  // time is up
    EXPECT_EQ(TextOf(questionPanel, "AnswerResult"), "時間到！");
    EXPECT_TRUE(rightButtonPlays());
}

TEST_F(Answering, WithSeveralPlayersEachQuestionSaysWhoseTurnItIs) {
    StartWith(Questions({100, 100, 100}), 2);
    // Reads "Player 1's turn". A right answer passes the turn as well, so the next question names
    // Player 2, while a game for one player leaves the text empty.
    EXPECT_EQ(TextOf(questionPanel, "TurnText"), "輪到Player 1");
    Choose(true);
    runner->RunSeconds(1.5);
    ASSERT_TRUE(RunUntilAsking());
    EXPECT_EQ(TextOf(questionPanel, "TurnText"), "輪到Player 2");

    StartWith(Questions({100}), 1);
    EXPECT_EQ(TextOf(questionPanel, "TurnText"), "");
}

TEST_F(Answering, AQuestionWithoutAFollowupShowsNoFollowupBox) {
    Question question = MakeQuestion("Q", 100);
    question.followup.clear();
    StartWith({question});
    Choose(true);
    EXPECT_FALSE(Shown(questionPanel->FindChild("Followup")));
    // The continue button does not depend on the follow-up; without it a single player could not
    // move on.
    EXPECT_TRUE(Shown(questionPanel->FindChild("ButtonContinue")));
}

TEST_F(Answering, TheLivesBarFollowsTheLivesLeft) {
    StartWith({MakeQuestion("Q", 100), MakeQuestion("R", 100)});
    // The reference is held across the answers, so the checks below follow the same bar as it
    // shrinks.
    auto& bar = Player(0).livesBar->rectTransform();
    ASSERT_EQ(controller->LivesBarWidth(), 128.0f);  // 384 wide for 3 lives

    Choose(false);
    Choose(false);  // the second mistake costs a life
    // The bar slides to its new width. After a tenth of a second it is between 384 and the 256
    // that two lives at 128 each amount to, and it gets there within the following two seconds.
    // Its height stays untouched.
    runner->RunSeconds(0.1);
    EXPECT_LT(bar.Width(), 384.0f);
    EXPECT_GT(bar.Width(), 256.0f);
    runner->RunSeconds(2.0);

    EXPECT_NEAR(bar.Width(), 256.0f, 0.5f);
    EXPECT_EQ(bar.Height(), 20.0f);
}

}  // namespace
