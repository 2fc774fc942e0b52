#pragma once
// The fonts of the browser build: the page carries them (a system has none to look up), cut down
// to the characters the game's texts use.
#include <filesystem>

#include "platform/backend/sdl/font_library.h"

namespace cny::web {

// The regular and the bold face in `folder`, as the build subset them; logs an error when a file
// is missing, and text then goes undrawn.
sdl::FontLibrary BundledFonts(const std::filesystem::path& folder);

}  // namespace cny::web
