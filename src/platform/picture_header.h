#pragma once
// What a picture file says of itself before anyone decodes it: its type and size, read from the
// first bytes. A picture is refused before loading when it is no PNG or JPEG, is cut short, or
// is larger than a quiz ever shows: decoding a 30000 × 30000 PNG of 109 KB would take 4.4 GB.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace cny {

inline constexpr std::int32_t kLargestPictureSide = 4096;

struct PictureHeader {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::string refusal;  // why the picture is not to be loaded; empty when it may be
};

// From the file's first bytes (a PNG's header chunk, a JPEG's frame marker).
PictureHeader PictureHeaderOf(std::string_view bytes);
PictureHeader ReadPictureHeader(const std::filesystem::path& file);

}  // namespace cny
