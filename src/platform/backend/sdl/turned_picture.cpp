/*
 * Draws a picture turned about a point by working out its pixels on the CPU and copying them
 * through a streaming texture. Draw finds the turned picture's bounds, cuts them to the visible
 * area and has TurnPixels fill that area, walking back from each target pixel to the picture. The
 * result is remembered with the source version, turn and area it was made for, so drawing the same
 * again costs one copy. Tint is left to that copy and does not cause the pixels to be worked out
 * anew.
 */
#include "platform/backend/sdl/turned_picture.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/backend/sdl/view_mapping.h"
#include "platform/log.h"

namespace cny::sdl {
namespace {

struct Turning {
    double cosine;
    double sine;
};

// With y running down the screen, positive degrees turn clockwise.
Turning TurningOf(double degrees) {
    const double radians = degrees * std::numbers::pi / 180.0;
    return {std::cos(radians), std::sin(radians)};
}

// The columns [first, last) where `start + column * step` lies in [0, size << 16) for both
// coordinates, roughly.
struct Run {
    // Half open: equal ends mean the row shows nothing of the picture.
    int first;
    int last;
};
// Solves for the columns where the walk enters and leaves the picture on each axis, and keeps the
// overlap. Starting at -131072 (two texels before the edge) with a step of 65536 and a width of
// 10, the x axis allows columns 2 to 12, cut to the row's own length.
Run CoveredRun(std::int64_t u, std::int64_t v, std::int64_t stepX, std::int64_t stepY,
               std::int64_t width, std::int64_t height, int columns) {
    double first = 0.0;
    double last = columns;
    const auto narrow = [&](std::int64_t start, std::int64_t step, std::int64_t size) {
        const double limit = static_cast<double>(size << 16);
        // With no step the coordinate is the same along the row, so the row is either wholly
        // inside on this axis or empty. It also avoids dividing by zero.
        if (step == 0) {
            if (start < 0 || start >= (size << 16)) {
                last = first;
            }
            return;
        }
        const double a = -static_cast<double>(start) / static_cast<double>(step);
        const double b = (limit - static_cast<double>(start)) / static_cast<double>(step);
        // A negative step crosses the far edge first, so the two crossings are put in order.
        // `first` can rise and `last` can fall, so a run once empty stays empty.
        first = std::max(first, std::min(a, b));
        last = std::min(last, std::max(a, b));
    };
    narrow(u, stepX, width);
    narrow(v, stepY, height);
    if (last <= first) {
        return {0, 0};
    }
    return {static_cast<int>(std::ceil(first)), static_cast<int>(std::ceil(last))};
}

// A turn whose numbers are all finite and well within any target's reach, so that the
// fixed-point walk of TurnPixels cannot overflow and its bounds need no clamping; any other
// draws nothing.
bool Turnable(const PictureTurn& turn) {
    // Comparisons with NaN are false, so `near` refuses it too. The angle needs to be finite but
    // may be of any size.
    constexpr double kFarthest = kFarthestPixel / 8;
    const auto near = [](double value) { return std::abs(value) <= kFarthest; };
    return near(turn.topLeft.x) && near(turn.topLeft.y) && near(turn.centre.x) &&
           near(turn.centre.y) && std::isfinite(turn.degrees);
}

}  // namespace

// Turns the four corners about the pivot and takes the whole-pixel rectangle around them. A 4x2
// picture at (10, 10) with centre (2, 1) turned by 90 degrees spans x 11 to 13 and y 9 to 13, so
// it becomes 2x4.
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
            // The first corner replaces the starting values; otherwise a pivot outside the picture
            // would stretch the bounds.
            minX = first ? toX : std::min(minX, toX);
            minY = first ? toY : std::min(minY, toY);
            maxX = first ? toX : std::max(maxX, toX);
            maxY = first ? toY : std::max(maxY, toY);
            first = false;
        }
    }
    // One NaN or infinity spoils the sum, so a single test covers all four before they become
    // integers.
    if (!std::isfinite(minX + minY + maxX + maxY)) {
        return {0, 0, 0, 0};  // NaN lies nowhere
    }
    const int left = ClampedPixel(std::floor(minX));
    const int top = ClampedPixel(std::floor(minY));
    return {left, top, ClampedPixel(std::ceil(maxX)) - left, ClampedPixel(std::ceil(maxY)) - top};
}

