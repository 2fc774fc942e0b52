// A picture turned by any numbers at all (NaN, infinities, values beyond any target): the bounds
// are a rectangle of whole pixels, and turning the pixels around and beyond them paints texels
// of the picture inside them and nothing outside.
#include <algorithm>
#include <cstring>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "platform/backend/sdl/turned_picture.h"

namespace {

// The bytes as the values they hold, read in turn; zeros once they run out.
class Reader {
public:
    Reader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    template <typename Value>
    Value Next() {
        Value value{};
        const std::size_t taken = std::min(sizeof value, size_ - at_);
        std::memcpy(&value, data_ + at_, taken);
        at_ += taken;
        return value;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

constexpr int kLargestSide = 48;
// Pixels painted around the bounds, where nothing may land.
constexpr int kMargin = 3;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Reader in(data, size);
    cny::sdl::PixelGrid source;
    source.width = 1 + in.Next<std::uint8_t>() % kLargestSide;
    source.height = 1 + in.Next<std::uint8_t>() % kLargestSide;
    const auto texels = static_cast<std::size_t>(source.width * source.height);
    source.pixels.resize(texels);
    for (std::size_t i = 0; i < texels; ++i) {
        source.pixels[i] = 0xFF000000u | static_cast<Uint32>(i + 1);  // none transparent
    }
    cny::sdl::PictureTurn turn;
    turn.topLeft = {in.Next<float>(), in.Next<float>()};
    turn.centre = {in.Next<float>(), in.Next<float>()};
    turn.degrees = in.Next<double>();

    const SDL_Rect bounds = cny::sdl::TurnedBounds(source.width, source.height, turn);
    FUZZ_REQUIRE(bounds.w >= 0 && bounds.h >= 0);
    // Where the bounds start, or a corner of them picked by the input when they are larger.
    const int across = in.Next<std::uint8_t>() % 2;
    const int down = in.Next<std::uint8_t>() % 2;
    const SDL_Rect area{
        across == 0 ? bounds.x - kMargin : bounds.x + std::max(0, bounds.w - kLargestSide),
        down == 0 ? bounds.y - kMargin : bounds.y + std::max(0, bounds.h - kLargestSide),
        kLargestSide + 2 * kMargin, kLargestSide + 2 * kMargin};
    std::vector<Uint32> out(static_cast<std::size_t>(area.w * area.h), 0xDEADBEEFu);
    cny::sdl::TurnPixels(source, turn, area, out.data(), area.w);
    for (int row = 0; row < area.h; ++row) {
        for (int column = 0; column < area.w; ++column) {
            const Uint32 pixel = out[static_cast<std::size_t>(row * area.w + column)];
            const SDL_Point at{area.x + column, area.y + row};
            if (pixel == 0) {
                continue;
            }
            FUZZ_REQUIRE(SDL_PointInRect(&at, &bounds));
            FUZZ_REQUIRE((pixel & 0xFF000000u) == 0xFF000000u);
            FUZZ_REQUIRE((pixel & 0x00FFFFFFu) >= 1 && (pixel & 0x00FFFFFFu) <= texels);
        }
    }
    return 0;
}
