/*
 * Checks what audio sources ask of a sound device by installing one that records sounds. Clips are
 * loaded from the test assets and sources play them. The tests then compare the device's sounds
 * now playing, and its history of started sounds, with what the source was told. Volume, pitch,
 * looping and muting are read back from the device, so a value that never left the source would be
 * noticed. The last test installs no device and expects sources to stay silent without a log
 * entry. Expected messages are captured from the log and compared as exact texts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "platform/audio.h"
#include "platform/backend/headless/headless_runner.h"
#include "platform/backend/headless/recording_audio_device.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/resources.h"

namespace {

using cny::AudioClip;
using cny::AudioSource;
using cny::GameObject;
using Sound = cny::RecordingAudioDevice::Sound;

// Sets the data path on each call, so tests without the fixture can load clips too. The result is
// null when no sound is found.
std::shared_ptr<const AudioClip> Clip(const char* path) {
    cny::Resources::SetApplicationDataPath(CNY_TEST_ASSETS_DIR);
    return AudioClip::Load(path);
}

// Logs quietly while it lives, so that expected warnings keep the test output readable.
struct QuietLog {
    cny::LogCapture capture;
    // Only the console goes quiet: the capture still receives the entries that the tests compare.
    // The destructor turns the console on whatever its state was before, so an inner one of two
    // would end the quiet of the outer.
    QuietLog() { cny::Log::SetConsoleEnabled(false); }
    ~QuietLog() { cny::Log::SetConsoleEnabled(true); }
};

cny::RecordingAudioDevice& Install(cny::Engine& engine) {
    auto device = std::make_unique<cny::RecordingAudioDevice>();
    // Taken before the move, because the unique_ptr is empty afterwards while the device object
    // itself stays where it is. The engine's services own it from then on, so the reference is
    // good only while they keep it.
    cny::RecordingAudioDevice& recording = *device;
    engine.services().Provide<cny::AudioDevice>(std::move(device));
    return recording;
}

// Members are initialised in the order written: the device is installed before the source is
// added, and both need the runner's engine above them. Moving one up would use a reference that is
// not yet bound.
struct AudioTest : ::testing::Test {
    cny::HeadlessRunner runner;
    cny::Engine& engine = runner.engine();
    cny::RecordingAudioDevice& device = Install(engine);
    GameObject& controller = engine.CreateObject("GameController");
    AudioSource& source = controller.AddComponent<AudioSource>();
    std::shared_ptr<const AudioClip> click = Clip("sounds/click");
    std::shared_ptr<const AudioClip> correct = Clip("sounds/correct");
    std::shared_ptr<const AudioClip> music = Clip("sounds/festive_loop");
};

TEST(AudioClipLoad, FindsWavAndOggByPathWithoutExtensionAndNothingElse) {
    const std::filesystem::path sounds = std::filesystem::path(CNY_TEST_ASSETS_DIR) / "sounds";
    struct Case {
        const char* path;
        std::filesystem::path file;  // empty: none
    };
    // The full asset path names the very click that the first case finds, yet it must give null: a
    // sound is named relative to the data folder only.
    for (const Case& c : {Case{"sounds/click", sounds / "click.wav"},
                          Case{"sounds/festive_loop", sounds / "festive_loop.ogg"},
                          Case{"sounds/missing", {}}, Case{"../assets/sounds/click", {}},
                          Case{CNY_TEST_ASSETS_DIR "/sounds/click", {}}, Case{"", {}}}) {
        // Made anew for each case, so that the capture holds just that case's messages.
        QuietLog log;
        std::shared_ptr<const AudioClip> clip = Clip(c.path);
        if (c.file.empty()) {
            EXPECT_EQ(clip, nullptr) << c.path;
            EXPECT_EQ(
                log.capture.Texts(cny::LogLevel::Error),
                std::vector<std::string>{"Sound \"" + std::string(c.path) + "\" was not found"});
        } else {
            ASSERT_NE(clip, nullptr) << c.path;
            EXPECT_EQ(clip->name(), c.path);
            EXPECT_EQ(clip->file(), c.file);
        }
    }
}

TEST_F(AudioTest, OneShotsOverlapAtTheSourceVolumeAndFollowItsPitch) {
    source.SetVolume(0.5f);
    source.SetPitch(1.2f);
    source.PlayOneShot(click);
    source.PlayOneShot(correct, 0.5f);
    source.PlayOneShot(click);

    const std::vector<Sound> playing = device.Playing();
    ASSERT_EQ(playing.size(), 3u);
    EXPECT_EQ(playing[1].source, "GameController");
    EXPECT_EQ(playing[1].clip, "sounds/correct");
    EXPECT_FLOAT_EQ(playing[0].volume, 0.5f);
    // The source's 0.5 times the call's 0.5 gives 0.25; the clicks, played without a scale, stay
    // at 0.5.
    EXPECT_FLOAT_EQ(playing[1].volume, 0.25f);
    for (const Sound& sound : playing) {
        EXPECT_TRUE(sound.oneShot);
        EXPECT_FALSE(sound.loop);
        EXPECT_FLOAT_EQ(sound.pitch, 1.2f);
    }
    EXPECT_FALSE(source.IsPlaying());  // one-shots are not the source's own clip

    // A later pitch is heard at once and kept for the next sounds; the history keeps the start.
    source.SetPitch(0.9f);
    source.PlayOneShot(click);
    for (const Sound& sound : device.Playing()) {
        EXPECT_FLOAT_EQ(sound.pitch, 0.9f);
    }
    ASSERT_EQ(device.History().size(), 4u);
    EXPECT_FLOAT_EQ(device.History()[0].pitch, 1.2f);
    EXPECT_FLOAT_EQ(device.History()[3].pitch, 0.9f);
}

TEST_F(AudioTest, MusicLoopsFromActivationUntilStoppedAndFollowsVolumeAndMute) {
    AudioSource* loop = nullptr;
    runner.BuildScene("Menu", [&](cny::Engine& scene) {
        loop = &scene.CreateObject("Music").AddComponent<AudioSource>();
        loop->clip = music;
        loop->SetLoop(true);
    });
    // Play was not called: a clip that is set when the scene becomes active is enough to start the
    // source.
    ASSERT_TRUE(loop->IsPlaying());
    ASSERT_EQ(device.Playing().size(), 1u);
    EXPECT_TRUE(device.Playing()[0].loop);
    EXPECT_FALSE(device.Playing()[0].oneShot);

    // Volumes are clamped, so 2 reads back as 1.
    loop->SetVolume(2);
    EXPECT_FLOAT_EQ(loop->volume(), 1);
    loop->SetVolume(0.25f);
    EXPECT_FLOAT_EQ(device.Playing()[0].volume, 0.25f);
    // Muting brings the device to 0 but leaves the source's own volume at 0.25.
    loop->SetMute(true);
    EXPECT_FLOAT_EQ(device.Playing()[0].volume, 0);
    EXPECT_FLOAT_EQ(loop->volume(), 0.25f);

    loop->Stop();
    EXPECT_FALSE(loop->IsPlaying());
    EXPECT_TRUE(device.Playing().empty());
    loop->Play();
    EXPECT_TRUE(loop->IsPlaying());
    // One start came from activation and one from Play; changing the volume or muting adds no
    // entry.
    EXPECT_EQ(device.History().size(), 2u);
}

TEST_F(AudioTest, ALongRunKeepsOnlyTheMostRecentSounds) {
    using Device = cny::RecordingAudioDevice;
    const std::size_t extra = 10;
    source.PlayOneShot(correct);
    // Starting at 1 counts the sound above, so this adds kHistoryLength + 9 clicks. With the music
    // that makes kHistoryLength + 11 sounds, and the oldest 11, the first sound among them, must
    // have left the history.
    for (std::size_t i = 1; i < Device::kHistoryLength + extra; ++i) {
        source.PlayOneShot(click);
    }
    source.clip = music;
    source.Play();
    ASSERT_EQ(device.History().size(), Device::kHistoryLength);
    EXPECT_EQ(device.History().back().clip, music->name());
    EXPECT_EQ(std::count_if(device.History().begin(), device.History().end(),
                            [&](const Sound& sound) { return sound.clip == correct->name(); }),
              0)
        << "the first sound has aged out";
    // The source's own clip counts beside the one-shots, which are capped for each source however
    // many were started.
    EXPECT_EQ(device.Playing().size(), 1 + Device::kOneShotsPerSource);
}

TEST_F(AudioTest, HidingASourceSilencesItAndShowingItStartsItsClipAgain) {
    source.clip = music;
    source.Play();
    source.PlayOneShot(click);
    controller.SetActive(false);
    EXPECT_TRUE(device.Playing().empty());
    controller.SetActive(true);
    EXPECT_TRUE(source.IsPlaying());
    // Only the music is back: a one-shot cut off by hiding is not started again.
    EXPECT_EQ(device.Playing().size(), 1u);
}

TEST_F(AudioTest, ADestroyedSourceStopsWhatItPlays) {
    GameObject& other = engine.CreateObject("Speaker");
    other.AddComponent<AudioSource>().PlayOneShot(click);
    source.PlayOneShot(correct);
    engine.Destroy(other);
    // The sound has to be gone once a step has run after Destroy; the test does not ask for it at
    // once.
    runner.Step();
    ASSERT_EQ(device.Playing().size(), 1u);
    EXPECT_EQ(device.Playing()[0].source, "GameController");
}

TEST_F(AudioTest, WithoutAClipOrWhileInactiveASourceWarnsAndPlaysNothing) {
    QuietLog log;
    source.Play();
    source.PlayOneShot(nullptr);
    // The failed load gives null, so this adds the third "no clip" warning besides the load's own
    // error.
    source.PlayOneShot(Clip("sounds/missing"));
    controller.SetActive(false);
    source.PlayOneShot(click);

    EXPECT_TRUE(device.History().empty());
    EXPECT_EQ(
        log.capture.Texts(cny::LogLevel::Warning),
        (std::vector<std::string>{"Audio source on \"GameController\" has no clip to play",
                                  "Audio source on \"GameController\" has no clip to play",
                                  "Audio source on \"GameController\" has no clip to play",
                                  "Audio source on \"GameController\" is inactive and cannot play "
                                  "\"sounds/click\""}));
    EXPECT_EQ(log.capture.Texts(cny::LogLevel::Error),
              std::vector<std::string>{"Sound \"sounds/missing\" was not found"});
}

TEST(AudioWithoutDevice, SourcesStaySilentAndQuiet) {
    QuietLog log;
    cny::HeadlessRunner runner;
    AudioSource& source =
        runner.engine().CreateObject("GameController").AddComponent<AudioSource>();
    source.clip = Clip("sounds/click");
    source.Play();
    source.PlayOneShot(source.clip, 0.5f);
    source.SetVolume(0.5f);
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_FLOAT_EQ(source.volume(), 0.5f);
    // A missing device is no reason to warn, unlike a missing clip, and the source still keeps its
    // volume.
    EXPECT_TRUE(log.capture.Entries().empty());
}

}  // namespace
