/*
 * Builds a font library from two files in one folder, with a separate chain for the regular and
 * the bold face. A missing file empties only its own chain.
 */
#include "platform/backend/web/bundled_fonts.h"

#include <system_error>
#include <vector>

#include "platform/log.h"

namespace cny::web {
namespace {

// The file names the build gives the subset faces (backend/web/CMakeLists.txt).
constexpr const char* kRegularFile = "cny-sans-regular.otf";
constexpr const char* kBoldFile = "cny-sans-bold.otf";
constexpr const char* kFamily = "Noto Sans CJK TC";

std::vector<sdl::FontFace> Chain(const std::filesystem::path& file) {
    std::error_code error;
    // With an error code, a failed lookup counts as missing instead of throwing.
    if (!std::filesystem::exists(file, error)) {
        Log::Error("The page's font {0} is missing: text will not be drawn", file.string());
        return {};
    }
    return {sdl::FontFace{file, 0, kFamily, false}};
}

}  // namespace

sdl::FontLibrary BundledFonts(const std::filesystem::path& folder) {
    return sdl::FontLibrary(Chain(folder / kRegularFile), Chain(folder / kBoldFile));
}

}  // namespace cny::web
