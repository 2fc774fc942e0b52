#pragma once
// A headless engine on a fresh data folder (so preferences never reach the player's own), with a
// recording audio device, a quiet log that captures warnings, and the scene-building step that
// wakes components the way a scene load does.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/audio.h"
#include "platform/backend/headless/headless_runner.h"
#include "platform/backend/headless/recording_audio_device.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "support/temp_folder.h"

namespace Brisvale::testing {

// Captures the log and keeps expected warnings off the console while it lives.
struct QuietLog {
    cny::LogCapture capture;
    QuietLog() { cny::Log::SetConsoleEnabled(false); }
    ~QuietLog() { cny::Log::SetConsoleEnabled(true); }
    QuietLog(const QuietLog&) = delete;
    QuietLog& operator=(const QuietLog&) = delete;

    std::size_t Warnings() const { return capture.Texts(cny::LogLevel::Warning).size(); }
};

inline cny::RecordingAudioDevice& InstallRecordingDevice(cny::Engine& engine) {
    auto device = std::make_unique<cny::RecordingAudioDevice>();
    cny::RecordingAudioDevice& recording = *device;
    engine.services().Provide<cny::AudioDevice>(std::move(device));
    return recording;
}

// A clip only by name: the recording device never opens the file.
inline std::shared_ptr<const cny::AudioClip> NamedClip(const std::string& name) {
    return std::make_shared<cny::AudioClip>(name, name + ".wav");
}

struct ComponentFixture : ::testing::Test {
    QuietLog log;
    cny::testing::TempFolder folder;
    cny::HeadlessRunner runner{cny::HeadlessOptions{folder.path()}};
    cny::Engine& engine = runner.engine();
    cny::RecordingAudioDevice& device = InstallRecordingDevice(engine);

    // Builds a scene and makes it current, as loading it does.
    void Scene(const std::string& name, cny::SceneBuilder builder) {
        runner.BuildScene(name, std::move(builder));
    }
    // The controller's object as the quiz builds it: tagged, with an audio source.
    static cny::AudioSource& Controller(cny::Engine& scene, float volume = 1) {
        cny::GameObject& object = scene.CreateObject("GameController");
        object.SetTag("GameController");
        auto& source = object.AddComponent<cny::AudioSource>();
        source.playOnAwake = false;
        source.SetVolume(volume);
        return source;
    }
};

}  // namespace Brisvale::testing
