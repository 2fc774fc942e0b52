/*
 * Starts a small menu scene with chosen stored scores and checks which buttons are unlocked and
 * what the score label reads. StartedMenu writes the scores to the preferences, builds the scene
 * and runs two frames, all in its constructor, so a test only has to construct it and look.
 * MenuParts can leave out a button or the label to reach the warning paths.
 */
#include "shell/start_menu.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

#include "platform/backend/headless/headless_runner.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "support/temp_folder.h"

namespace {

using cny::LogLevel;

// An empty score leaves its key unset, as on a fresh install, which is a different case from a
// stored 0.
struct StoredScores {
    std::optional<float> game1 = std::nullopt;
    std::optional<float> game2 = std::nullopt;
    std::optional<float> vertical = std::nullopt;
};

struct MenuParts {
    bool button2 = true;
    bool button3 = true;
    bool highScoreLabel = true;
    // How the second and third game buttons are authored.
    bool authoredInteractable = false;
};

// A start menu reduced to what the shell components look for, started with the given scores in
// the preference store.
class StartedMenu {
public:
    // The scores go in before the scene is built, so the components find them when they start.
    explicit StartedMenu(const StoredScores& scores, const MenuParts& parts = {}) {
        Store("CS_Game1HighScore", scores.game1);
        Store("CS_Game2HighScore", scores.game2);
        Store("CS_GameVerticalHighScore", scores.vertical);
        runner.BuildScene("Menu", [parts](cny::Engine& engine) { Build(engine, parts); });
        runner.RunFrames(2);
    }

    cny::HeadlessRunner& Runner() { return runner; }
    cny::Engine& Engine() { return runner.engine(); }
    // The name must belong to an object in the scene, since the result of Find is used without a
    // null check.
    cny::widgets::Button* ButtonNamed(const char* name) {
        return Engine().Find(name)->GetComponent<cny::widgets::Button>();
    }
    bool Unlocked(const char* name) { return ButtonNamed(name)->interactable(); }
    std::string ShownScore() {
        return Engine().Find("HighScore")->GetComponent<cny::widgets::Label>()->text();
    }

private:
    static void Build(cny::Engine& engine, const MenuParts& parts) {
        cny::Engine::ConstructionScope scope(engine);
        for (auto [name, wanted] :
             {std::pair{"Button2", parts.button2}, std::pair{"Button3", parts.button3}}) {
            if (wanted) {
                engine.CreateObject(name).AddComponent<cny::widgets::Button>().SetInteractable(
                    parts.authoredInteractable);
            }
        }
        if (parts.highScoreLabel) {
            // The placeholder differs from any expected score, so a label reading "0" proves that
            // the component wrote it.
            engine.CreateObject("HighScore").AddComponent<cny::widgets::Label>().SetText("-");
        }
        cny::GameObject& shell = engine.CreateObject("Shell");
        shell.AddComponent<LevelScript>();
        shell.AddComponent<HighScore>();
    }

    void Store(const char* key, std::optional<float> value) {
        if (value) {
            runner.engine().prefs().SetFloat(key, *value);
        }
    }

