// Any sequence of draw lists painted where each changed from the last must give, pixel for
// pixel, what painting each whole gives: quads of every shape and fill, texts, clips, turns and
// layer pictures, coming, going, moving and changing between frames.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include "fuzz/fuzz_support.h"
#include "platform/backend/sdl/font_library.h"
#include "platform/backend/sdl/frame_painter.h"
#include "platform/backend/sdl/offscreen_target.h"
#include "platform/backend/sdl/painter.h"
#include "platform/backend/sdl/sdl_libraries.h"

namespace {

using namespace cny;

// The bytes read in turn, each as a small choice; zeros once they run out.
class Choices {
public:
    Choices(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    bool Left() const { return at_ < size_; }
    // Running out is not an error: a short input still describes complete commands, with every
    // remaining choice 0.
    int Byte() { return at_ < size_ ? data_[at_++] : 0; }
    // The count must be above zero, and counts over 256 would leave some choices unreachable,
    // since one byte is read.
    int Below(int count) { return Byte() % count; }
    // A coordinate in quarter pixels, reaching a little beyond the view on every side.
    float Position(float extent) {
        // Byte 0 gives -16 and byte 255 gives extent + 16, so for a width of 72 the range is -16
        // to 88.
        return -16.0f + (static_cast<float>(Byte()) / 255.0f) * (extent + 32.0f);
    }
    float Fraction() { return static_cast<float>(Byte()) / 255.0f; }
    Color Colour() {
        return Color::FromHex(static_cast<std::uint32_t>(Byte()) << 16 |
                              static_cast<std::uint32_t>(Byte()) << 8 |
                              static_cast<std::uint32_t>(Byte()))
            .WithAlpha(Below(3) == 0 ? Fraction() : 1.0f);
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

// Every pixel is compared after every frame, so this area sets much of the cost of an input: 72 by
// 112 is 8064 pixels a frame.
constexpr glm::ivec2 kTarget{72, 112};
constexpr glm::vec2 kLayerSize{40, 32};
constexpr const char* kLayer = "layer:fuzz";
constexpr const char* kTexts[] = {"恭喜", "發財 新年", "Aa", "第一題"};

widgets::Placement PlacementOf(Choices& in) {
    widgets::Placement placement;
    placement.rect.min = {in.Position(kTarget.x), in.Position(kTarget.y)};
    // Sides run from 1 to 61 pixels, so a quad is never empty, though it can lie wholly or partly
    // outside the view.
    placement.rect.size = {1.0f + in.Fraction() * 60.0f, 1.0f + in.Fraction() * 60.0f};
    if (in.Below(3) == 0) {
        // Reaches 382.5 degrees, a little past a full turn. The pivot is picked apart from the
        // rectangle, so a turn can also carry the quad far from where it stood.
        placement.rotationDegrees = static_cast<float>(in.Byte()) * 1.5f;
        placement.pivot = {in.Position(kTarget.x), in.Position(kTarget.y)};
    }
    return placement;
}

std::optional<widgets::ScreenRect> ClipOf(Choices& in) {
    if (in.Below(4) != 0) {
        return std::nullopt;
    }
    // Unlike a quad, a clip may have zero width or height, which covers commands that are clipped
    // away entirely.
    return widgets::ScreenRect{{in.Position(kTarget.x), in.Position(kTarget.y)},
                               {in.Fraction() * 80.0f, in.Fraction() * 80.0f}};
}

// The order of the reads is the input format: moving, adding or removing one changes what every
// saved input draws from there on.
widgets::DrawImage ImageOf(Choices& in, bool mayShowLayer) {
    widgets::DrawImage image;
    image.placement = PlacementOf(in);
    image.color = in.Colour();
    image.fillMethod = static_cast<widgets::FillMethod>(in.Below(3));
    image.fillAmount = in.Fraction();
    image.fillOrigin = static_cast<widgets::RadialOrigin>(in.Below(4));
    image.fillClockwise = in.Below(2) == 0;
    image.fillFromRight = in.Below(2) == 0;
    image.cornerRadius = in.Below(3) == 0 ? in.Fraction() * 20.0f : 0.0f;
    image.clip = ClipOf(in);
    // Commands inside the layer are made with mayShowLayer false, so the layer never shows its own
    // picture. In that case no byte is read for the choice.
    if (mayShowLayer && in.Below(3) == 0) {
        image.picture = kLayer;
        // A layer's picture is drawn at its own size, as the game draws it.
        image.placement.rect.size = kLayerSize;
    }
    return image;
}

widgets::DrawText TextOf(Choices& in) {
    widgets::DrawText text;
    text.placement = PlacementOf(in);
    text.text = kTexts[in.Below(static_cast<int>(std::size(kTexts)))];
    text.fontSize = 8.0f + static_cast<float>(in.Below(4)) * 4.0f;
    text.color = in.Colour();
    text.horizontalAlign = static_cast<widgets::HorizontalAlign>(in.Below(3));
    text.verticalAlign = static_cast<widgets::VerticalAlign>(in.Below(3));
    text.wrap = in.Below(2) == 0;
    text.bold = in.Below(2) == 0;
    text.clip = ClipOf(in);
    return text;
}

widgets::DrawCommand CommandOf(Choices& in, bool mayShowLayer) {
    if (in.Below(4) == 0) {
        return TextOf(in);
    }
    return ImageOf(in, mayShowLayer);
}

// The next frame: the last one with a few commands changed, added or dropped, or the layer's
// picture changed.
widgets::DrawList NextFrame(const widgets::DrawList& last, Choices& in) {
    // Starting from a copy keeps the untouched commands identical to the last frame's, which is
    // what gives the painter something to leave unpainted.
    widgets::DrawList list = last;
    const int changes = 1 + in.Below(3);
    for (int change = 0; change < changes; ++change) {
        // Read before the kind of change is known and reduced to the list's length where it is
        // used. With three commands, a byte of 7 inserts at 7 % 4 = 3, the end, but erases at 7 %
        // 3 = 1.
        const auto at = static_cast<std::size_t>(in.Byte());
        switch (in.Below(4)) {
            case 0:
                list.commands.insert(list.commands.begin() + static_cast<std::ptrdiff_t>(
                                                                 at % (list.commands.size() + 1)),
                                     CommandOf(in, true));
                break;
            case 1:
                // An empty list has nothing to erase, and the modulo below would divide by zero.
                if (!list.commands.empty()) {
                    list.commands.erase(list.commands.begin() +
                                        static_cast<std::ptrdiff_t>(at % list.commands.size()));
                }
                break;
            case 2:
                if (!list.commands.empty()) {
                    list.commands[at % list.commands.size()] = CommandOf(in, true);
                }
                break;
            default:
                // Needs the layer that the first list was given. The commands showing the layer
                // stay as they are, so the painter has to notice that the picture behind them
                // changed.
                list.layers.front().commands = {CommandOf(in, false), CommandOf(in, false)};
                break;
        }
    }
    return list;
}

// Members are built in the order they are declared, so the SDL libraries are set up before the
// fonts are loaded.
struct Painting {
    sdl::SdlLibraries libraries{0};
    std::shared_ptr<sdl::FontLibrary> fonts =
        std::make_shared<sdl::FontLibrary>(sdl::FontLibrary::FromSystem());
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Kept for the whole run, never torn down: the font library's own caches live as long.
    static Painting& painting = *new Painting;
    // Aborting keeps a machine without SDL or fonts from passing every input without painting
    // anything.
    if (!painting.libraries.Ok() || painting.fonts->Empty()) {
        std::fprintf(stderr, "painting needs SDL and the system's fonts\n");
        std::abort();
    }
    // Fresh targets and painters for every input, so nothing of one input leaks into the next.
    sdl::OffscreenTarget inPart(kTarget);
    sdl::OffscreenTarget whole(kTarget);
    sdl::Painter inPartPainter(inPart.Renderer(), painting.fonts);
    sdl::Painter wholePainter(whole.Renderer(), painting.fonts);
    // This painter is told that its target still holds the previous frame, so whatever it skips
    // must already be right there. The other target gets the full list every time and serves as
    // the reference.
    sdl::FramePainter frames(inPartPainter, sdl::FramePainter::Target::KeepsPixels);

    Choices in(data, size);
    widgets::DrawList list;
    list.clearColor = in.Colour().WithAlpha(1.0f);
    // The layer exists from the first frame and keeps its name and size; later frames only replace
    // its two commands.
    list.layers.push_back({kLayer, kLayerSize, {CommandOf(in, false), CommandOf(in, false)}});
    const int commands = in.Below(8);
    for (int i = 0; i < commands; ++i) {
        list.commands.push_back(CommandOf(in, true));
    }
    // The first frame is painted even for an empty input. Later ones need at least one unread
    // byte, and a change that runs out midway is completed with zeros. Six frames at most bound
    // the time one input takes.
    for (int frame = 0; frame < 6 && (frame == 0 || in.Left()); ++frame) {
        if (frame > 0) {
            list = NextFrame(list, in);
        }
        frames.Paint(list, inPart.View());
        wholePainter.Paint(list, whole.View());
        const SDL_Surface* a = inPart.Surface();
        const SDL_Surface* b = whole.Surface();
        for (int y = 0; y < a->h; ++y) {
            // The pitch counts bytes and may include padding, so the row is found through a byte
            // pointer before it is read as 32-bit pixels.
            const auto* rowA = reinterpret_cast<const Uint32*>(
                static_cast<const Uint8*>(a->pixels) + y * a->pitch);
            const auto* rowB = reinterpret_cast<const Uint32*>(
                static_cast<const Uint8*>(b->pixels) + y * b->pitch);
            for (int x = 0; x < a->w; ++x) {
                // Printed ahead of the check because a failed check aborts with only the
                // property's text, not the frame, the position or the two colours.
                if (rowA[x] != rowB[x]) {
                    std::fprintf(stderr,
                                 "frame %d, pixel (%d, %d): %08X painted in part, %08X whole\n",
                                 frame, x, y, rowA[x], rowB[x]);
                }
                FUZZ_REQUIRE(rowA[x] == rowB[x]);
            }
        }
    }
    return 0;
}
