#pragma once
// Whole sound files (WAV, OGG Vorbis and the other formats libsndfile reads) as 16-bit samples,
// ready for an OpenAL buffer. Our clips are short, so they are decoded at once, not streamed.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace cny {

struct DecodedSound {
    int channels = 0;
    int sampleRate = 0;
    std::int64_t frames = 0;
    std::vector<std::int16_t> samples;  // interleaved, frames × channels
};

// None, with an error in the log, when the file cannot be opened or decoded.
std::optional<DecodedSound> DecodeSoundFile(const std::filesystem::path& file);

}  // namespace cny
