/*
 * Checks where player files live under the XDG base folders and how files from an older folder are
 * moved there, settings to the config side and progress to the data side. The fixture makes a
 * temporary home with an empty old folder, which the adoption tests fill before the move and then
 * compare with what is on disk. A file already at its destination wins, and the old copy stays
 * where it was.
 */
#include "platform/backend/sdl/xdg_player_folders.h"

#include <gtest/gtest.h>

#include "platform/files.h"
#include "platform/log.h"
#include "support/temp_folder.h"

namespace cny::sdl {
namespace {

using cny::testing::TempFolder;

class XdgPlayerFoldersTest : public ::testing::Test {
protected:
    XdgPlayerFoldersTest()
        : folders_(home_ / ".local/share", home_ / ".config", "cnyplay"),
          oldFolder_(home_ / ".local/share/Brisvale/CNYPlay") {
        std::filesystem::create_directories(oldFolder_);
        // The setting is static and outlives the fixture, so the destructor turns console output
        // back on for later tests.
        Log::SetConsoleEnabled(false);
    }
    ~XdgPlayerFoldersTest() override { Log::SetConsoleEnabled(true); }

    std::string Text(const std::string& relative) const {
        // A missing file reads as a marker text, so a comparison fails with a readable value.
        return ReadTextFile(home_ / relative).value_or("<missing>");
    }

    // Declared first because the two members below are built from its path.
    TempFolder home_;
    XdgPlayerFolders folders_;
    std::filesystem::path oldFolder_;
};

TEST_F(XdgPlayerFoldersTest, SettingsGoToTheConfigFolderAndProgressToTheDataFolder) {
    EXPECT_EQ(folders_.Locate(), home_ / ".local/share/cnyplay");
    EXPECT_EQ(folders_.LocateSettings(), home_ / ".config/cnyplay");
}

TEST_F(XdgPlayerFoldersTest, TheOldFolderIsMovedOnceAndThenGone) {
    ASSERT_TRUE(WriteTextFileAtomic(oldFolder_ / "prefs.json", R"({"SoundVolume":0})"));
    ASSERT_TRUE(WriteTextFileAtomic(oldFolder_ / "save.dat", "progress"));

    folders_.AdoptFilesFrom(oldFolder_);
    EXPECT_EQ(Text(".config/cnyplay/prefs.json"), R"({"SoundVolume":0})");
    EXPECT_EQ(Text(".local/share/cnyplay/save.dat"), "progress");
    EXPECT_FALSE(std::filesystem::exists(oldFolder_));
    // The emptied parent has to go as well, not just the folder that held the files.
    EXPECT_FALSE(std::filesystem::exists(oldFolder_.parent_path()));

    // A later run finds nothing to move and leaves the new files alone.
    ASSERT_TRUE(WriteTextFileAtomic(home_ / ".local/share/cnyplay/save.dat", "newer progress"));
    folders_.AdoptFilesFrom(oldFolder_);
    EXPECT_EQ(Text(".local/share/cnyplay/save.dat"), "newer progress");
}

TEST_F(XdgPlayerFoldersTest, AFileAlreadyAtItsNewPlaceIsNotOverwrittenAndTheOldOneStays) {
    ASSERT_TRUE(WriteTextFileAtomic(oldFolder_ / "save.dat", "old progress"));
    ASSERT_TRUE(WriteTextFileAtomic(oldFolder_ / "prefs.json", "old settings"));
    ASSERT_TRUE(WriteTextFileAtomic(home_ / ".local/share/cnyplay/save.dat", "new progress"));
    LogCapture log;

    folders_.AdoptFilesFrom(oldFolder_);
    EXPECT_EQ(Text(".local/share/cnyplay/save.dat"), "new progress");
    EXPECT_EQ(Text(".local/share/Brisvale/CNYPlay/save.dat"), "old progress");
    EXPECT_EQ(Text(".config/cnyplay/prefs.json"), "old settings");
    // Two files were offered and one was in conflict, hence a single warning; the conflict did not
    // stop the settings from moving.
    EXPECT_EQ(log.Texts(LogLevel::Warning).size(), 1u);
}

}  // namespace
}  // namespace cny::sdl