// Walks each row in 16.16 fixed point: the texel under a pixel is the one under its left
// neighbour plus one constant step. Along a row the picture covers one run of pixels, so only its
// two ends are searched for and the run is copied without bounds checks.
void TurnPixels(const PixelGrid& source, const PictureTurn& turn, const SDL_Rect& area, Uint32* out,
                int pitch) {
    // `pitch` counts pixels, not bytes. Every pixel of the area is written, transparent ones
    // included, because a locked texture does not promise its old contents.
    constexpr double kOne = 65536.0;
    if (!Turnable(turn)) {
        for (int row = 0; row < area.h; ++row) {
            std::fill_n(out + static_cast<std::ptrdiff_t>(row) * pitch, area.w, 0u);
        }
        return;
    }
    const auto [cosine, sine] = TurningOf(turn.degrees);
    const double pivotX = turn.topLeft.x + turn.centre.x;
    const double pivotY = turn.topLeft.y + turn.centre.y;
    // Going one pixel right on the target moves by the cosine in x and by minus the sine in y on
    // the picture, as the turn is being undone.
    const auto stepX = static_cast<std::int64_t>(std::llround(cosine * kOne));
    const auto stepY = static_cast<std::int64_t>(std::llround(-sine * kOne));
    const auto width = static_cast<std::int64_t>(source.width);
    const auto height = static_cast<std::int64_t>(source.height);
    for (int row = 0; row < area.h; ++row) {
        // The half samples at pixel centres: unturned, the picture's first pixel maps to 0.5,
        // which is 32768 in fixed point and shifts down to texel 0. Each row starts afresh from
        // floating point, so the rounding of the steps does not build up from row to row.
        const double fromX = area.x + 0.5 - pivotX;
        const double fromY = area.y + row + 0.5 - pivotY;
        // The turn undone: target pixel to picture position.
        const auto u = static_cast<std::int64_t>(
            std::llround((turn.centre.x + cosine * fromX + sine * fromY) * kOne));
        const auto v = static_cast<std::int64_t>(
            std::llround((turn.centre.y - sine * fromX + cosine * fromY) * kOne));
        // Uses the same integer sums as the copying loop, so a column accepted here reads a texel
        // within the picture. The shift rounds down, which keeps positions just below 0 outside.
        const auto inside = [&](int column) {
            const std::int64_t x = (u + column * stepX) >> 16;
            const std::int64_t y = (v + column * stepY) >> 16;
            return x >= 0 && x < width && y >= 0 && y < height;
        };
        const auto [first, last] = CoveredRun(u, v, stepX, stepY, width, height, area.w);
        int begin = std::clamp(first, 0, area.w);
        int end = std::clamp(last, begin, area.w);
        // The run's ends worked out in floating point may be a pixel off either way.
        while (begin > 0 && inside(begin - 1)) {
            --begin;
        }
        // After growing outwards the run is shrunk inwards. Checking the ends is enough because
        // both coordinates change evenly along a row, so the columns inside form one unbroken run.
        while (begin < end && !inside(begin)) {
            ++begin;
        }
        end = std::max(end, begin);
        while (end < area.w && inside(end)) {
            ++end;
        }
        while (end > begin && !inside(end - 1)) {
            --end;
        }
        Uint32* pixel = out + static_cast<std::ptrdiff_t>(row) * pitch;
        std::fill(pixel, pixel + begin, 0u);
        std::int64_t x = u + begin * stepX;
        std::int64_t y = v + begin * stepY;
        for (int column = begin; column < end; ++column, x += stepX, y += stepY) {
            // The source rows lie directly after one another, with `width` pixels from one to the
            // next.
            pixel[column] = source.pixels[static_cast<std::size_t>((y >> 16) * width + (x >> 16))];
        }
        std::fill(pixel + end, pixel + area.w, 0u);
    }
}

// Returns false when the texture cannot be made or written. A turn that shows nothing, being out
// of reach or outside `within`, counts as drawn.
bool TurnedPicture::Draw(const PixelGrid& source, const PictureTurn& turn, const SDL_Rect& within,
                         SDL_Color tint) {
    const SDL_Rect bounds = TurnedBounds(source.width, source.height, turn);
    SDL_Rect area{};
    if (!Turnable(turn) || !SDL_IntersectRect(&bounds, &within, &area)) {
        return true;
    }
    // The pixels themselves are not compared, so a changed picture must come with a new version to
    // be seen.
    const Shown wanted{source.version, turn, area};
    if (!showsAnything_ || !Same(shown_, wanted)) {
        if (!Reserve(area.w, area.h)) {
            return false;
        }
        // The texture may be larger than this turn needs, so just the used corner is locked.
        const SDL_Rect lock{0, 0, area.w, area.h};
        void* pixels = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(texture_.get(), &lock, &pixels, &pitch) != 0) {
            Log::Warning("Cannot write a turned picture: {0}", SDL_GetError());
            return false;
        }
        // SDL gives the pitch in bytes, TurnPixels takes it in pixels.
        TurnPixels(source, turn, area, static_cast<Uint32*>(pixels),
                   pitch / static_cast<int>(sizeof(Uint32)));
        SDL_UnlockTexture(texture_.get());
        // Recorded after the write, so a failed lock does not pass for a finished picture.
        shown_ = wanted;
        showsAnything_ = true;
    }
    // The texture keeps its tint between draws, so it is set each time, even when the pixels are
    // reused.
    SDL_SetTextureColorMod(texture_.get(), tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture_.get(), tint.a);
    // Source and target have the same size, so the copy does not scale.
    const SDL_Rect from{0, 0, area.w, area.h};
    SDL_RenderCopy(renderer_, texture_.get(), &from, &area);
    return true;
}

// Compares the numbers exactly: the smallest change of angle or place has the pixels worked out
// again.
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
    // Each side grows on its own: after 100x40, a request for 60x80 makes a texture of 100x80.
    const int newWidth = std::max(width, textureWidth_);
    const int newHeight = std::max(height, textureHeight_);
    // The new texture holds none of the old pixels, so the next draw must fill it even for an
    // unchanged turn.
    showsAnything_ = false;
    texture_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                     SDL_TEXTUREACCESS_STREAMING, newWidth, newHeight));
    if (!texture_) {
        Log::Warning("Cannot make a {0}x{1} turned picture: {2}", newWidth, newHeight,
                     SDL_GetError());
        // Forgetting the old size lets the next attempt ask for no more than it needs.
        textureWidth_ = textureHeight_ = 0;
        return false;
    }
    textureWidth_ = newWidth;
    textureHeight_ = newHeight;
    // Without blending, the transparent corners around the turned picture would overwrite what
    // lies beneath.
    SDL_SetTextureBlendMode(texture_.get(), SDL_BLENDMODE_BLEND);
    return true;
}

}  // namespace cny::sdl
