/*
 * Checks the decoding of sound files and the OpenAL device, on an output that mixes without a
 * sound card. Decoded clips are compared with the known rate, channels and length of the test
 * assets, and unreadable files must end in an error entry. The playback tests open the device in
 * their fixture and skip themselves when that fails. Some drive the device directly through source
 * ids; the last two hand it to an engine, whose audio sources then play through it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>

#include "platform/audio.h"
#include "platform/backend/headless/headless_runner.h"
#include "platform/backend/openal/openal_audio_device.h"
#include "platform/backend/openal/sound_decoder.h"
#include "platform/log.h"
#include "platform/resources.h"

namespace {

using cny::AudioClip;
using cny::OpenALAudioDevice;

const std::filesystem::path kSounds = std::filesystem::path(CNY_TEST_ASSETS_DIR) / "sounds";

struct QuietLog {
    cny::LogCapture capture;
    QuietLog() { cny::Log::SetConsoleEnabled(false); }
    ~QuietLog() { cny::Log::SetConsoleEnabled(true); }
};

// OpenAL Soft picks its backends once per process, at its first call: every test here asks for
// its silent "null" output, which mixes without a sound card.
std::unique_ptr<OpenALAudioDevice> OpenSilentOutput(const char* outputName = nullptr) {
    // The 1 overwrites a value already in the environment. It has to be set before the first
    // OpenAL call of the process, so a test that opens a device some other way could fix the wrong
    // output for the rest.
    setenv("ALSOFT_DRIVERS", "null", 1);
    return OpenALAudioDevice::Open(outputName);
}

AudioClip ClipOf(const std::filesystem::path& file) {
    // Builds the clip straight from a file, without the resource lookup, so it can also stand for
    // a file that is no sound. The name is the file's stem, such as "festive_loop".
    return AudioClip(file.stem().string(), file);
}

TEST(SoundDecoder, DecodesOurWavAndOggClipsTo16BitWithTheirRateAndLength) {
    struct Case {
        const char* file;
        int channels;
        int sampleRate;
        std::int64_t frames;
    };
    // Lengths are in frames, one sample for each channel: victory.ogg has 88200 frames at 44100 a
    // second, so 2 seconds, and its two channels make 176400 samples.
    for (const Case& c :
         {Case{"click.wav", 1, 22050, 1323}, Case{"question.wav", 1, 22050, 7717},
          Case{"wrong.wav", 1, 22050, 9923}, Case{"time_up.wav", 1, 22050, 13230},
          Case{"correct.ogg", 1, 44100, 35280}, Case{"game_over.ogg", 1, 44100, 66150},
          Case{"victory.ogg", 2, 44100, 88200}, Case{"festive_loop.ogg", 2, 44100, 176400}}) {
        const std::optional<cny::DecodedSound> sound = cny::DecodeSoundFile(kSounds / c.file);
        ASSERT_TRUE(sound.has_value()) << c.file;
        EXPECT_EQ(sound->channels, c.channels) << c.file;
        EXPECT_EQ(sound->sampleRate, c.sampleRate) << c.file;
        EXPECT_EQ(sound->frames, c.frames) << c.file;
        ASSERT_EQ(sound->samples.size(), static_cast<std::size_t>(c.frames * c.channels));
        // The samples are widened to int before abs, so even -32768 has a valid magnitude.
        const auto loudest = std::max_element(
            sound->samples.begin(), sound->samples.end(),
            [](std::int16_t a, std::int16_t b) { return std::abs(a) < std::abs(b); });
        // The right length alone would also fit a buffer of zeros, so the loudest sample must pass
        // about a tenth of the 16-bit range.
        EXPECT_GT(std::abs(*loudest), 3000) << c.file << " decodes to near silence";
    }
}

TEST(SoundDecoder, AFileThatIsNoSoundIsReportedAsAnError) {
    const std::filesystem::path folder = testing::TempDir();
    const std::filesystem::path notSound = folder / "not_a_sound.wav";
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // the decoder reads it.
    std::ofstream(notSound) << "RIFF? no, just text";
    for (const std::filesystem::path& file : {notSound, folder / "absent.ogg"}) {
        QuietLog log;
        EXPECT_FALSE(cny::DecodeSoundFile(file).has_value()) << file;
        EXPECT_EQ(log.capture.Texts(cny::LogLevel::Error).size(), 1u) << file;
    }
}

TEST(OpenALAudioDevice, AnOutputThatCannotBeOpenedGivesNoDeviceAndOneWarning) {
    QuietLog log;
    std::unique_ptr<OpenALAudioDevice> device = OpenSilentOutput("CNY Play: no such output");
    // Whether an unknown name is refused depends on the machine's OpenAL, so an opened device
    // skips the test and does not fail it.
    if (device != nullptr) {
        GTEST_SKIP() << "this machine opened the output anyway";
    }
    EXPECT_EQ(
        log.capture.Texts(cny::LogLevel::Warning),
        std::vector<std::string>{"No sound output could be opened; the game runs without sound"});
}

struct OpenALPlayback : ::testing::Test {
    std::unique_ptr<OpenALAudioDevice> device = OpenSilentOutput();
    void SetUp() override {
        // A skip in SetUp keeps the test body from running, which is why the tests below use the
        // device without a null check.
        if (device == nullptr) {
            GTEST_SKIP() << "OpenAL Soft has no null output here";
        }
    }
};

TEST_F(OpenALPlayback, OwnClipPlaysLoopsAndStopsOneShotsDoNotCount) {
    const cny::AudioSourceId source = device->AddSource("Music");
    const AudioClip music = ClipOf(kSounds / "festive_loop.ogg");
    device->Configure(source, {0.5f, 1.1f, true, false});
    device->Play(source, music);
    EXPECT_TRUE(device->IsPlaying(source));
    device->Stop(source);
    EXPECT_FALSE(device->IsPlaying(source));

    const cny::AudioSourceId effects = device->AddSource("Effects");
    for (int i = 0; i < 40; ++i) {  // more than there are voices: the oldest give way
        device->PlayOneShot(effects, music, 0.5f);
    }
    // The one-shots do not make the source count as playing, since it never started a clip of its
    // own.
    EXPECT_FALSE(device->IsPlaying(effects));
    device->SetListenerVolume(0.5f);
    EXPECT_FLOAT_EQ(device->ListenerVolume(), 0.5f);
    // alGetError gives the first error recorded since it was last read and clears it, so the
    // second check below covers the removals alone.
    EXPECT_EQ(alGetError(), AL_NO_ERROR);
    device->RemoveSource(effects);
    device->RemoveSource(source);
    EXPECT_EQ(alGetError(), AL_NO_ERROR);
}

TEST_F(OpenALPlayback, AClipThatCannotBeDecodedIsReportedOnceAndPlaysNothing) {
    const std::filesystem::path notSound = std::filesystem::path(testing::TempDir()) / "bad.wav";
    std::ofstream(notSound) << "not a sound";
    const cny::AudioSourceId source = device->AddSource("Button");
    QuietLog log;
    for (int i = 0; i < 3; ++i) {
        // Each call makes a new clip of the same file, so the failure has to be remembered beyond
        // one clip object: six attempts, one error.
        device->Play(source, ClipOf(notSound));
        device->PlayOneShot(source, ClipOf(notSound), 1);
    }
    EXPECT_FALSE(device->IsPlaying(source));
    EXPECT_EQ(log.capture.Texts(cny::LogLevel::Error).size(), 1u);
}

TEST_F(OpenALPlayback, SourcesThatGoAwayGiveBackWhatTheyHeld) {
    cny::HeadlessRunner runner;
    // The fixture's pointer is null from here on, and the device lives as long as the engine's
    // services keep it.
    runner.engine().services().Provide<cny::AudioDevice>(std::move(device));
    cny::Resources::SetApplicationDataPath(CNY_TEST_ASSETS_DIR);
    const auto music = AudioClip::Load("sounds/festive_loop");
    // More sources, one after another, than OpenAL Soft makes at once.
    for (int i = 0; i < 300; ++i) {
        cny::GameObject& speaker = runner.engine().CreateObject("Speaker");
        cny::AudioSource& source = speaker.AddComponent<cny::AudioSource>();
        source.clip = music;
        source.Play();
        // Gives the source a one-shot besides its own clip, so both kinds must be given back when
        // the speaker goes.
        source.PlayOneShot(music);
        runner.engine().Destroy(speaker);
        // Run in each round, so that the destroyed speaker can go before the next one is made.
        runner.Step();
    }
    cny::AudioSource& last = runner.engine().CreateObject("Last").AddComponent<cny::AudioSource>();
    last.clip = music;
    last.Play();
    // Had the earlier sources kept what they held, nothing would be left for this one to play on.
    EXPECT_TRUE(last.IsPlaying());
}

TEST_F(OpenALPlayback, AudioSourcesPlayThroughTheInstalledDevice) {
    cny::HeadlessRunner runner;
    // The returned reference is needed for the last check, as the fixture's pointer is empty after
    // the move.
    cny::AudioDevice& installed =
        runner.engine().services().Provide<cny::AudioDevice>(std::move(device));
    cny::AudioSource& source =
        runner.engine().CreateObject("Music").AddComponent<cny::AudioSource>();
    cny::Resources::SetApplicationDataPath(CNY_TEST_ASSETS_DIR);
    source.clip = AudioClip::Load("sounds/festive_loop");
    source.SetLoop(true);
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    // Nothing here sets the listener volume, so it is still at its full default.
    EXPECT_EQ(installed.ListenerVolume(), 1);
}

}  // namespace
