/*
 * Runs the headless engine on a data folder that cannot exist, so that a changed preference fails
 * to save, and checks the banner that tells the player. The fixture adds the notice while building
 * its first scene; each test then writes a preference, lets the engine run and looks for the
 * banner below the notice object. The new value stays readable in memory even though the write
 * failed.
 */
#include "app/scenes/save_failure_notice_view.h"

#include <gtest/gtest.h>

#include "platform/backend/headless/headless_runner.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "shell/save_failure_notice.h"

namespace cny::app {
namespace {

// Keeps the expected errors of failed writes off the test output.
struct QuietLog {
    QuietLog() { Log::SetConsoleEnabled(false); }
    ~QuietLog() { Log::SetConsoleEnabled(true); }
};

class SaveFailureNoticeTest : public ::testing::Test {
protected:
    // The members are built before this body, quiet_ first, so console logging is already off when
    // the runner is constructed and comes back on after the runner is destroyed.
    SaveFailureNoticeTest() {
        runner.BuildScene("Empty", [](Engine& engine) { AddSaveFailureNotice(engine); });
    }

    // Find sees shown objects only.
    bool Shown() {
        // Checks the notice itself first, so that a scene without any notice is not mistaken for
        // one whose banner is hidden.
        EXPECT_NE(runner.engine().Find("SaveFailureNotice"), nullptr);
        return runner.engine().Find("SaveFailureNotice/Banner") != nullptr;
    }

    // A data folder that cannot be: a device stands where its parent folder should be.
    QuietLog quiet_;
    HeadlessRunner runner{HeadlessOptions{.dataFolder = "/dev/null/cnyplay-data"}};
};

TEST_F(SaveFailureNoticeTest, AFailedSaveIsToldOnceForAFewSecondsAndPlayGoesOn) {
    runner.RunFrames(10);
    EXPECT_FALSE(Shown()) << "nothing failed yet";

    runner.engine().prefs().SetFloat("CS_Game1HighScore", 3800);
    // Makes the write happen now, since the failure count is read before another frame runs.
    runner.engine().saves().Flush();
    EXPECT_EQ(runner.engine().SaveFailures(), 1);
    runner.Step();
    EXPECT_TRUE(Shown());
    EXPECT_FLOAT_EQ(runner.engine().prefs().GetFloat("CS_Game1HighScore"), 3800)
        << "the value stays for this run";

    runner.RunSeconds(SaveFailureNotice::kShownSeconds + 0.1);
    EXPECT_FALSE(Shown());
    runner.engine().prefs().SetFloat("CS_Game1HighScore", 4000);
    runner.RunFrames(10);
    EXPECT_FALSE(Shown()) << "told once a run";
}

TEST_F(SaveFailureNoticeTest, StaysOverEverySceneTheGameOpens) {
    // No flush here: the failure has to surface by itself during the scene change or the step
    // after it.
    runner.engine().prefs().SetFloat("SoundVolume", 0);
    runner.BuildScene("Next", [](Engine&) {});
    runner.Step();
    EXPECT_TRUE(Shown());
}

}  // namespace
}  // namespace cny::app