    cny::testing::TempFolder data;
    cny::HeadlessRunner runner{cny::HeadlessOptions{data.path()}};
};

TEST(LevelScript, AFreshInstallUnlocksNothingAndTheLabelShowsZero) {
    StartedMenu menu({});
    EXPECT_FALSE(menu.Unlocked("Button2"));
    EXPECT_FALSE(menu.Unlocked("Button3"));
    EXPECT_EQ(menu.ShownScore(), "0");
    const auto* gate = menu.Engine().FindObjectOfType<LevelScript>();
    EXPECT_EQ(gate->Button2(), menu.ButtonNamed("Button2"));
    EXPECT_EQ(gate->Button3(), menu.ButtonNamed("Button3"));
}

TEST(LevelScript, StoredQuizScoresUnlockTheSecondAndThirdButtonsFrom3800) {
    struct Case {
        StoredScores scores;
        bool button2;
        bool button3;
    };
    // A score counts from 3800 inclusive, so 3799.9 falls short. Game 1 reaching it unlocks
    // Button2 alone, however high it goes: 1.0e6 with game 2 at 0 leaves Button3 locked. Game 2
    // reaching it unlocks both, even when game 1 is 0 or has no score. The -4000 row would catch a
    // comparison that ignores the sign.
    const Case cases[] = {
        {{.game1 = 3800.0f}, true, false},
        {{.game1 = 3799.9f}, false, false},
        {{.game1 = 1.0e6f, .game2 = 0.0f}, true, false},
        {{.game2 = 3800.0f}, true, true},
        {{.game1 = 0.0f, .game2 = 5000.0f}, true, true},
        {{.game1 = 3800.0f, .game2 = 3799.9f}, true, false},
        {{.game1 = -4000.0f, .game2 = -4000.0f}, false, false},
    };
    for (const Case& c : cases) {
        // In the trace text, -1 marks a score that was not stored; no row uses it as a real score.
        SCOPED_TRACE(::testing::Message() << "game 1: " << c.scores.game1.value_or(-1)
                                          << ", game 2: " << c.scores.game2.value_or(-1));
        StartedMenu menu(c.scores);
        EXPECT_EQ(menu.Unlocked("Button2"), c.button2);
        EXPECT_EQ(menu.Unlocked("Button3"), c.button3);
    }
}

TEST(LevelScript, NeverLocksAButtonAuthoredUsable) {
    // Both scores are below 3800, so buttons that were authored locked would stay locked here.
    // These start usable and must remain so.
    StartedMenu menu({.game1 = 0.0f, .game2 = 0.0f}, MenuParts{.authoredInteractable = true});
    EXPECT_TRUE(menu.Unlocked("Button2"));
    EXPECT_TRUE(menu.Unlocked("Button3"));
}

TEST(LevelScript, AMissingButtonIsReportedAndTheOtherStillUnlocks) {
    cny::LogCapture log;
    // This score is enough for both buttons, so the missing Button3 is the only reason for a
    // warning, and Button2 must still unlock.
    StartedMenu menu({.game2 = 3800.0f}, MenuParts{.button3 = false});
    EXPECT_TRUE(menu.Unlocked("Button2"));
    EXPECT_EQ(menu.Engine().FindObjectOfType<LevelScript>()->Button3(), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "LevelScript: the scene has no button named \"Button3\" to unlock."));
    EXPECT_FALSE(log.Contains(LogLevel::Warning,
                              "LevelScript: the scene has no button named \"Button2\" to unlock."));
}

TEST(HighScore, ShowsTheStoredVerticalQuizScoreInTheDefaultNumberForm) {
    // The expected texts carry no trailing zeros: 3800.0f reads "3800". The fractions .5 and .25
    // are exact in binary, so float rounding cannot disturb the digits.
    const std::pair<float, const char*> cases[] = {
        {0.0f, "0"}, {3800.0f, "3800"}, {1234.5f, "1234.5"}, {150.25f, "150.25"}};
    for (const auto& [score, shown] : cases) {
        SCOPED_TRACE(shown);
        StartedMenu menu({.vertical = score});
        EXPECT_EQ(menu.ShownScore(), shown);
        // The component must hold the very label found under that name, not merely one with the
        // same text.
        EXPECT_EQ(menu.Engine().FindObjectOfType<HighScore>()->Hs(),
                  menu.Engine().Find("HighScore")->GetComponent<cny::widgets::Label>());
    }
}

TEST(HighScore, AMenuWithoutTheLabelIsReported) {
    // Created before the menu, whose constructor already runs the frames in which the warning can
    // appear.
    cny::LogCapture log;
    StartedMenu menu({}, MenuParts{.highScoreLabel = false});
    EXPECT_EQ(menu.Engine().FindObjectOfType<HighScore>()->Hs(), nullptr);
    EXPECT_TRUE(log.Contains(
        LogLevel::Warning,
        "HighScore: the scene has no label named \"HighScore\" to show the score on."));
}

}  // namespace
