// boardgen: the authoring tool that turns word lists into board files and checks them.
#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

#include "boardgen/commands.h"

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    boardgen::Console console{std::cout, std::cerr, isatty(STDERR_FILENO) ? &std::cerr : nullptr};
    return boardgen::RunBoardgen(arguments, console);
}
