/*
 * Runs a scene's menu actions. LoadURL, LoadLevel and RestartLevel go through LoadLater, which
 * plays the sound and schedules the matching Execute method by name; ExitGame and StartGame act at
 * once and leave the time scale alone.
 */
#include "quiz_components/load_level.h"

#include <utility>

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/log.h"

namespace Brisvale {

BVLLoadLevel::BVLLoadLevel(Parts parts) : parts_(std::move(parts)) {
    Expose("LoadURL", &BVLLoadLevel::LoadURL);
    Expose("LoadLevel", &BVLLoadLevel::LoadLevel);
    Expose("RestartLevel", &BVLLoadLevel::RestartLevel);
    Expose("ExitGame", &BVLLoadLevel::ExitGame);
    Expose("StartGame", &BVLLoadLevel::StartGame);
    // LoadLater is given these three names as plain strings, so renaming one means changing both
    // places.
    Expose("ExecuteLoadURL", &BVLLoadLevel::ExecuteLoadURL);
    Expose("ExecuteLoadLevel", &BVLLoadLevel::ExecuteLoadLevel);
    Expose("ExecuteRestartLevel", &BVLLoadLevel::ExecuteRestartLevel);
}

void BVLLoadLevel::Start() {
    if (parts_.soundSource == nullptr) {
        // This may still find nothing; LoadLater then goes on without a sound.
        parts_.soundSource = engine().FindWithTag(parts_.soundSourceTag);
    }
}

void BVLLoadLevel::LoadURL() {
    LoadLater("ExecuteLoadURL");
}
void BVLLoadLevel::LoadLevel() {
    LoadLater("ExecuteLoadLevel");
}
void BVLLoadLevel::RestartLevel() {
    LoadLater("ExecuteRestartLevel");
}

void BVLLoadLevel::LoadLater(const char* operation) {
    // The delay below counts game time, so at scale 0 it would never run out.
    engine().time().timeScale = 1;
    if (parts_.soundSource != nullptr && parts_.soundLoad) {
        if (auto* source = parts_.soundSource->GetComponent<cny::AudioSource>()) {
            source->PlayOneShot(parts_.soundLoad);
        } else {
            cny::Log::Warning("BVLLoadLevel: \"{0}\" has no audio source to play the load sound",
                              parts_.soundSource->name());
        }
    }
    Invoke(operation, parts_.loadDelay);
}

void BVLLoadLevel::ExecuteLoadURL() {
    engine().OpenURL(parts_.urlName);
}
void BVLLoadLevel::ExecuteLoadLevel() {
    engine().LoadScene(parts_.levelName);
}
void BVLLoadLevel::ExecuteRestartLevel() {
    // The scene name is read when the delay ends, not when the restart was asked for.
    engine().LoadScene(engine().CurrentSceneName());
}
void BVLLoadLevel::ExitGame() {
    engine().Quit();
}

void BVLLoadLevel::StartGame() {
    if (OnStartGame.ListenerCount() == 0) {
        cny::Log::Warning("BVLLoadLevel: no quiz controller is connected to start the game");
        return;
    }
    OnStartGame.Invoke();
}

}  // namespace Brisvale
