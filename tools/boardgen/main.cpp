// boardgen: the authoring tool that turns word lists into board files and checks them.
#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "boardgen/commands.h"
#include "platform/resources.h"

namespace {

// An installed boardgen reads the installed game's data (its catalogue and boards), as the
// installed game reads them, and never writes there; a build tree's works on the source tree's.
std::optional<std::filesystem::path> LocateGameData() {
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        return std::nullopt;
    }
    auto installed = cny::Resources::InstalledDataBeside(executable.parent_path(),
                                                         CNY_INSTALLED_DATA_FROM_EXECUTABLE);
    if (installed) {
        cny::Resources::SetInstalledDataPath(*installed);
    }
    return installed;
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<std::filesystem::path> installedData = LocateGameData();
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    boardgen::Console console{std::cout, std::cerr, isatty(STDERR_FILENO) ? &std::cerr : nullptr,
                              false, installedData};
    return boardgen::RunBoardgen(arguments, console);
}
