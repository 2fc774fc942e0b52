#include "platform/backend/sdl/painter.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

#include "platform/backend/sdl/font_text_metrics.h"

namespace cny::sdl {
namespace {

// SDL's software renderer paints two triangles that form an axis-aligned rectangle as one scaled
// blit, but (SDL 2.26) takes the picture's corners wrongly when their shared diagonal runs from
// top-right to bottom-left, stretching one texel over the quad. Such quads are split along the
// other diagonal.
constexpr int kQuadAlongOtherDiagonal[] = {1, 2, 3, 1, 3, 0};
// The same blit also reads every picture the right way up, so a picture turned by a quarter turn
// on an upright quad is drawn as four triangles around the centre instead, which no blit stands
// in for.
constexpr int kQuadAroundItsCentre[] = {4, 0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0};

// Whether a quad is an upright rectangle whose picture does not run along its edges as a blit
// would draw it (across the target with u, down it with v). Only such quads are split: the
// renderer's triangles do not suffer from it, and splitting a tilted quad around its centre
// would make right triangles along the axes, which the renderer fills as whole boxes.
bool UprightQuadWithTurnedPicture(const std::vector<SDL_Vertex>& vertices) {
    constexpr float kSlack = 1e-3f;
    bool turned = false;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const SDL_Vertex& a = vertices[i];
        const SDL_Vertex& b = vertices[(i + 1) % vertices.size()];
        const float dx = b.position.x - a.position.x;
        const float dy = b.position.y - a.position.y;
        const float du = b.tex_coord.x - a.tex_coord.x;
        const float dv = b.tex_coord.y - a.tex_coord.y;
        if (std::abs(dx) > kSlack && std::abs(dy) > kSlack) {
            return false;
        }
        turned = turned || (std::abs(dx) > kSlack && (std::abs(dv) > kSlack || dx * du < 0.0f)) ||
                 (std::abs(dy) > kSlack && (std::abs(du) > kSlack || dy * dv < 0.0f));
    }
    return turned;
}

bool DiagonalRunsTopRightToBottomLeft(const std::vector<SDL_Vertex>& vertices) {
    const SDL_FPoint a = vertices[0].position;
    const SDL_FPoint c = vertices[2].position;
    return (a.x - c.x) * (a.y - c.y) < 0.0f;
}

Uint8 Channel(float value) {
    return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

bool IsSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

SDL_Color ToSdl(const Color& color) {
    return {Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
}

}  // namespace

widgets::ScreenRect FitPicture(const widgets::ScreenRect& box, glm::vec2 pictureSize) {
    if (pictureSize.x <= 0.0f || pictureSize.y <= 0.0f || box.size.x <= 0.0f ||
        box.size.y <= 0.0f) {
        return box;
    }
    const float scale = std::min(box.size.x / pictureSize.x, box.size.y / pictureSize.y);
    const glm::vec2 size = pictureSize * scale;
    return {box.min + (box.size - size) * 0.5f, size};
}

widgets::ScreenRect AlignText(const widgets::DrawText& text, glm::vec2 textSize) {
    const widgets::ScreenRect& box = text.placement.rect;
    glm::vec2 corner = box.min;
    switch (text.horizontalAlign) {
        case widgets::HorizontalAlign::Left:
            break;
        case widgets::HorizontalAlign::Center:
            corner.x += (box.size.x - textSize.x) * 0.5f;
            break;
        case widgets::HorizontalAlign::Right:
            corner.x += box.size.x - textSize.x;
            break;
    }
    switch (text.verticalAlign) {
        case widgets::VerticalAlign::Bottom:
            break;
        case widgets::VerticalAlign::Middle:
            corner.y += (box.size.y - textSize.y) * 0.5f;
            break;
        case widgets::VerticalAlign::Top:
            corner.y += box.size.y - textSize.y;
            break;
    }
    return {glm::round(corner), textSize};
}

Painter::Painter(SDL_Renderer* renderer, std::shared_ptr<FontLibrary> fonts)
    : renderer_(renderer),
      texts_(renderer, std::move(fonts)),
      pictures_(renderer),
      software_(IsSoftware(renderer)),
      layers_(renderer, !software_, software_),
      turned_(renderer) {}

void Painter::Paint(const widgets::DrawList& list, const ViewMapping& view) {
    UpdateLayers(list.layers);
    view_ = view;
    region_.reset();
    currentClip_.reset();
    SDL_RenderSetClipRect(renderer_, nullptr);
    // Clearing and the view's backdrop are opaque: no blending, which is far faster in software.
    UseBlendMode(SDL_BLENDMODE_NONE);
    const SDL_Color clear = ToSdl(list.clearColor.WithAlpha(1.0f));
    if (view.viewSize == view.drawableSize) {
        SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, 255);
        SDL_RenderClear(renderer_);
    } else {
        const SDL_Color bars = ToSdl(barColour_.WithAlpha(1.0f));
        SDL_SetRenderDrawColor(renderer_, bars.r, bars.g, bars.b, 255);
        SDL_RenderClear(renderer_);
        SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, 255);
        const SDL_Rect viewRect{
            static_cast<int>(view.viewOffset.x), static_cast<int>(view.viewOffset.y),
            static_cast<int>(view.viewSize.x), static_cast<int>(view.viewSize.y)};
        SDL_RenderFillRect(renderer_, &viewRect);
    }
    PaintCommands(list.commands, nullptr);
}

