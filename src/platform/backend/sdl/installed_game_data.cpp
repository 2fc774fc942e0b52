/*
 * Starts the search for shipped data from the executable's folder as SDL reports it, leaving the
 * check of the folder to Resources.
 */
#include "platform/backend/sdl/installed_game_data.h"

#include <SDL.h>

#include <memory>

#include "platform/resources.h"

namespace cny::sdl {

std::optional<std::filesystem::path> InstalledGameData(
    const std::filesystem::path& relativeToExecutable) {
    // SDL_GetBasePath hands over a string that the caller must free with SDL_free.
    const std::unique_ptr<char, decltype(&SDL_free)> basePath(SDL_GetBasePath(), &SDL_free);
    if (basePath == nullptr) {
        return std::nullopt;
    }
    return Resources::InstalledDataBeside(basePath.get(), relativeToExecutable);
}

}  // namespace cny::sdl
