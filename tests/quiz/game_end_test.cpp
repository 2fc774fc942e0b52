// Game over and victory: the end screens, the stored high score and the winner ranking.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/prefs.h"
#include "quiz_scene.h"

namespace {

using namespace quiz_testing;

// Reading prefs under this key tells a score that was stored from one that was only shown on an
// end screen.
constexpr const char* kHighScoreKey = "CS_Game1HighScore";

struct GameEnd : QuizScene {
    // A scene whose game is under way. With `scores`, one player per score has answered a
    // question worth it in turn (0: a wrong answer), and the shown scores have counted up.
    void StartGame(const QuizSceneParts& parts, const std::vector<float>& scores = {}) {
        // An empty score list still needs one player, because a scene without players cannot be
        // set up.
        settings.numberOfPlayers = std::max(static_cast<int>(scores.size()), 1);
        // Shuffling and sorting are off so that question i reaches player i. Scores of {0, 4900,
        // 2000} need the 4900 question to come up on the second player's turn.
        settings.randomizeQuestions = false;
        settings.sortQuestions = false;
        // Several tests call this in a loop on the same settings, so questions from the previous
        // round have to go first.
        settings.questions.clear();
        for (const float score : scores) {
            // A score of 0 comes from a wrong answer, so its question may be worth anything; 100
            // stands in for the bonus.
            settings.questions.push_back(MakeQuestion("Q", score > 0 ? score : 100));
        }
        // Two more keep the game going.
        settings.questions.push_back(MakeQuestion("R", 100));
        settings.questions.push_back(MakeQuestion("S", 100));
        Build(parts);
        for (const float score : scores) {
            // A failed ASSERT leaves only this helper, not the test that called it, though the
            // test is still marked as failed.
            ASSERT_TRUE(RunUntilAsking());
            if (score > 0) {
                AnswerRight();
            } else {
                AnswerWrong();
            }
            runner->RunSeconds(1.5);  // the score counts up while its player's turn lasts
        }
        // Waiting for the next question brings the turn back to the first player, which some tests
        // rely on, and leaves the game in the middle of a question.
        ASSERT_TRUE(RunUntilAsking());
        for (std::size_t i = 0; i < scores.size(); ++i) {
            ASSERT_EQ(controller->Players()[i].score, scores[i]) << "player " << i;
        }
    }
    // The index is the row on the victory screen, counted from the top, and not the player's slot.
    bool RowIconShown(int row) const { return Shown(rankingRows[row]->FindChild("WinnerIcon")); }
    // Ranking rows are not in slot order, so a row's player has to be found by name. A miss is
    // recorded as a failure, and the first player is returned only because a reference must be;
    // the list must not be empty.
    const Brisvale::Types::Player& PlayerNamed(const std::string& name) const {
        for (const auto& player : controller->Players()) {
            if (player.name == name) {
                return player;
            }
        }
        ADD_FAILURE() << "no player named " << name;
        return controller->Players().front();
    }
};

TEST_F(GameEnd, LosingTheLastLifeEndsTheGameAfterContinue) {
    settings.lives = 1.0f;
    StartGame({});
    // The ad is made ready here, so the zero showings checked later come from the game's own rule
    // and not from an ad that had not loaded.
    ads->FinishPendingLoads();
    runner->RunSeconds(controller->TimeLeft() + 0.1);  // time is up
    ASSERT_EQ(controller->Players()[0].lives, 0.0f);

    Continue();
    EXPECT_TRUE(controller->IsGameOver());
    // Together the two waits place the screen between 0.9 and 1.1 seconds after Continue.
    runner->RunSeconds(0.9);
    EXPECT_FALSE(Shown(gameOverCanvas));
    runner->RunSeconds(0.2);

    EXPECT_TRUE(Shown(gameOverCanvas));
    EXPECT_EQ(TextOf(gameOverCanvas, "TextTitle"), "遊戲結束");
    EXPECT_EQ(TextOf(gameOverCanvas, "ScoreTexts/TextScore"), "分數 0");
    EXPECT_EQ(TextOf(gameOverCanvas, "ScoreTexts/TextHighScore"), "最高得分 0");
    EXPECT_EQ(TimesPlayed("gameover"), 1);
    EXPECT_EQ(Interstitial().TimesShown(), 0);  // fewer than six right answers
    // A final score of 0 does not beat the default of 0, so no key is written.
    EXPECT_FALSE(engine->prefs().HasKey(kHighScoreKey));
    runner->RunSeconds(2.0);
    EXPECT_FALSE(controller->AskingQuestion());  // the ask after the reset ends at once
}

TEST_F(GameEnd, TheHighScoreIsStoredOnlyWhenBeaten) {
    struct Case {
        float stored;
        float score;
        float kept;
    };
    // A score of 850 leaves the stored 900 alone, and 950 replaces it. The label must show the
    // kept value, not the score just reached.
    for (const Case c : {Case{900, 850, 900}, Case{900, 900, 900}, Case{900, 950, 950}}) {
        engine->prefs().SetFloat(kHighScoreKey, c.stored);
        StartGame({}, {c.score});

        // Starting the sequence directly with no delay skips losing the lives, and one step is
        // enough to reach the screen.
        controller->StartSequence(controller->GameOver(0.0f));
        runner->Step();

        EXPECT_EQ(engine->prefs().GetFloat(kHighScoreKey), c.kept) << c.score;
        EXPECT_EQ(TextOf(gameOverCanvas, "ScoreTexts/TextHighScore"),
                  "最高得分 " + fmt::format("{}", c.kept));
    }
    // And from one run of the app to the next.
    NewAppRun();
    // Nobody has scored in this game, so 950 can only be what the last case stored.
    StartGame({});
    EXPECT_EQ(controller->HighScore(), 950.0f);
}

TEST_F(GameEnd, WithSeveralPlayersTheBestScoreIsShownAndStoredWhoseverTurnItIs) {
    engine->prefs().SetFloat(kHighScoreKey, 1000);
    // Three turns bring the first player up again with 0 points, while the second holds the best
    // score. Its 4900 also beats the stored 1000, so taking the current player's score would fail
    // both labels and prefs.
    StartGame({.playerSlots = 3, .ranking = true}, {0, 4900, 2000});
    ASSERT_EQ(controller->CurrentPlayer(), 0);  // whose score is not the best

    controller->StartSequence(controller->Victory(0.0f));
    runner->Step();

    EXPECT_EQ(TextOf(victoryCanvas, "ScoreTexts/TextScore"), "分數 4900");
    EXPECT_EQ(TextOf(victoryCanvas, "ScoreTexts/TextHighScore"), "最高得分 4900");
    EXPECT_EQ(engine->prefs().GetFloat(kHighScoreKey), 4900.0f);
}

TEST_F(GameEnd, EachScreenNeedsItsOwnLabelsForTheHighScore) {
    // A victory screen without the high-score label writes nothing.
    StartGame({.victoryHighScore = false}, {500});
    controller->StartSequence(controller->Victory(0.0f));
    runner->Step();
    EXPECT_TRUE(Shown(victoryCanvas));
    // Without the high-score label even the score label, which is present, stays empty, and the
    // 500 is not stored.
    EXPECT_EQ(TextOf(victoryCanvas, "ScoreTexts/TextScore"), "");
    // The missing key also shows that the 500 found at the end is written by the second screen.
    EXPECT_FALSE(engine->prefs().HasKey(kHighScoreKey));

    // A game-over screen without the score label still does.
    StartGame({.gameOverScore = false}, {500});
    controller->StartSequence(controller->GameOver(0.0f));
    runner->Step();
    EXPECT_EQ(engine->prefs().GetFloat(kHighScoreKey), 500.0f);
}

TEST_F(GameEnd, InChineseTheRankingNamesTheWinnersInChinese) {
    struct Case {
        std::vector<float> scores;
        std::string result;
    };
    // Tied winners are named from the last slot to the first, so a tie of players 2 and 3 reads
    // "Player 3、Player 2".
    const Case cases[] = {
        {{100, 300}, "Player 2 以 300 分勝出！"},
        {{300, 500, 500}, "Player 3、Player 2 平手，各得 500 分！"},
        {{200, 200, 200}, "Player 3、Player 2、Player 1 平手，各得 200 分！"},
    };
    for (const Case& c : cases) {
        StartGame({.playerSlots = 4, .ranking = true}, c.scores);
        controller->StartSequence(controller->Victory(0.0f));
        runner->Step();
        EXPECT_EQ(TextOf(victoryCanvas, "TextTitle"), "成績") << c.result;
        EXPECT_EQ(TextOf(victoryCanvas, "TextResult"), c.result);
    }
}

TEST_F(GameEnd, VictoryRanksThePlayersAndNamesTheWinners) {
    // The icons and rows are listed from the top row of the screen down, while the scores are in
    // slot order.
    struct Case {
        std::vector<float> scores;
        std::string result;
        std::vector<bool> icons;
        std::vector<std::string> rows;
    };
    // Tied players keep slot order in the rows but are named in reverse in the sentence: {300,
    // 500, 500} ranks Player 2 above Player 3 yet names Player 3 first. A tie at 0 is still called
    // a draw, but no row gets a winner icon.
    const Case cases[] = {
        {{100, 300}, "Player 2 wins with 300 points!", {true, false}, {"Player 2", "Player 1"}},
        {{300, 500, 500},
         "It's a draw between Player 3, and Player 2, each with 500 points!",
         {true, true, false},
         {"Player 2", "Player 3", "Player 1"}},
        {{0, 0},
         "It's a draw between Player 2, and Player 1, each with 0 points!",
         {false, false},
         {"Player 1", "Player 2"}},
        {{200, 200, 200, 50},
         "It's a draw between Player 3, Player 2, and Player 1, each with 200 points!",
         {true, true, true, false},
         {"Player 1", "Player 2", "Player 3", "Player 4"}},
    };
    for (const Case& c : cases) {
        const int players = static_cast<int>(c.scores.size());
        StartGame({.playerSlots = 4, .ranking = true}, c.scores);
        // The language is set before Victory runs, because that is when the texts checked below
        // are written.
        cny::UseLanguage(*engine, cny::Language::English);

        controller->StartSequence(controller->Victory(0.0f));
        runner->Step();

        EXPECT_EQ(TextOf(victoryCanvas, "TextTitle"), "Results") << c.result;
        EXPECT_EQ(TextOf(victoryCanvas, "TextResult"), c.result);
        for (int i = 0; i < players; ++i) {
            EXPECT_EQ(TextOf(rankingRows[i], ""), c.rows[i]) << c.result << " row " << i;
            const Brisvale::Types::Player& ranked = PlayerNamed(c.rows[i]);
            EXPECT_EQ(TextOf(rankingRows[i], "Score"), fmt::format("{}", ranked.score));
            EXPECT_EQ(RowIconShown(i), c.icons[i]) << c.result << " row " << i;
            EXPECT_EQ(rankingRows[i]->GetComponent<cny::widgets::Label>()->GetColor(),
                      ranked.color);
        }
        // The scene has four rows in every case, so those without a player must be hidden.
        for (int i = players; i < 4; ++i) {
            EXPECT_FALSE(Shown(rankingRows[i])) << c.result << " row " << i;
        }
    }
}

// The category wheel plays on after a ranked victory: the turn must still belong to the player
// whose entry the players strip is centred on.
TEST_F(GameEnd, ARankedVictoryLeavesEachPlayerOnTheirOwnStripEntry) {
    // The second player wins, so the ranking order is the reverse of the slot order, and any
    // reordering of the players themselves would show up below.
    StartGame({.playerSlots = 2, .ranking = true}, {100, 300});
    controller->StartSequence(controller->Victory(0.0f));
    runner->Step();
    ASSERT_EQ(TextOf(rankingRows[0], ""), "Player 2");

    controller->SetQuestions(
        {MakeQuestion("S", 100), MakeQuestion("T", 100), MakeQuestion("U", 100)});
    controller->StartGame();
    runner->Step();  // the start sequence has asked the first question
    ASSERT_TRUE(RunUntilAsking());
    // Two turns cover both players, and each time the strip entry at the current slot must carry
    // that player's name.
    for (int turn = 0; turn < 2; ++turn) {
        const auto slot = static_cast<std::size_t>(controller->CurrentPlayer());
        EXPECT_EQ(TextOf(&playersStrip->Child(slot), "Name"), controller->Players()[slot].name)
            << "turn " << turn;
        AnswerRight();
        runner->RunSeconds(1.5);
        ASSERT_TRUE(RunUntilAsking());
    }
}

TEST_F(GameEnd, VictoryShowsTheRightAnswersOverTheLimit) {
    // A limit of 0 is printed as it stands, giving "1/0". A limit of 2 fits the three questions,
    // so it is not lowered and gives "1/2".
    for (const int limit : {0, 2}) {
        settings.questionLimit = limit;
        StartGame({.progress = true, .ranking = true}, {100});  // one right answer

        controller->StartSequence(controller->Victory(0.0f));
        runner->Step();

        EXPECT_EQ(TextOf(victoryCanvas, "ScoreTexts/TextProgress"), fmt::format("1/{}", limit));
        // Plays are counted across both rounds of the loop, so the second one expects 2.
        EXPECT_EQ(TimesPlayed("victory"), limit == 0 ? 1 : 2);
    }
}

}  // namespace
