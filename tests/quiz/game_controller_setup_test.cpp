// Scene start, players, the start sequence and the question order.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "platform/prefs.h"
#include "quiz/quiz_types.h"
#include "quiz_scene.h"

namespace {

using namespace quiz_testing;

using SceneStart = QuizScene;

TEST_F(SceneStart, HidesTheScreensReadsTheHighScoreAndLoadsTheInterstitial) {
    // The score is stored before the scene is built, so the 900 read back after a single step can
    // only have come from prefs.
    engine->prefs().SetFloat("CS_Game1HighScore", 900.0f);
    settings.questions = Questions({100});
    Build();

    runner->Step();

    EXPECT_FALSE(Shown(gameOverCanvas));
    EXPECT_FALSE(Shown(victoryCanvas));
    EXPECT_FALSE(Shown(largerImageCanvas));
    EXPECT_FALSE(Shown(errorCanvas));
    EXPECT_FALSE(Shown(questionPanel->FindChild("ButtonContinue")));
    EXPECT_FALSE(Shown(questionPanel->FindChild("Image")));
    EXPECT_EQ(controller->HighScore(), 900.0f);
    // This is an ASSERT because the lines below use the interstitial, which has to exist first.
    ASSERT_EQ(ads->Interstitials().size(), 1u);
    EXPECT_EQ(Interstitial().AdUnitId(), "ad-unit/quiz");
    EXPECT_TRUE(Interstitial().Loading());
    for (GameObject* button : buttons) {
        EXPECT_FALSE(Shown(button));
    }
}

TEST_F(SceneStart, AStartScreenWaitsForStartGame) {
    settings.questions = Questions({100, 200});
    Build({.startCanvas = true});

    // Thirty frames give a game that did not wait for StartGame time to open with a question by
    // itself.
    runner->RunFrames(30);
    EXPECT_TRUE(Shown(startCanvas));
    EXPECT_FALSE(controller->AskingQuestion());

    controller->StartGame();
    EXPECT_TRUE(RunUntilAsking());
}

TEST_F(SceneStart, TheWheelsQuestionsReplaceTheAuthoredOnes) {
    settings.questions = Questions({100});
    Build({.startCanvas = true});
    runner->Step();

    // The list is swapped after the scene's first frame but before StartGame. An asked bonus of
    // 300 marks the first new question; 100 would be the authored one.
    controller->SetQuestions(Questions({300, 400, 500}));
    controller->StartGame();

    ASSERT_TRUE(RunUntilAsking());
    EXPECT_EQ(controller->Questions().size(), 3u);
    EXPECT_EQ(Asked().bonus, 300.0f);
}

TEST_F(SceneStart, PlayerCountFollowsTheSlotsAndTheSlider) {
    struct Case {
        int slots;
        float setting;
        int players;
        const char* label;
    };
    // The slider value is capped by the slots, so 4.0 with two slots gives 2 players. Otherwise it
    // is rounded to the nearest whole number with halves going to the even one: 2.5 gives 2 and
    // 3.5 gives 4.
    const Case cases[] = {
        {2, 4.0f, 2, "2 PLAYERS"}, {4, 2.0f, 2, "2 PLAYERS"}, {4, 2.5f, 2, "2 PLAYERS"},
        {4, 3.5f, 4, "4 PLAYERS"}, {4, 3.0f, 3, "3 PLAYERS"},
    };
    for (const Case& c : cases) {
        // Each case starts again from one player, so the count checked below is the work of
        // SetNumberOfPlayers and not left over from the case before.
        settings.numberOfPlayers = 1;
        Build({.playerSlots = c.slots, .startCanvas = true});
        cny::UseLanguage(*engine, cny::Language::English);
        runner->Step();

        controller->SetNumberOfPlayers(c.setting);

        const std::string where = std::to_string(c.slots) + " slots, " + std::to_string(c.setting);
        EXPECT_EQ(controller->NumberOfPlayers(), c.players) << where;
        // A group holds two questions per player, so the size has to follow the count: 3 players
        // make groups of 6.
        EXPECT_EQ(controller->Settings().questionsPerGroup, 2 * c.players) << where;
        EXPECT_EQ(TextOf(startCanvas, "NumberOfPlayers/HandleSlideArea/Handle/Text"), c.label)
            << where;
        EXPECT_EQ(controller->CurrentPlayer(), 0) << where;
        // Slots beyond the player count stay in Players() but are marked with a score of -1 and
        // hidden in the strip. With 4 slots and 2 players, that is slots 2 and 3.
        for (int i = 0; i < c.slots; ++i) {
            const bool playing = i < c.players;
            EXPECT_EQ(controller->Players()[i].score, playing ? 0.0f : -1.0f) << where << " #" << i;
            EXPECT_EQ(Shown(&playersStrip->Child(i)), playing) << where << " #" << i;
        }
    }
}

TEST_F(SceneStart, PlayersGetTheirLivesNamesColoursAndTheLivesBarScale) {
    settings.numberOfPlayers = 3;
    settings.lives = 4.0f;
    Build({.playerSlots = 3});

    runner->Step();

    for (const auto& player : controller->Players()) {
        EXPECT_EQ(player.lives, 4.0f);
        EXPECT_EQ(player.nameText->text(), player.name);
        EXPECT_EQ(player.nameText->GetColor(), player.color);
        EXPECT_EQ(player.scoreText->text(), "0");
    }
    // The width is already divided by the starting lives: 384 / 4 = 96.
    EXPECT_EQ(controller->LivesBarWidth(), 384.0f / 4.0f);
}

TEST_F(SceneStart, WithoutPlayerSlotsTheGameCannotBeSetUp) {
    // The capture has to exist before the scene runs, because the message is logged during the
    // first step.
    cny::LogCapture log;
    Build({.playerSlots = 0});

    runner->Step();

    EXPECT_TRUE(log.Contains(cny::LogLevel::Error,
                             "You cannot play the game without setting up at least one player in "
                             "the Player Options list"));
}

using StartSequence = QuizScene;

TEST_F(StartSequence, OrdersTheQuestionsByBonusAfterShufflingThem) {
    settings.questions = Questions({300, 100, 200, 100, 300, 200, 100});
    settings.questionsPerGroup = 2;
    Build();

    ASSERT_TRUE(RunUntilAsking());

    // Only the bonuses are compared, since the order among questions with the same bonus is left
    // to the shuffle.
    std::vector<float> bonuses;
    for (const auto& q : controller->Questions()) {
        bonuses.push_back(q.bonus);
    }
    EXPECT_EQ(bonuses, (std::vector<float>{100, 100, 100, 200, 200, 300, 300}));
    // With sorting on, the group size from the settings is kept. The next test shows the unsorted
    // case, where the length of the list takes its place.
    EXPECT_EQ(controller->Settings().questionsPerGroup, 2);
    EXPECT_EQ(Asked().bonus, 100.0f);
}

TEST_F(StartSequence, WithoutSortingTheWholeListIsOneBonusLevel) {
    settings.questions = Questions({300, 100, 200});
    // With sorting and shuffling both off the authored order stands, so Q0 is asked first although
    // its bonus of 300 is the highest.
    settings.sortQuestions = false;
    settings.randomizeQuestions = false;
    Build();

    ASSERT_TRUE(RunUntilAsking());

    EXPECT_EQ(controller->Settings().questionsPerGroup, 3);
    EXPECT_EQ(Asked().question, "Q0");
}

TEST_F(StartSequence, FirstQuestionPicksThePositionInTheOrderedList) {
    // The setting counts from one. Each bonus is 100 times its position in the sorted list, so a
    // first question of 3 must ask the one worth 300.
    for (const int first : {1, 3}) {
        settings.questions = Questions({100, 200, 300, 400});
        settings.firstQuestion = first;
        Build();

        ASSERT_TRUE(RunUntilAsking());
        EXPECT_EQ(Asked().bonus, 100.0f * static_cast<float>(first)) << first;
    }
}

TEST_F(StartSequence, TheQuestionLimitIsClampedAndNumbersTheProgressTabs) {
    settings.questions = Questions({100, 100, 200, 200, 300, 300});
    // Ten is more than the six questions available, so the limit drops to 6, and the total in the
    // progress text and the number of tabs follow it.
    settings.questionLimit = 10;
    Build({.progress = true});

    runner->Step();
    EXPECT_EQ(controller->Settings().questionLimit, 6);
    EXPECT_EQ(TextOf(progressStrip, "Text"), "0/6");
    std::vector<std::string> tabTexts;
    // The hidden template is also named "Tab", so the name alone would count one tab too many;
    // visibility tells the copies apart.
    for (GameObject* child : progressStrip->Children()) {
        if (child->name() == "Tab" && Shown(child)) {
            tabTexts.push_back(TextOf(child, "Text"));
        }
    }
    EXPECT_EQ(tabTexts, (std::vector<std::string>{"1", "2", "3", "4", "5", "6"}));
    EXPECT_FALSE(Shown(progressStrip->FindChild("Tab")));  // the template
    EXPECT_EQ(controller->ProgressTabSize(), 80.0f);

    ASSERT_TRUE(RunUntilAsking());
    EXPECT_EQ(TextOf(progressStrip, "Text"), "1/6");
}

// The shuffle draws each position from itself to the end: every order of three questions comes
// up about equally often (a draw over the whole list would favour some orders).
TEST(ShuffleRule, EveryOrderIsEquallyLikely) {
    // A fixed seed gives the same counts on every run, so the tolerance below cannot fail by
    // chance now and then.
    cny::Random random(7);
    std::map<std::string, int> counts;
    // Six orders share 60000 runs, about 10000 each, with 1000 allowed either way. A draw over the
    // whole list has 27 equal outcomes, which cannot split evenly over six orders: each would get
    // 4/27 or 5/27 of the runs, about 8889 or 11111, both outside the tolerance.
    constexpr int kRuns = 60000;
    for (int run = 0; run < kRuns; ++run) {
        std::vector<char> items{'a', 'b', 'c'};
        Brisvale::Types::ShuffleInPlace(items, random);
        ++counts[std::string(items.begin(), items.end())];
    }
    // The map holds only orders that came up, so one that is missing would slip past the loop
    // below without this check.
    ASSERT_EQ(counts.size(), 6u);
    for (const auto& [order, count] : counts) {
        EXPECT_NEAR(count, kRuns / 6, kRuns / 60) << order;
    }
}

}  // namespace
