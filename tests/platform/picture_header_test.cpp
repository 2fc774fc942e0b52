/*
 * Checks that the size of a picture is read from its first bytes, and that a picture is refused
 * with a reason where it cannot be used. PngOf and JpegOf build just enough of a file to state a
 * chosen size, so huge pictures cost no memory here. One table then pairs such bytes with the
 * expected width, height and refusal.
 */
#include "platform/picture_header.h"

#include <gtest/gtest.h>

#include <string>

#include "support/tiny_png.h"

namespace cny {
namespace {

// Takes numbers so that bytes above 0x7F can be listed without a cast at each call.
std::string Bytes(std::initializer_list<unsigned> values) {
    std::string bytes;
    for (const unsigned value : values) {
        bytes += static_cast<char>(value);
    }
    return bytes;
}

// A PNG's signature and header chunk for a picture of `width` × `height`.
std::string PngOf(std::uint32_t width, std::uint32_t height) {
    // The first 16 bytes are the signature, the chunk's length and its type. Width and height
    // follow as four bytes each, and the rest is taken over from offset 24.
    std::string bytes(testing::kOnePixelPng.substr(0, 16));
    for (const std::uint32_t side : {width, height}) {
        // PNG stores the highest byte first, so 4096 becomes 00 00 10 00.
        bytes += Bytes({side >> 24 & 0xFF, side >> 16 & 0xFF, side >> 8 & 0xFF, side & 0xFF});
    }
    return bytes + std::string(testing::kOnePixelPng.substr(24));
}

// A JPEG whose frame marker (after an APP0 segment) says `width` × `height`.
std::string JpegOf(unsigned width, unsigned height) {
    // Height comes before width in a JPEG frame: 640 × 480 gives 01 E0 02 80. Cut to 10 bytes, the
    // file ends right behind the marker FF C0.
    return Bytes({0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x04, 0x4A, 0x46, 0xFF, 0xC0, 0x00, 0x11, 0x08,
                  height >> 8, height & 0xFF, width >> 8, width & 0xFF, 0x03});
}

TEST(PictureHeader, TellsTheSizeOrWhyThePictureIsRefused) {
    struct Case {
        const char* name;
        std::string bytes;
        std::int32_t width;
        std::int32_t height;
        // Empty for a picture that is accepted. A refused one gives its reason here and 0 for both
        // sides, even where the file states a size.
        std::string refusal;
    };
    const std::vector<Case> cases = {
        {"one-pixel PNG", std::string(testing::kOnePixelPng), 1, 1, ""},
        {"largest PNG", PngOf(4096, 4096), 4096, 4096, ""},
        {"JPEG", JpegOf(640, 480), 640, 480, ""},
        {"empty file", "", 0, 0, "the file is empty"},
        {"text named .png", "png", 0, 0, "it is neither a PNG nor a JPEG"},
        {"PNG cut short", std::string(testing::kOnePixelPng.substr(0, 20)), 0, 0,
         "it is a PNG cut short before its size"},
        {"30000 × 30000 PNG", PngOf(30000, 30000), 0, 0,
         "it is 30000 × 30000 pixels, more than 4096 × 4096"},
        {"one side too long", PngOf(4097, 10), 0, 0,
         "it is 4097 × 10 pixels, more than 4096 × 4096"},
        {"0 × 0 PNG", PngOf(0, 0), 0, 0, "it says it is empty (0 pixels wide or high)"},
        {"JPEG cut short", JpegOf(640, 480).substr(0, 10), 0, 0,
         "it is a JPEG cut short before its size"},
        {"huge JPEG", JpegOf(20000, 100), 0, 0, "it is 20000 × 100 pixels, more than 4096 × 4096"},
    };
    for (const Case& c : cases) {
        const PictureHeader header = PictureHeaderOf(c.bytes);
        EXPECT_EQ(header.refusal, c.refusal) << c.name;
        EXPECT_EQ(header.width, c.width) << c.name;
        EXPECT_EQ(header.height, c.height) << c.name;
    }
}

}  // namespace
}  // namespace cny
