#include "platform/backend/sdl/turned_picture.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/log.h"

namespace cny::sdl {
namespace {

struct Turning {
    double cosine;
    double sine;
};

Turning TurningOf(double degrees) {
    const double radians = degrees * std::numbers::pi / 180.0;
    return {std::cos(radians), std::sin(radians)};
}

}  // namespace

SDL_Rect TurnedBounds(int width, int height, const PictureTurn& turn) {
    const auto [cosine, sine] = TurningOf(turn.degrees);
    const double pivotX = turn.topLeft.x + turn.centre.x;
    const double pivotY = turn.topLeft.y + turn.centre.y;
    double minX = pivotX;
    double minY = pivotY;
    double maxX = pivotX;
    double maxY = pivotY;
    bool first = true;
    for (const double x : {0.0, static_cast<double>(width)}) {
        for (const double y : {0.0, static_cast<double>(height)}) {
            const double fromX = x - turn.centre.x;
            const double fromY = y - turn.centre.y;
            const double toX = pivotX + cosine * fromX - sine * fromY;
            const double toY = pivotY + sine * fromX + cosine * fromY;
            minX = first ? toX : std::min(minX, toX);
            minY = first ? toY : std::min(minY, toY);
            maxX = first ? toX : std::max(maxX, toX);
            maxY = first ? toY : std::max(maxY, toY);
            first = false;
        }
    }
    const int left = static_cast<int>(std::floor(minX));
    const int top = static_cast<int>(std::floor(minY));
    return {left, top, static_cast<int>(std::ceil(maxX)) - left,
            static_cast<int>(std::ceil(maxY)) - top};
}

// Walks each row in 16.16 fixed point: the texel under a pixel is the one under its left
// neighbour plus one constant step.
void TurnPixels(const PixelGrid& source, const PictureTurn& turn, const SDL_Rect& area, Uint32* out,
                int pitch) {
    constexpr double kOne = 65536.0;
    const auto [cosine, sine] = TurningOf(turn.degrees);
    const double pivotX = turn.topLeft.x + turn.centre.x;
    const double pivotY = turn.topLeft.y + turn.centre.y;
    const auto stepX = static_cast<std::int64_t>(std::llround(cosine * kOne));
    const auto stepY = static_cast<std::int64_t>(std::llround(-sine * kOne));
    const auto width = static_cast<std::uint64_t>(source.width);
    const auto height = static_cast<std::uint64_t>(source.height);
    for (int row = 0; row < area.h; ++row) {
        const double fromX = area.x + 0.5 - pivotX;
        const double fromY = area.y + row + 0.5 - pivotY;
        // The turn undone: target pixel to picture position.
        auto u = static_cast<std::int64_t>(
            std::llround((turn.centre.x + cosine * fromX + sine * fromY) * kOne));
        auto v = static_cast<std::int64_t>(
            std::llround((turn.centre.y - sine * fromX + cosine * fromY) * kOne));
        Uint32* pixel = out + static_cast<std::ptrdiff_t>(row) * pitch;
        for (int column = 0; column < area.w; ++column, u += stepX, v += stepY) {
            // A negative position wraps to a huge one and falls outside too.
            const auto x = static_cast<std::uint64_t>(u >> 16);
            const auto y = static_cast<std::uint64_t>(v >> 16);
            pixel[column] = x < width && y < height ? source.pixels[y * width + x] : 0u;
        }
    }
}

bool TurnedPicture::Draw(const PixelGrid& source, const PictureTurn& turn, const SDL_Rect& within,
                         SDL_Color tint) {
    const SDL_Rect bounds = TurnedBounds(source.width, source.height, turn);
    SDL_Rect area{};
    if (!SDL_IntersectRect(&bounds, &within, &area)) {
        return true;
    }
    const Shown wanted{source.version, turn, area};
    if (!showsAnything_ || !Same(shown_, wanted)) {
        if (!Reserve(area.w, area.h)) {
            return false;
        }
        const SDL_Rect lock{0, 0, area.w, area.h};
        void* pixels = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(texture_.get(), &lock, &pixels, &pitch) != 0) {
            Log::Warning("Cannot write a turned picture: {0}", SDL_GetError());
            return false;
        }
        TurnPixels(source, turn, area, static_cast<Uint32*>(pixels),
                   pitch / static_cast<int>(sizeof(Uint32)));
        SDL_UnlockTexture(texture_.get());
        shown_ = wanted;
        showsAnything_ = true;
    }
    SDL_SetTextureColorMod(texture_.get(), tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture_.get(), tint.a);
    const SDL_Rect from{0, 0, area.w, area.h};
    SDL_RenderCopy(renderer_, texture_.get(), &from, &area);
    return true;
}

bool TurnedPicture::Same(const Shown& a, const Shown& b) {
    return a.version == b.version && a.turn.topLeft.x == b.turn.topLeft.x &&
           a.turn.topLeft.y == b.turn.topLeft.y && a.turn.centre.x == b.turn.centre.x &&
           a.turn.centre.y == b.turn.centre.y && a.turn.degrees == b.turn.degrees &&
           SDL_RectEquals(&a.area, &b.area);
}

// One texture grows to the largest turn asked for, so a spinning picture makes none per frame.
bool TurnedPicture::Reserve(int width, int height) {
    if (texture_ && width <= textureWidth_ && height <= textureHeight_) {
        return true;
    }
    const int newWidth = std::max(width, textureWidth_);
    const int newHeight = std::max(height, textureHeight_);
    showsAnything_ = false;
    texture_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                     SDL_TEXTUREACCESS_STREAMING, newWidth, newHeight));
    if (!texture_) {
        Log::Warning("Cannot make a {0}x{1} turned picture: {2}", newWidth, newHeight,
                     SDL_GetError());
        textureWidth_ = textureHeight_ = 0;
        return false;
    }
    textureWidth_ = newWidth;
    textureHeight_ = newHeight;
    SDL_SetTextureBlendMode(texture_.get(), SDL_BLENDMODE_BLEND);
    return true;
}

}  // namespace cny::sdl
