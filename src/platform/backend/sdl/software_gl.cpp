/*
 * Finds out whether an SDL renderer draws through an OpenGL that runs on the CPU. One function
 * asks the current GL context for its renderer string, and the other looks in such a string for
 * the names of software implementations, in lower case so spelling does not matter.
 */
#include "platform/backend/sdl/software_gl.h"

#include <algorithm>
#include <cctype>

namespace cny::sdl {
namespace {

constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER, without GL's own headers

std::string LowerCase(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

}  // namespace

bool NamesSoftwareGl(std::string_view glRenderer) {
    const std::string name = LowerCase(glRenderer);
    // swrast calls itself "Software Rasterizer".
    for (const std::string_view mark : {"llvmpipe", "softpipe", "swrast", "software rasterizer"}) {
        if (name.find(mark) != std::string::npos) {
            return true;
        }
    }
    return false;
}

std::optional<std::string> GlRendererName(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    // Matching the first six letters accepts "opengles2" as well as "opengl".
    if (SDL_GetRendererInfo(renderer, &info) != 0 ||
        std::string_view(info.name).substr(0, 6) != "opengl" ||
        SDL_GL_GetCurrentContext() == nullptr) {
        return std::nullopt;
    }
    using GetString = const unsigned char* (*)(unsigned);
    // Looked up at run time, so nothing here links against GL.
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString != nullptr ? getString(kGlRenderer) : nullptr;
    // Building a std::string from null is undefined, so a missing answer ends here.
    if (name == nullptr) {
        return std::nullopt;
    }
    return std::string(reinterpret_cast<const char*>(name));
}

}  // namespace cny::sdl
