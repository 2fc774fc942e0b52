#pragma once
// Where an installed game keeps its shipped data: a folder at a fixed place relative to the
// executable's own (bin/../share/cnyplay), so a copy moved to another prefix still finds it.
#include <filesystem>
#include <optional>

namespace cny::sdl {

// The folder `relativeToExecutable` names from the executable's folder, when it holds the game's
// resources; none in a build tree or when the platform cannot say where the executable is.
std::optional<std::filesystem::path> InstalledGameData(
    const std::filesystem::path& relativeToExecutable);

}  // namespace cny::sdl
