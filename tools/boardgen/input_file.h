#pragma once
// Reads a file that a designer named on the command line, telling apart a missing file, a folder
// and an unreadable file in its error line.
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/result.h"

namespace boardgen {

// `what` names the file's role in the error line ("the catalogue", "the batch file").
cny::Result<std::string> ReadInputFile(const std::filesystem::path& file, std::string_view what);

}  // namespace boardgen
