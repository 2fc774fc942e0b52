/*
 * Checks that PrefPathDataFolder creates and returns the organisation and app folder below
 * XDG_DATA_HOME, which is redirected to a temporary folder meanwhile.
 */
#include "platform/backend/sdl/pref_path_data_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "support/temp_folder.h"

namespace cny::sdl {
namespace {

// Points SDL's preference path on Linux into a test folder, and back afterwards.
class ScopedDataHome {
public:
    explicit ScopedDataHome(const std::filesystem::path& home) {
        if (const char* old = std::getenv("XDG_DATA_HOME")) {
            // Copied into a string, as the setenv below may invalidate the pointer from getenv.
            old_ = old;
        }
        setenv("XDG_DATA_HOME", home.c_str(), 1);
    }
    ~ScopedDataHome() {
        if (old_) {
            setenv("XDG_DATA_HOME", old_->c_str(), 1);
        } else {
            unsetenv("XDG_DATA_HOME");
        }
    }
    ScopedDataHome(const ScopedDataHome&) = delete;
    ScopedDataHome& operator=(const ScopedDataHome&) = delete;

private:
    // Empty when the variable was not set, so the destructor removes it instead of leaving an
    // empty value.
    std::optional<std::string> old_;
};

TEST(PrefPathDataFolder, IsTheAppsFolderBelowItsOrganisationInTheDataHome) {
    testing::TempFolder home;
    // Declared after home, so the variable is restored before the TempFolder is destroyed.
    ScopedDataHome scoped(home.path());
    const std::filesystem::path folder = PrefPathDataFolder("Organisation", "App").Locate();
    const std::filesystem::path expected = home / "Organisation" / "App";
    ASSERT_TRUE(std::filesystem::is_directory(expected));
    // Compares the folders themselves, since SDL's path ends in a separator and would differ as
    // text.
    EXPECT_TRUE(std::filesystem::equivalent(folder, expected)) << folder;
}

}  // namespace
}  // namespace cny::sdl
