// Makes the game's sound clips from plain waveforms, so that every sound we ship is our own.
// Not part of the build; run it again after changing a sound:
//   g++ -std=c++20 -O2 assets/sounds/synthesise.cpp -o /tmp/synthesise $(pkg-config --cflags --libs
//   sndfile) /tmp/synthesise assets/sounds
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr double kTau = 2.0 * std::numbers::pi;

// One sound to write: seconds times rate gives the number of frames, and sample is called once per
// frame and channel.
struct Clip {
    std::string file;
    int format;
    int rate;
    int channels;
    double seconds;
    // The sample of a channel at a time in seconds, in [-1, 1].
    std::function<double(double time, int channel)> sample;
};

double Tone(double frequency, double time) {
    return std::sin(kTau * frequency * time);
}

// A plucked note: fast attack, exponential decay.
double Pluck(double frequency, double time, double decay) {
    // Sequence passes the time since the note's start, which is negative until the note begins, so
    // a coming note adds silence.
    if (time < 0) {
        return 0;
    }
    // The level ramps up over the first 4 ms, so 1 ms into the note it is at a quarter. The
    // partial weights 0.7, 0.2 and 0.1 add up to 1, which keeps a single note within [-1, 1].
    const double attack = std::min(1.0, time / 0.004);
    return attack * std::exp(-time / decay) *
           (0.7 * Tone(frequency, time) + 0.2 * Tone(2 * frequency, time) +
            0.1 * Tone(3 * frequency, time));
}

// Repeatable noise in [-1, 1].
double Noise(double time) {
    // Time is cut into steps of 1/48000 s and the step number is hashed, so the same time gives
    // the same value on each run. Time must not be negative, because converting a negative step to
    // unsigned is undefined.
    const auto n = static_cast<unsigned>(time * 48000.0);
    unsigned x = n * 2654435761u;
    x ^= x >> 15;
    x *= 2246822519u;
    x ^= x >> 13;
    // The remainder runs from 0 to 20000, which maps to -1.0 up to 1.0.
    return static_cast<double>(x % 20001u) / 10000.0 - 1.0;
}

// Notes in semitones from A4.
double Pitch(int semitones) {
    // Dividing by 12.0 keeps the fraction: 3 semitones give about 523.25 Hz, where integer
    // division would give 440.
    return 440.0 * std::pow(2.0, semitones / 12.0);
}

// Adds up the notes, each a pair of start time and semitones, and lets earlier ones ring on under
// later ones. The sum is not normalised, so callers scale it down.
double Sequence(const std::vector<std::pair<double, int>>& notes, double time, double decay) {
    double sum = 0;
    for (const auto& [start, semitones] : notes) {
        sum += Pluck(Pitch(semitones), time - start, decay);
    }
    return sum;
}

// A festive pentatonic tune over a wood-block beat, 4 seconds, ending where it begins.
double FestiveLoop(double time, int channel) {
    // Static because this function runs for each sample; the lists are built only once.
    static const std::vector<std::pair<double, int>> melody = {
        {0.0, 3}, {0.25, 5}, {0.5, 7},  {1.0, 10}, {1.25, 7}, {1.5, 5},
        {2.0, 3}, {2.25, 0}, {2.5, -2}, {3.0, 0},  {3.25, 3}, {3.5, 5}};
    static const std::vector<std::pair<double, int>> bass = {
        {0.0, -21}, {1.0, -14}, {2.0, -21}, {3.0, -16}};
    double block = 0;
    // Eight knocks, one each half second. From 4.0 s on none is within its 50 ms window, so the
    // call with t + 4.0 adds only the fading notes.
    for (double beat = 0; beat < 4.0; beat += 0.5) {
        const double t = time - beat;
        if (t >= 0 && t < 0.05) {
            block += std::exp(-t / 0.012) * Tone(1800, t);
        }
    }
    const double tune = 0.32 * Sequence(melody, time, 0.22);
    const double low = 0.28 * Sequence(bass, time, 0.45);
    // Melody a little left, beat a little right.
    const double pan = channel == 0 ? 1.0 : 0.75;
    return tune * pan + low + 0.18 * block * (channel == 0 ? 0.75 : 1.0);
}

