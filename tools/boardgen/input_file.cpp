/*
 * Reads a whole text file or returns an error line that names its role, its path and what went
 * wrong.
 */
#include "boardgen/input_file.h"

#include "platform/files.h"
#include "platform/log.h"

namespace boardgen {

cny::Result<std::string> ReadInputFile(const std::filesystem::path& file, std::string_view what) {
    std::error_code error;
    // The error code overload reports a failed lookup through the status instead of throwing; a
    // status of not found ends in the first branch.
    const std::filesystem::file_status status = std::filesystem::status(file, error);
    std::string_view problem;
    if (!std::filesystem::exists(status)) {
        problem = "no such file";
    } else if (std::filesystem::is_directory(status)) {
        problem = "it is a folder";
    } else if (std::optional<std::string> text = cny::ReadTextFile(file)) {
        return std::move(*text);
    } else {
        problem = "it cannot be read";
    }
    return cny::Result<std::string>::Fail(
        cny::Log::Format("cannot read {0} {1}: {2}", what, file.string(), problem));
}

}  // namespace boardgen
