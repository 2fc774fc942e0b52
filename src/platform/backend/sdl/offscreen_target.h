#pragma once
// A render target in memory: an SDL software renderer drawing into a surface, for screenshots
// and benchmarks without any display.
#include <filesystem>

#include <glm/glm.hpp>

#include "platform/backend/sdl/sdl_handles.h"
#include "platform/backend/sdl/view_mapping.h"

namespace cny::sdl {

class OffscreenTarget {
public:
    explicit OffscreenTarget(glm::ivec2 size);

    bool Ok() const { return renderer_ != nullptr; }
    SDL_Renderer* Renderer() const { return renderer_.get(); }
    SDL_Surface* Surface() const { return surface_.get(); }
    // The game view inside the surface, letterboxed like a window of the surface's size.
    ViewMapping View() const;

    // Writes the surface as a PNG; logs and returns false on failure.
    bool SavePng(const std::filesystem::path& file) const;

private:
    SurfaceHandle surface_;
    RendererHandle renderer_;
};

}  // namespace cny::sdl
