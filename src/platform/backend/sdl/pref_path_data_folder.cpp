/*
 * Asks SDL for the player's data directory and returns it as a filesystem path, or an empty path
 * when SDL can give none.
 */
#include "platform/backend/sdl/pref_path_data_folder.h"

#include <SDL.h>

#include <memory>
#include <utility>

namespace cny::sdl {

PrefPathDataFolder::PrefPathDataFolder(std::string organisation, std::string app)
    : organisation_(std::move(organisation)), app_(std::move(app)) {}

std::filesystem::path PrefPathDataFolder::Locate() const {
    // SDL allocates this string, so it must go back through SDL_free.
    const std::unique_ptr<char, decltype(&SDL_free)> prefPath(
        SDL_GetPrefPath(organisation_.c_str(), app_.c_str()), &SDL_free);
    if (prefPath == nullptr) {
        return {};
    }
    return std::filesystem::path(prefPath.get());
}

}  // namespace cny::sdl
