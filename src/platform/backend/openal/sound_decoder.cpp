/*
 * Opens a sound file with libsndfile, checks its header, reads all of it in one call and hands
 * back interleaved 16-bit samples. The sample buffer is sized from the header first and then cut
 * to what was really read, so its length matches the frame count in the result. Each failure is
 * logged here, and the caller just gets an empty optional.
 */
#include "platform/backend/openal/sound_decoder.h"

#include <sndfile.h>

#include <memory>

#include "platform/log.h"

namespace cny {
namespace {

struct SoundFileCloser {
    void operator()(SNDFILE* file) const { sf_close(file); }
};

}  // namespace

std::optional<DecodedSound> DecodeSoundFile(const std::filesystem::path& file) {
    SF_INFO info{};
    // The closer runs on every return below; after a failed open the pointer is null and nothing
    // is closed.
    std::unique_ptr<SNDFILE, SoundFileCloser> sound(sf_open(file.c_str(), SFM_READ, &info));
    if (!sound) {
        // A failed open leaves no handle to ask, so libsndfile's error is fetched with null.
        Log::Error("Sound file \"{0}\" cannot be read: {1}", file.string(), sf_strerror(nullptr));
        return std::nullopt;
    }
    if (info.channels <= 0 || info.frames <= 0) {
        Log::Error("Sound file \"{0}\" holds no sound", file.string());
        return std::nullopt;
    }
    // Float files are scaled to the 16-bit range instead of clipping.
    sf_command(sound.get(), SFC_SET_SCALE_FLOAT_INT_READ, nullptr, SF_TRUE);

    DecodedSound decoded;
    decoded.channels = info.channels;
    decoded.sampleRate = info.samplerate;
    decoded.samples.resize(static_cast<std::size_t>(info.frames) *
                           static_cast<std::size_t>(info.channels));
    decoded.frames = sf_readf_short(sound.get(), decoded.samples.data(), info.frames);
    if (decoded.frames <= 0) {
        Log::Error("Sound file \"{0}\" cannot be decoded: {1}", file.string(),
                   sf_strerror(sound.get()));
        return std::nullopt;
    }
    // The header may promise more than the data holds: 1000 stereo frames reserve 2000 samples,
    // but if only 900 could be read, 1800 remain and no silent tail is played.
    decoded.samples.resize(static_cast<std::size_t>(decoded.frames) *
                           static_cast<std::size_t>(info.channels));
    return decoded;
}

}  // namespace cny
