#include "platform/backend/sdl/installed_game_data.h"

#include <SDL.h>

#include <memory>

namespace cny::sdl {

std::optional<std::filesystem::path> InstalledGameData(
    const std::filesystem::path& relativeToExecutable) {
    const std::unique_ptr<char, decltype(&SDL_free)> basePath(SDL_GetBasePath(), &SDL_free);
    if (basePath == nullptr) {
        return std::nullopt;
    }
    const std::filesystem::path folder =
        (std::filesystem::path(basePath.get()) / relativeToExecutable).lexically_normal();
    std::error_code error;
    if (!std::filesystem::is_directory(folder / "Resources", error)) {
        return std::nullopt;
    }
    return folder;
}

}  // namespace cny::sdl
