#include "quiz_components/load_level.h"

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/log.h"

namespace Brisvale {

BVLLoadLevel::BVLLoadLevel() {
    Expose("LoadURL", &BVLLoadLevel::LoadURL);
    Expose("LoadLevel", &BVLLoadLevel::LoadLevel);
    Expose("RestartLevel", &BVLLoadLevel::RestartLevel);
    Expose("ExitGame", &BVLLoadLevel::ExitGame);
    Expose("StartGame", &BVLLoadLevel::StartGame);
    Expose("ExecuteLoadURL", &BVLLoadLevel::ExecuteLoadURL);
    Expose("ExecuteLoadLevel", &BVLLoadLevel::ExecuteLoadLevel);
    Expose("ExecuteRestartLevel", &BVLLoadLevel::ExecuteRestartLevel);
}

void BVLLoadLevel::Start() {
    if (soundSource == nullptr) {
        soundSource = engine().FindWithTag(soundSourceTag);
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
    engine().time().timeScale = 1;
    if (soundSource != nullptr && soundLoad) {
        if (auto* source = soundSource->GetComponent<cny::AudioSource>()) {
            source->PlayOneShot(soundLoad);
        } else {
            cny::Log::Warning("BVLLoadLevel: \"{0}\" has no audio source to play the load sound",
                              soundSource->name());
        }
    }
    Invoke(operation, loadDelay);
}

void BVLLoadLevel::ExecuteLoadURL() {
    engine().OpenURL(urlName);
}
void BVLLoadLevel::ExecuteLoadLevel() {
    engine().LoadScene(levelName);
}
void BVLLoadLevel::ExecuteRestartLevel() {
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
