#pragma once
// OpenGL that draws on the CPU (Mesa's llvmpipe, softpipe and swrast, as on a virtual display or
// a machine without a GPU driver): SDL's own software renderer paints as fast, keeps its pixels
// between frames so only what changed is painted, and presents through the window's framebuffer
// at a fraction of the cost of handing each frame to such a GL.
#include <SDL.h>

#include <optional>
#include <string>
#include <string_view>

namespace cny::sdl {

// Whether a GL_RENDERER string names a GL implementation that draws in software.
bool NamesSoftwareGl(std::string_view glRenderer);

// The GL_RENDERER of a renderer that draws through OpenGL (its context current); none for any
// other renderer.
std::optional<std::string> GlRendererName(SDL_Renderer* renderer);

}  // namespace cny::sdl
