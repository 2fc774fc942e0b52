#include "platform/backend/sdl/xdg_player_folders.h"

#include <cstdlib>

#include "platform/files.h"
#include "platform/log.h"

namespace cny::sdl {
namespace {

// The preference store's file, the one file that is settings rather than progress.
constexpr const char* kSettingsFile = "prefs.json";

// An XDG variable counts only when it holds an absolute path.
std::filesystem::path BaseDirectory(const char* variable, const char* fallbackBelowHome) {
    const char* value = std::getenv(variable);
    if (value != nullptr && std::filesystem::path(value).is_absolute()) {
        return value;
    }
    // A relative HOME would name a folder below wherever the game was started.
    const char* home = std::getenv("HOME");
    return home != nullptr && std::filesystem::path(home).is_absolute()
               ? std::filesystem::path(home) / fallbackBelowHome
               : std::filesystem::path{};
}

// A rename, or a copy then removal when the two folders lie on different file systems.
bool MoveFile(const std::filesystem::path& from, const std::filesystem::path& to) {
    CreatePlayerFolders(to.parent_path());
    std::error_code error;
    std::filesystem::rename(from, to, error);
    if (!error) {
        return true;
    }
    if (!std::filesystem::copy_file(from, to, error)) {
        Log::Warning("Cannot move {0} to {1}: {2}", from.string(), to.string(), error.message());
        return false;
    }
    std::filesystem::remove(from, error);
    return true;
}

}  // namespace

XdgPlayerFolders::XdgPlayerFolders(std::filesystem::path dataHome, std::filesystem::path configHome,
                                   std::string app)
    : dataHome_(std::move(dataHome)), configHome_(std::move(configHome)), app_(std::move(app)) {}

XdgPlayerFolders XdgPlayerFolders::FromEnvironment(std::string app) {
    return XdgPlayerFolders(BaseDirectory("XDG_DATA_HOME", ".local/share"),
                            BaseDirectory("XDG_CONFIG_HOME", ".config"), std::move(app));
}

std::filesystem::path XdgPlayerFolders::Locate() const {
    // Joining an empty base with the app's name would give a relative path, so emptiness is kept.
    return dataHome_.empty() ? std::filesystem::path{} : dataHome_ / app_;
}

std::filesystem::path XdgPlayerFolders::LocateSettings() const {
    return configHome_.empty() ? std::filesystem::path{} : configHome_ / app_;
}

void XdgPlayerFolders::AdoptFilesFrom(const std::filesystem::path& oldFolder) const {
    std::error_code error;
    if (Locate().empty() || LocateSettings().empty() ||
        !std::filesystem::is_directory(oldFolder, error)) {
        return;
    }
    bool everythingMoved = true;
    for (const auto& entry : std::filesystem::directory_iterator(oldFolder, error)) {
        const std::filesystem::path name = entry.path().filename();
        const std::filesystem::path target =
            (name == kSettingsFile ? LocateSettings() : Locate()) / name;
        // This check must come before the move, because a rename silently replaces an existing
        // file.
        if (std::filesystem::exists(target, error)) {
            Log::Warning("Kept {0}: {1} already exists", entry.path().string(), target.string());
            everythingMoved = false;
        } else if (MoveFile(entry.path(), target)) {
            Log::Info("Moved {0} to {1}", entry.path().string(), target.string());
        } else {
            everythingMoved = false;
        }
    }
    if (everythingMoved) {
        // Removes a folder only when it is empty, so a parent that still holds something else
        // stays.
        std::filesystem::remove(oldFolder, error);
        // The organisation's folder above, once this app was all it held.
        std::filesystem::remove(oldFolder.parent_path(), error);
    }
}

}  // namespace cny::sdl
