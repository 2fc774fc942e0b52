#include "app/scenes/save_failure_notice_view.h"

#include <gtest/gtest.h>

#include "common/texts.h"
#include "platform/backend/headless/headless_runner.h"
#include "platform/files.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/widgets/label.h"
#include "shell/save_failure_notice.h"
#include "support/temp_folder.h"

#include <string>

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

// Shown objects only: whether the notice is up, and its line.
std::string NoticeText(HeadlessRunner& runner) {
    GameObject* line = runner.engine().Find("SaveFailureNotice/Banner");
    if (line == nullptr) {
        return {};
    }
    const auto* label = line->GetComponentInChildren<widgets::Label>();
    return label != nullptr ? label->text() : std::string{};
}

// What the player is told at the start, each once: that nothing can be kept (no folder), and that
// the settings file was damaged; then a failed save is told as before.
TEST(StorageNotice, TellsOfEachTroubleWithThePlayersFilesOnceInTurn) {
    const QuietLog quiet;
    cny::testing::TempFolder folder;
    ASSERT_TRUE(WriteTextFileAtomic(folder / "prefs.json", R"({"Language": 2, "Sound)"));
    HeadlessRunner withDamagedSettings{HeadlessOptions{.dataFolder = folder.path()}};
    HeadlessRunner withoutFolder;
    struct Case {
        const char* what;
        HeadlessRunner& runner;
        TextKey told;
    };
    for (const Case& c :
         {Case{"no folder", withoutFolder, TextKey::NoPlayerFolder},
          Case{"damaged settings", withDamagedSettings, TextKey::SettingsSetAside}}) {
        SCOPED_TRACE(c.what);
        c.runner.BuildScene("Empty", [](Engine& engine) { AddSaveFailureNotice(engine); });
        c.runner.Step();
        EXPECT_EQ(NoticeText(c.runner), Text(c.runner.engine(), c.told));
        c.runner.RunSeconds(SaveFailureNotice::kShownSeconds + 0.1);
        EXPECT_EQ(NoticeText(c.runner), "");
        c.runner.RunFrames(10);
        EXPECT_EQ(NoticeText(c.runner), "") << "told once a run";
    }
}

}  // namespace
}  // namespace cny::app