std::vector<Clip> Clips() {
    // A libsndfile format is a container combined with an encoding. The clips up to 0.7 s are WAV
    // at 22050 Hz, those from 0.8 s Ogg Vorbis at 44100 Hz.
    const int wav = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    const int ogg = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    return {
        {"click.wav", wav, 22050, 1, 0.06,
         [](double t, int) {
             return 0.6 * std::exp(-t / 0.008) * (Tone(2200, t) + 0.3 * Noise(t));
         }},
        {"question.wav", wav, 22050, 1, 0.35,
         [](double t, int) {
             return 0.5 * Sequence({{0.0, 7}, {0.12, 14}}, t, 0.1);
         }},
        {"correct.ogg", ogg, 44100, 1, 0.8,
         [](double t, int) {
             // Four notes overlap here. When the last starts, at 0.3 s, their envelopes are at
             // most 0.30 + 0.45 + 0.67 + 1 = 2.42, and 0.4 brings that to 0.97, just under
             // clipping.
             return 0.4 * Sequence({{0.0, 3}, {0.1, 7}, {0.2, 10}, {0.3, 15}}, t, 0.25);
         }},
        {"wrong.wav", wav, 22050, 1, 0.45,
         [](double t, int) {
             const double square = Tone(110, t) > 0 ? 1.0 : -1.0;
             // Two buzzes with a gap from 0.2 to 0.25 s. The min() holds full level until 0.4 s
             // and then fades to zero at 0.45 s, so the square wave doesn't stop abruptly.
             return 0.3 * square * std::min(1.0, (0.45 - t) / 0.05) * (t < 0.2 || t > 0.25 ? 1 : 0);
         }},
        {"time_up.wav", wav, 22050, 1, 0.6,
         [](double t, int) {
             return 0.5 * Sequence({{0.0, 10}, {0.2, 10}, {0.4, 10}}, t, 0.06);
         }},
        {"game_over.ogg", ogg, 44100, 1, 1.5,
         [](double t, int) {
             return 0.4 * Sequence({{0.0, 3}, {0.3, -2}, {0.6, -5}, {0.9, -9}}, t, 0.35);
         }},
        {"victory.ogg", ogg, 44100, 2, 2.0,
         [](double t, int channel) {
             const double s = Sequence(
                 {{0.0, 3}, {0.15, 7}, {0.3, 10}, {0.45, 15}, {0.9, 15}, {1.05, 19}}, t, 0.3);
             return 0.3 * s * (channel == 0 ? 1.0 : 0.85);
         }},
        {"burst.wav", wav, 22050, 1, 0.7,
         [](double t, int) {
             // Firecrackers: short pops of noise, each lower and quieter than the one before.
             static const std::vector<double> pops = {0.0,  0.05, 0.09, 0.16, 0.21,
                                                      0.27, 0.34, 0.40, 0.48, 0.55};
             double sum = 0;
             for (std::size_t i = 0; i < pops.size(); ++i) {
                 // Pops can start 40 ms apart but last 80 ms, so they overlap and are summed. By
                 // 80 ms the decay is near 0.001, which makes the cut-off inaudible.
                 const double p = t - pops[i];
                 if (p >= 0 && p < 0.08) {
                     const double level = 0.9 - 0.06 * static_cast<double>(i);
                     // Noise takes the clip's time, not the pop's, so the pops don't repeat the
                     // same noise. The tone falls from 700 Hz to 430 Hz at the tenth pop.
                     sum += level * std::exp(-p / 0.012) *
                            (0.8 * Noise(t) + 0.2 * Tone(700 - 30.0 * i, p));
                 }
             }
             return 0.7 * sum;
         }},
        {"festive_loop.ogg", ogg, 44100, 2, 4.0,
         [](double t, int channel) {
             // The tail of the last notes wraps into the start, so the loop has no seam.
             return 0.8 * (FestiveLoop(t, channel) + FestiveLoop(t + 4.0, channel));
         }},
    };
}

bool Write(const std::string& folder, const Clip& clip) {
    SF_INFO info{};
    info.samplerate = clip.rate;
    info.channels = clip.channels;
    info.format = clip.format;
    const std::string path = folder + "/" + clip.file;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (file == nullptr) {
        // With no handle to ask, a null argument makes sf_strerror describe the failed open.
        std::fprintf(stderr, "%s: %s\n", path.c_str(), sf_strerror(nullptr));
        return false;
    }
    double quality = 0.3;
    // Has to come before the first write, since the encoder is set up with it.
    sf_command(file, SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof(quality));
    // Rounded because the product may land just below a whole number; 0.06 s at 22050 Hz is 1323
    // frames.
    const auto frames = static_cast<sf_count_t>(std::lround(clip.seconds * clip.rate));
    std::vector<float> samples(static_cast<std::size_t>(frames) * clip.channels);
    double peak = 0;
    for (sf_count_t frame = 0; frame < frames; ++frame) {
        // Computed from the frame number instead of adding up steps, so rounding errors don't
        // accumulate.
        const double time = static_cast<double>(frame) / clip.rate;
        for (int channel = 0; channel < clip.channels; ++channel) {
            const double raw = clip.sample(time, channel);
            // Measured before clamping, so the printed peak shows how far a clip overshoots.
            peak = std::max(peak, std::abs(raw));
            const double value = std::clamp(raw, -1.0, 1.0);
            // Channels are interleaved: in stereo, the right sample of frame 2 is at index 2 * 2 +
            // 1 = 5.
            samples[static_cast<std::size_t>(frame) * clip.channels + channel] =
                static_cast<float>(value);
        }
    }
    // Counts frames, not single samples, hence the comparison with frames below.
    const sf_count_t written = sf_writef_float(file, samples.data(), frames);
    sf_close(file);
    std::printf("%s: %lld frames at %d Hz, %d channel(s), peak %.2f%s\n", path.c_str(),
                static_cast<long long>(written), clip.rate, clip.channels, peak,
                peak > 1.0 ? " (clipped)" : "");
    return written == frames;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string folder = argc > 1 ? argv[1] : ".";
    bool ok = true;
    for (const Clip& clip : Clips()) {
        // Write stands before && so that one failed clip doesn't skip the rest.
        ok = Write(folder, clip) && ok;
    }
    return ok ? 0 : 1;
}
