/*
 * Checks where the player's settings and progress are kept under the XDG folders, and how files
 * from an older folder are moved there. The fixture builds a home in a temporary folder with the
 * old folder already in it; tests write files there, call AdoptFilesFrom and read both places
 * back. The last test works on the real environment variables instead, through a guard that
 * restores them, as FromEnvironment reads the whole process's settings.
 */
#include "platform/backend/sdl/xdg_player_folders.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/files.h"
#include "platform/log.h"
#include "support/temp_folder.h"

namespace cny::sdl {
namespace {

using cny::testing::TempFolder;

class XdgPlayerFoldersTest : public ::testing::Test {
protected:
    // home_ must stay declared before folders_ and oldFolder_, since both are built from its path
    // and members are initialised in the order of declaration.
    XdgPlayerFoldersTest()
        : folders_(home_ / ".local/share", home_ / ".config", "cnyplay"),
          oldFolder_(home_ / ".local/share/Brisvale/CNYPlay") {
        std::filesystem::create_directories(oldFolder_);
        Log::SetConsoleEnabled(false);
    }
    ~XdgPlayerFoldersTest() override { Log::SetConsoleEnabled(true); }

    // A file that cannot be read gives "<missing>", so a failed comparison shows that it was
    // absent rather than empty.
    std::string Text(const std::string& relative) const {
        return ReadTextFile(home_ / relative).value_or("<missing>");
    }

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
    // The parent held nothing but the old folder, so it is removed as well.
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
    // Only save.dat has a rival at its new place; prefs.json moves without a word, hence one
    // warning and not two.
    EXPECT_EQ(log.Texts(LogLevel::Warning).size(), 1u);
}

// Sets the environment variables for one test and puts back what was there.
class Environment {
public:
    Environment(std::initializer_list<std::pair<const char*, const char*>> values) {
        for (const auto& [name, value] : values) {
            const char* before = std::getenv(name);
            // The value is copied at once, as setenv may invalidate the pointer from getenv.
            // nullopt records that the variable was unset, which is not the same as empty.
            saved_.emplace_back(name, before ? std::optional<std::string>(before) : std::nullopt);
            value ? ::setenv(name, value, 1) : ::unsetenv(name);
        }
    }
    // Restores in the order listed, so a name should be listed once: a second entry would have
    // saved the first one's temporary value.
    ~Environment() {
        for (const auto& [name, value] : saved_) {
            value ? ::setenv(name.c_str(), value->c_str(), 1) : ::unsetenv(name.c_str());
        }
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

// Without an absolute home, there is no folder for the player's files: neither the root (an
// empty home) nor the folder the game was started from (a relative one).
TEST(XdgPlayerFolders, WithoutAnAbsoluteHomeThereIsNoFolder) {
    // The cast gives the braced list a single element type; a bare nullptr beside string literals
    // would not compile.
    for (const char* home : {static_cast<const char*>(nullptr), "", "relative/home"}) {
        SCOPED_TRACE(home ? home : "unset");
        const Environment environment{
            {"HOME", home}, {"XDG_DATA_HOME", nullptr}, {"XDG_CONFIG_HOME", "relative"}};
        const XdgPlayerFolders folders = XdgPlayerFolders::FromEnvironment("cnyplay");
        EXPECT_EQ(folders.Locate(), std::filesystem::path{});
        EXPECT_EQ(folders.LocateSettings(), std::filesystem::path{});
    }
}

}  // namespace
}  // namespace cny::sdl