void Painter::Repaint(const widgets::DrawList& list, const ViewMapping& view,
                      const std::vector<SDL_Rect>& regions,
                      const std::vector<std::optional<SDL_Rect>>& bounds) {
    UpdateLayers(list.layers);
    view_ = view;
    const SDL_Color clear = ToSdl(list.clearColor.WithAlpha(1.0f));
    for (const SDL_Rect& region : regions) {
        region_ = region;
        currentClip_.reset();
        SDL_RenderSetClipRect(renderer_, &region);
        UseBlendMode(SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, 255);
        SDL_RenderFillRect(renderer_, &region);
        PaintCommands(list.commands, &bounds);
    }
    region_.reset();
}

// Each layer's commands painted into its picture as a list of their own would be into a target
// of the layer's size, over transparency.
void Painter::UpdateLayers(const std::vector<widgets::DrawLayer>& layers) {
    UseBlendMode(SDL_BLENDMODE_NONE);
    layers_.Update(layers, [this](const widgets::DrawLayer& layer) {
        view_ = ViewMapping::Letterbox(layer.size, layer.size, layer.size);
        region_.reset();
        currentClip_.reset();
        PaintCommands(layer.commands, nullptr);
    });
}

// With `bounds`, only the commands that meet the region being repainted.
void Painter::PaintCommands(const std::vector<widgets::DrawCommand>& commands,
                            const std::vector<std::optional<SDL_Rect>>* bounds) {
    for (std::size_t i = 0; i < commands.size(); ++i) {
        if (bounds != nullptr &&
            !((*bounds)[i] && SDL_HasIntersection(&*(*bounds)[i], &*region_))) {
            continue;
        }
        const auto* image = std::get_if<widgets::DrawImage>(&commands[i]);
        if (SDL_Texture* layer = image ? layers_.Find(image->picture) : nullptr) {
            ClipTo(image->clip);
            PaintLayerPicture(*image, layer);
            continue;
        }
        const std::optional<Piece> piece = PieceOf(commands[i]);
        if (!piece) {
            continue;
        }
        ClipTo(ClipOf(commands[i]));
        PaintShape(piece->shape, piece->texture, piece->color);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    // Off-screen targets are read right after painting; make sure nothing waits in a batch.
    SDL_RenderFlush(renderer_);
}

std::optional<SDL_Rect> Painter::Bounds(const widgets::DrawCommand& command,
                                        const ViewMapping& view) {
    view_ = view;
    const std::optional<Piece> piece = PieceOf(command);
    if (!piece || piece->color.a <= 0.0f || piece->shape.empty()) {
        return std::nullopt;
    }
    glm::vec2 lo(std::numeric_limits<float>::max());
    glm::vec2 hi(std::numeric_limits<float>::lowest());
    for (const Mesh& mesh : piece->shape) {
        for (const MeshVertex& vertex : mesh.vertices) {
            const glm::vec2 target = view.ViewToTarget(vertex.position);
            lo = glm::min(lo, target);
            hi = glm::max(hi, target);
        }
    }
    // Slack on each side: renderers round edges either way, and a turned picture by more.
    const glm::ivec2 low(ClampedPixel(std::floor(lo.x)) - 2, ClampedPixel(std::floor(lo.y)) - 2);
    const glm::ivec2 high(ClampedPixel(std::ceil(hi.x)) + 2, ClampedPixel(std::ceil(hi.y)) + 2);
    const SDL_Rect covered{low.x, low.y, high.x - low.x, high.y - low.y};
    const SDL_Rect clip = ClipRect(ClipOf(command));
    SDL_Rect inside{};
    if (!SDL_IntersectRect(&covered, &clip, &inside)) {
        return std::nullopt;
    }
    return inside;
}

bool Painter::Prepare(const widgets::DrawList& list, double deadline,
                      const std::function<double()>& clock) {
    std::vector<const widgets::DrawCommand*> commands;
    for (const widgets::DrawLayer& layer : list.layers) {
        for (const widgets::DrawCommand& command : layer.commands) {
            commands.push_back(&command);
        }
    }
    for (const widgets::DrawCommand& command : list.commands) {
        commands.push_back(&command);
    }
    for (std::size_t i = 0; i < commands.size(); ++i) {
        // Made once; a lookup from then on.
        PieceOf(*commands[i]);
        if (i + 1 < commands.size() && clock() > deadline) {
            return false;
        }
    }
    return true;
}

bool Painter::CutsCleanly(const widgets::DrawCommand& command) {
    if (const auto* image = std::get_if<widgets::DrawImage>(&command)) {
        return image->picture.empty();
    }
    return std::get<widgets::DrawText>(command).placement.rotationDegrees == 0.0f;
}

std::optional<Painter::Piece> Painter::PieceOf(const widgets::DrawCommand& command) {
    if (const auto* image = std::get_if<widgets::DrawImage>(&command)) {
        return ImagePiece(*image);
    }
    return TextPiece(std::get<widgets::DrawText>(command));
}

std::optional<widgets::ScreenRect> Painter::ClipOf(const widgets::DrawCommand& command) const {
    return std::visit([](const auto& element) { return element.clip; }, command);
}

// A layer's picture is turned as a whole, which renderers do far faster than turned triangles
// (software ones above all), and it is drawn whole: fills and corners belong to its commands.
void Painter::PaintLayerPicture(const widgets::DrawImage& image, SDL_Texture* picture) {
    if (image.color.a <= 0.0f || (currentClip_ && SDL_RectEmpty(&*currentClip_))) {
        return;
    }
    const widgets::Placement& placement = image.placement;
    const glm::vec2 topLeft = view_.ViewToTarget({placement.rect.min.x, placement.rect.max().y});
    const glm::vec2 pivot = view_.ViewToTarget(placement.pivot);
    const SDL_FRect target{topLeft.x, topLeft.y, placement.rect.size.x, placement.rect.size.y};
    const SDL_FPoint centre{pivot.x - topLeft.x, pivot.y - topLeft.y};
    const SDL_Color tint = ToSdl(image.color);
    // The view's y runs up and SDL's down, so a counter-clockwise turn is a negative angle.
    const double degrees = -placement.rotationDegrees;
    // Software renderers turn a texture slowly and anew for every region repainted; an unscaled
    // picture is turned here instead, once per angle, within the element's clip.
    const PixelGrid* pixels = software_ ? layers_.FindPixels(image.picture) : nullptr;
    if (pixels != nullptr && static_cast<float>(pixels->width) == target.w &&
        static_cast<float>(pixels->height) == target.h &&
        turned_.Draw(*pixels, {{target.x, target.y}, centre, degrees}, ClipRect(image.clip),
                     tint)) {
        return;
    }
    SDL_SetTextureColorMod(picture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(picture, tint.a);
    SDL_RenderCopyExF(renderer_, picture, nullptr, &target, degrees, &centre, SDL_FLIP_NONE);
}

std::optional<Painter::Piece> Painter::ImagePiece(const widgets::DrawImage& image) {
    SDL_Texture* texture = nullptr;
    if (SDL_Texture* layer = layers_.Find(image.picture)) {
        // Drawn whole (PaintLayerPicture), so measured whole: fills and corners belong to the
        // layer's commands.
        return Piece{layer, {BuildRectMesh(image.placement.rect, image.placement)}, image.color};
    }
    if (!image.picture.empty()) {
        texture = pictures_.Get(image.picture);
        if (texture == nullptr) {
            return std::nullopt;
        }
    }
    if (image.preserveAspect && texture != nullptr) {
        int width = 0;
        int height = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
        widgets::DrawImage fitted = image;
        fitted.placement.rect = FitPicture(image.placement.rect, glm::vec2(width, height));
        return Piece{texture, BuildImageShape(fitted), image.color};
    }
    return Piece{texture, BuildImageShape(image), image.color};
}

std::optional<Painter::Piece> Painter::TextPiece(const widgets::DrawText& text) {
    const float wrapWidth = text.wrap ? text.placement.rect.size.x : 0.0f;
    const SDL_Color rgb = ToSdl(text.color);
    const TextTexture& rendered = texts_.Get(
        MakeTextKey(text.text, text.fontSize, text.bold, wrapWidth, text.horizontalAlign),
        (Uint32{rgb.r} << 16) | (Uint32{rgb.g} << 8) | rgb.b);
    if (!rendered.texture) {
        return std::nullopt;
    }
    return Piece{rendered.texture.get(),
                 {BuildRectMesh(AlignText(text, rendered.size), text.placement)},
                 Color::White().WithAlpha(text.color.a)};
}

void Painter::PaintShape(const Shape& shape, SDL_Texture* texture, const Color& color) {
    for (const Mesh& piece : shape) {
        Submit(piece, texture, color);
    }
}

// Every element is kept inside the view (off the letterbox bars) and inside its own clip.
SDL_Rect Painter::ClipRect(const std::optional<widgets::ScreenRect>& clip) const {
    glm::vec2 lo(0.0f);
    glm::vec2 hi = view_.viewSize;
    if (clip && (glm::any(glm::isnan(clip->min)) || glm::any(glm::isnan(clip->size)))) {
        return {0, 0, 0, 0};  // a clip that lies nowhere shows nothing
    }
    if (clip) {
        lo = glm::max(lo, clip->min);
        hi = glm::min(hi, clip->max());
    }
    const glm::vec2 topLeft = glm::round(view_.ViewToTarget({lo.x, hi.y}));
    const glm::vec2 bottomRight = glm::round(view_.ViewToTarget({hi.x, lo.y}));
    const int left = ClampedPixel(topLeft.x);
    const int top = ClampedPixel(topLeft.y);
    return {left, top, std::max(0, ClampedPixel(bottomRight.x) - left),
            std::max(0, ClampedPixel(bottomRight.y) - top)};
}

void Painter::ClipTo(const std::optional<widgets::ScreenRect>& clip) {
    SDL_Rect rect = ClipRect(clip);
    if (region_ && !SDL_IntersectRect(&rect, &*region_, &rect)) {
        rect = {region_->x, region_->y, 0, 0};
    }
    if (currentClip_ && SDL_RectEquals(&*currentClip_, &rect)) {
        return;
    }
    currentClip_ = rect;
    SDL_RenderSetClipRect(renderer_, &rect);
}

void Painter::Submit(const Mesh& mesh, SDL_Texture* texture, const Color& color) {
    if (mesh.Empty() || color.a <= 0.0f || (currentClip_ && SDL_RectEmpty(&*currentClip_))) {
        return;
    }
    const SDL_Color tint = ToSdl(color);
    // Opaque colour needs no blending, which software rendering does many times faster.
    UseBlendMode(texture == nullptr && tint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    if (texture == nullptr && software_) {
        if (const auto rectangle = mesh.AsRectangle()) {
            SDL_SetRenderDrawColor(renderer_, tint.r, tint.g, tint.b, tint.a);
            FillRectangle(*rectangle);
            return;
        }
    }
    vertices_.clear();
    for (const MeshVertex& vertex : mesh.vertices) {
        const glm::vec2 target = view_.ViewToTarget(vertex.position);
        vertices_.push_back({{target.x, target.y}, tint, {vertex.uv.x, vertex.uv.y}});
    }
    const bool quad = vertices_.size() == 4 && mesh.indices.size() == 6;
    const int* indices = mesh.indices.data();
    int indexCount = static_cast<int>(mesh.indices.size());
    if (quad && texture != nullptr && UprightQuadWithTurnedPicture(vertices_)) {
        SDL_Vertex centre = vertices_[0];
        for (std::size_t i = 1; i < 4; ++i) {
            centre.position.x += vertices_[i].position.x;
            centre.position.y += vertices_[i].position.y;
            centre.tex_coord.x += vertices_[i].tex_coord.x;
            centre.tex_coord.y += vertices_[i].tex_coord.y;
        }
        centre.position = {centre.position.x / 4, centre.position.y / 4};
        centre.tex_coord = {centre.tex_coord.x / 4, centre.tex_coord.y / 4};
        vertices_.push_back(centre);
        indices = kQuadAroundItsCentre;
        indexCount = static_cast<int>(std::size(kQuadAroundItsCentre));
    } else if (quad && DiagonalRunsTopRightToBottomLeft(vertices_)) {
        indices = kQuadAlongOtherDiagonal;
    }
    SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices, indexCount);
}

// SDL's software renderer fills a rectangle far faster as a rectangle than as two triangles.
// Its triangles start at whole pixels below their corners, so the rectangle's edges are taken
// down the same way and meet the triangles beside it without a gap.
void Painter::FillRectangle(const widgets::ScreenRect& rect) {
    const glm::vec2 topLeft = glm::floor(view_.ViewToTarget({rect.min.x, rect.max().y}));
    const glm::vec2 bottomRight = glm::floor(view_.ViewToTarget({rect.max().x, rect.min.y}));
    const int left = ClampedPixel(topLeft.x);
    const int top = ClampedPixel(topLeft.y);
    const SDL_Rect target{left, top, ClampedPixel(bottomRight.x) - left,
                          ClampedPixel(bottomRight.y) - top};
    SDL_RenderFillRect(renderer_, &target);
}

void Painter::UseBlendMode(SDL_BlendMode mode) {
    if (mode != blendMode_) {
        blendMode_ = mode;
        SDL_SetRenderDrawBlendMode(renderer_, mode);
    }
}

}  // namespace cny::sdl
