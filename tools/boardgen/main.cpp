// boardgen: the authoring tool that turns word lists into board files and checks them.
#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "boardgen/commands.h"
#include "platform/resources.h"

namespace {

// An installed boardgen works on the installed game's boards (and says so in its usage), as the
// installed game reads them; a build tree's works on the source tree's.
void LocateGameData() {
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        return;
    }
    if (auto installed = cny::Resources::InstalledDataBeside(executable.parent_path(),
                                                             CNY_INSTALLED_DATA_FROM_EXECUTABLE)) {
        cny::Resources::SetInstalledDataPath(*installed);
    }
}

}  // namespace

int main(int argc, char** argv) {
    LocateGameData();
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    boardgen::Console console{std::cout, std::cerr, isatty(STDERR_FILENO) ? &std::cerr : nullptr};
    return boardgen::RunBoardgen(arguments, console);
}
