#pragma once
// Paints a draw list with an SDL_Renderer: a window's or an off-screen surface's, the same code
// for both so screenshots show what players see. Everything is triangles through
// SDL_RenderGeometry, which gives rotation and fills on every SDL renderer.
#include <SDL.h>

#include <memory>
#include <optional>
#include <vector>

#include "platform/backend/sdl/font_library.h"
#include "platform/backend/sdl/mesh.h"
#include "platform/backend/sdl/picture_textures.h"
#include "platform/backend/sdl/text_textures.h"
#include "platform/backend/sdl/view_mapping.h"
#include "platform/widgets/draw_list.h"

namespace cny::sdl {

// The largest rectangle of the picture's aspect inside `box`, centred (a picture that keeps its
// aspect).
widgets::ScreenRect FitPicture(const widgets::ScreenRect& box, glm::vec2 pictureSize);

// Where a text texture of `textSize` sits inside its box for the text's alignment, on whole
// pixels so glyphs stay sharp.
widgets::ScreenRect AlignText(const widgets::DrawText& text, glm::vec2 textSize);

class Painter {
public:
    Painter(SDL_Renderer* renderer, std::shared_ptr<FontLibrary> fonts);

    // Clears the target (bars black, the view in the list's clear colour) and paints the list.
    void Paint(const widgets::DrawList& list, const ViewMapping& view);

    const TextTextures& Texts() const { return texts_; }

private:
    void PaintImage(const widgets::DrawImage& image);
    void PaintText(const widgets::DrawText& text);
    void ClipTo(const std::optional<widgets::ScreenRect>& clip);
    void PaintShape(const Shape& shape, SDL_Texture* texture, const Color& color);
    void Submit(const Mesh& mesh, SDL_Texture* texture, const Color& color);
    void FillRectangle(const widgets::ScreenRect& rect);
    void UseBlendMode(SDL_BlendMode mode);

    SDL_Renderer* renderer_;
    TextTextures texts_;
    PictureTextures pictures_;
    ViewMapping view_;
    // Software renderers fill rectangles much faster than triangles; GPUs do not care.
    bool fillRectanglesAsSuch_ = false;
    std::optional<SDL_Rect> currentClip_;
    SDL_BlendMode blendMode_ = SDL_BLENDMODE_BLEND;
    std::vector<SDL_Vertex> vertices_;
};

}  // namespace cny::sdl
