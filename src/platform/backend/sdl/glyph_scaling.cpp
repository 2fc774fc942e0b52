/*
 * Resamples a block of ARGB pixels by averaging areas. A table per axis lists which source pixels
 * each target pixel overlaps and by what share; ScaleArgb multiplies a row's share by a column's,
 * so each pixel's weight is the product of two one-dimensional ones. Colours are summed weighted
 * by alpha and divided by the alpha sum at the end, which gives straight alpha again.
 */
#include "platform/backend/sdl/glyph_scaling.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace cny::sdl {
namespace {

// The share of each source pixel in one new pixel along one axis.
struct Tap {
    int source = 0;
    float weight = 0.0f;
};

// The weights of one target add up to about 1. From 3 pixels to 2 the step is 1.5: target 0 takes
// source 0 at 0.667 and source 1 at 0.333, target 1 takes source 1 at 0.333 and source 2 at 0.667.
// When enlarging, a target that lies within one source pixel just copies it.
std::vector<std::vector<Tap>> AreaTaps(int from, int to) {
    std::vector<std::vector<Tap>> taps(static_cast<std::size_t>(to));
    const float step = static_cast<float>(from) / static_cast<float>(to);
    for (int target = 0; target < to; ++target) {
        const float begin = static_cast<float>(target) * step;
        const float end = begin + step;
        // The bound on `from` matters for the last target, whose `end` may round to slightly past
        // the source.
        for (int source = static_cast<int>(begin);
             source < from && static_cast<float>(source) < end; ++source) {
            const float covered = std::min(end, static_cast<float>(source + 1)) -
                                  std::max(begin, static_cast<float>(source));
            if (covered > 0.0f) {
                taps[static_cast<std::size_t>(target)].push_back({source, covered / step});
            }
        }
    }
    return taps;
}

}  // namespace

std::vector<Uint32> ScaleArgb(const Uint32* pixels, int width, int height, int pitch, int toWidth,
                              int toHeight) {
    // Also keeps AreaTaps from dividing by a zero target size.
    if (width <= 0 || height <= 0 || toWidth <= 0 || toHeight <= 0) {
        return {};
    }
    const auto columns = AreaTaps(width, toWidth);
    const auto rows = AreaTaps(height, toHeight);
    std::vector<Uint32> scaled(static_cast<std::size_t>(toWidth) * toHeight);
    for (int y = 0; y < toHeight; ++y) {
        for (int x = 0; x < toWidth; ++x) {
            // Alpha, then red, green and blue each multiplied by alpha.
            std::array<float, 4> sum{};
            for (const Tap& row : rows[static_cast<std::size_t>(y)]) {
                for (const Tap& column : columns[static_cast<std::size_t>(x)]) {
                    const Uint32 pixel = pixels[row.source * pitch + column.source];
                    const float alpha =
                        static_cast<float>(pixel >> 24) * row.weight * column.weight;
                    sum[0] += alpha;
                    for (int channel = 1; channel < 4; ++channel) {
                        sum[static_cast<std::size_t>(channel)] +=
                            alpha * static_cast<float>((pixel >> (24 - 8 * channel)) & 0xFFu);
                    }
                }
            }
            Uint32 pixel = 0;
            const float alpha = std::min(sum[0], 255.0f);
            // Below half a step alpha would round to 0, so the pixel stays wholly zero; this also
            // keeps a zero sum out of the division.
            if (alpha >= 0.5f) {
                pixel = static_cast<Uint32>(std::lround(alpha)) << 24;
                for (int channel = 1; channel < 4; ++channel) {
                    // An opaque red pixel averaged evenly with a transparent one sums to alpha
                    // 127.5 and red 127.5 × 255; dividing gives full red, 255, at alpha 128.
                    const float value =
                        std::clamp(sum[static_cast<std::size_t>(channel)] / sum[0], 0.0f, 255.0f);
                    pixel |= static_cast<Uint32>(std::lround(value)) << (24 - 8 * channel);
                }
            }
            scaled[static_cast<std::size_t>(y) * toWidth + x] = pixel;
        }
    }
    return scaled;
}

}  // namespace cny::sdl
