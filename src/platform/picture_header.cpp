/*
 * Finds a picture's width and height in its first bytes without decoding it, and gives either a
 * size or a reason to refuse it. PictureHeaderOf picks the PNG or JPEG reader by the opening
 * bytes, and both pass what they find to Sized, which applies the size limits. ReadPictureHeader
 * does the same for a file, reading no more than its first kHeaderBytes.
 */
#include "platform/picture_header.h"

#include <fmt/format.h>

#include "platform/files.h"

namespace cny {
namespace {

// Enough for a PNG's header chunk and a JPEG's markers before its frame in any usual file.
constexpr std::size_t kHeaderBytes = 64 * 1024;

// Callers check that the bytes are there; count is at most 4. The bytes 01 2C give 1 × 256 + 44 =
// 300.
std::uint32_t BigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < count; ++i) {
        // Without the cast, a byte from 80 up could be a negative char and set all the higher
        // bits.
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    }
    return value;
}

PictureHeader Sized(std::uint32_t width, std::uint32_t height) {
    PictureHeader header;
    // Tested while still unsigned: a PNG side of 0x80000000 is too large here, but would turn
    // negative as an int32_t. A side of exactly 4096 passes.
    if (width == 0 || height == 0) {
        header.refusal = "it says it is empty (0 pixels wide or high)";
    } else if (width > static_cast<std::uint32_t>(kLargestPictureSide) ||
               height > static_cast<std::uint32_t>(kLargestPictureSide)) {
        header.refusal = fmt::format("it is {} × {} pixels, more than {} × {}", width, height,
                                     kLargestPictureSide, kLargestPictureSide);
    } else {
        header.width = static_cast<std::int32_t>(width);
        header.height = static_cast<std::int32_t>(height);
    }
    return header;
}

PictureHeader Refused(std::string why) {
    PictureHeader header;
    header.refusal = std::move(why);
    return header;
}

// The 24 bytes asked for reach to the end of the height, and the length test comes first because
// substr throws when it starts past the end.
PictureHeader PngHeader(std::string_view bytes) {
    // Signature (8), then the IHDR chunk: length (4), type (4), width (4), height (4).
    if (bytes.size() < 24 || bytes.substr(12, 4) != "IHDR") {
        return Refused("it is a PNG cut short before its size");
    }
    return Sized(BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4));
}

bool IsFrameMarker(unsigned char marker) {
    // SOF0 to SOF15, but DHT (C4), JPG (C8) and DAC (CC) are not frames.
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

PictureHeader JpegHeader(std::string_view bytes) {
    // Skips the two-byte start marker that PictureHeaderOf has matched.
    std::size_t at = 2;
    while (at + 4 <= bytes.size()) {
        if (static_cast<unsigned char>(bytes[at]) != 0xFF) {
            return Refused("it is a damaged JPEG");
        }
        const auto marker = static_cast<unsigned char>(bytes[at + 1]);
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        const std::uint32_t length = BigEndian(bytes, at + 2, 2);
        if (IsFrameMarker(marker)) {
            // The frame holds marker (2), length (2), precision (1), height (2) and width (2), so
            // height comes before width and 9 bytes are needed.
            if (at + 9 > bytes.size()) {
                break;
            }
            return Sized(BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2));
        }
        // The length counts its own two bytes, so a smaller one cannot be right.
        if (length < 2) {
            return Refused("it is a damaged JPEG");
        }
        // The marker's two bytes are not in the length: a segment at 2 with length 16 puts the
        // next marker at 20.
        at += 2 + length;
    }
    return Refused("it is a JPEG cut short before its size");
}

}  // namespace

PictureHeader PictureHeaderOf(std::string_view bytes) {
    if (bytes.empty()) {
        return Refused("the file is empty");
    }
    if (bytes.starts_with("\x89PNG\r\n\x1a\n")) {
        return PngHeader(bytes);
    }
    if (bytes.starts_with("\xFF\xD8")) {
        return JpegHeader(bytes);
    }
    return Refused("it is neither a PNG nor a JPEG");
}

PictureHeader ReadPictureHeader(const std::filesystem::path& file) {
    const std::optional<std::string> bytes = ReadTextFile(file, kHeaderBytes);
    if (!bytes) {
        return Refused("the file cannot be read");
    }
    return PictureHeaderOf(*bytes);
}

}  // namespace cny
