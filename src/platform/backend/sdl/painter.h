#pragma once
// Paints a draw list with an SDL_Renderer: a window's or an off-screen surface's, the same code
// for both so screenshots show what players see. Everything is triangles through
// SDL_RenderGeometry, which gives rotation and fills on every SDL renderer.
#include <SDL.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/backend/sdl/font_library.h"
#include "platform/backend/sdl/layer_pictures.h"
#include "platform/backend/sdl/mesh.h"
#include "platform/backend/sdl/picture_textures.h"
#include "platform/backend/sdl/text_textures.h"
#include "platform/backend/sdl/turned_picture.h"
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

    // Where the view does not fill the target, the bars' colour: black by default (a desktop
    // window); a phone page takes one of the game's own, where black bars look like a fault.
    void SetBarColour(Color colour) { barColour_ = colour; }

    // Clears the target (the bars, the view in the list's clear colour) and paints the list.
    void Paint(const widgets::DrawList& list, const ViewMapping& view);
    // Paints again only inside `regions` (target pixels within the view) of a target that shows
    // an earlier frame of the same view: each region is cleared and the commands whose `bounds`
    // (one per command, from Bounds) meet it are painted, clipped to it.
    void Repaint(const widgets::DrawList& list, const ViewMapping& view,
                 const std::vector<SDL_Rect>& regions,
                 const std::vector<std::optional<SDL_Rect>>& bounds);
    // Where a command paints on a target of `view`, in target pixels inside the view and the
    // command's clip; none when it paints nothing. Layer pictures are those of the last list
    // painted.
    std::optional<SDL_Rect> Bounds(const widgets::DrawCommand& command, const ViewMapping& view);

    // Makes the textures of the list's texts and pictures (its layers' too) that are not made
    // yet, until `clock` (seconds) passes `deadline`: true once all of them are ready, so
    // painting the list makes none.
    bool Prepare(const widgets::DrawList& list, double deadline,
                 const std::function<double()>& clock);

    // Whether painting a command clipped to part of its bounds gives the same pixels there as
    // painting it whole: true of plain colours and upright text; pictures drawn as triangles or
    // scaled are sampled from where the clip starts, off by a texel at times.
    static bool CutsCleanly(const widgets::DrawCommand& command);

    // Software renderers paint into memory that keeps its pixels between frames.
    bool Software() const { return software_; }
    const TextTextures& Texts() const { return texts_; }

private:
    // What one element paints: a texture (none for a plain colour) over a shape.
    struct Piece {
        SDL_Texture* texture = nullptr;
        Shape shape;
        Color color;
    };
    std::optional<Piece> ImagePiece(const widgets::DrawImage& image);
    std::optional<Piece> TextPiece(const widgets::DrawText& text);
    std::optional<Piece> PieceOf(const widgets::DrawCommand& command);
    std::optional<widgets::ScreenRect> ClipOf(const widgets::DrawCommand& command) const;

    void PaintCommands(const std::vector<widgets::DrawCommand>& commands,
                       const std::vector<std::optional<SDL_Rect>>* bounds);
    void UpdateLayers(const std::vector<widgets::DrawLayer>& layers);
    void PaintLayerPicture(const widgets::DrawImage& image, SDL_Texture* picture);
    SDL_Rect ClipRect(const std::optional<widgets::ScreenRect>& clip) const;
    void ClipTo(const std::optional<widgets::ScreenRect>& clip);
    void PaintShape(const Shape& shape, SDL_Texture* texture, const Color& color);
    void Submit(const Mesh& mesh, SDL_Texture* texture, const Color& color);
    void FillRectangle(const widgets::ScreenRect& rect);
    void UseBlendMode(SDL_BlendMode mode);

    SDL_Renderer* renderer_;
    TextTextures texts_;
    PictureTextures pictures_;
    // Software renderers fill rectangles much faster than triangles; GPUs do not care.
    bool software_ = false;
    Color barColour_ = Color::Black();
    LayerPictures layers_;
    TurnedPicture turned_;
    ViewMapping view_;
    // While repainting part of the target, everything is clipped to it too.
    std::optional<SDL_Rect> region_;
    std::optional<SDL_Rect> currentClip_;
    SDL_BlendMode blendMode_ = SDL_BLENDMODE_BLEND;
    std::vector<SDL_Vertex> vertices_;
};

}  // namespace cny::sdl
