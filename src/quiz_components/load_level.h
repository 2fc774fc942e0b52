#pragma once
// Leaves the scene from a control: opens a web address, loads a named scene or reloads the
// current one after a short delay with a sound, quits the app, or starts the quiz: StartGame
// raises OnStartGame, which the scene connects to the quiz controller's StartGame. Every load
// first sets the time scale back to 1, which also ends a pause.
#include <memory>
#include <string>

#include "platform/audio.h"
#include "platform/component.h"
#include "platform/widgets/event.h"

namespace cny {
class GameObject;
}

namespace Brisvale {

class BVLLoadLevel final : public cny::Component {
public:
    struct Parts {
        float loadDelay = 1;  // seconds of game time
        std::string urlName = {};
        std::string levelName = {};  // a scene name
        std::shared_ptr<const cny::AudioClip> soundLoad = nullptr;
        std::string soundSourceTag = "GameController";
        // Plays soundLoad; found by soundSourceTag when the component starts, unless given.
        cny::GameObject* soundSource = nullptr;
    };

    // Raised by StartGame: the quiz controller's "StartGame", as a typed event.
    cny::widgets::Event<> OnStartGame;

    BVLLoadLevel() : BVLLoadLevel(Parts{}) {}
    explicit BVLLoadLevel(Parts parts);

    void LoadURL();
    void LoadLevel();
    void RestartLevel();
    void ExitGame();
    void StartGame();

    // The delayed targets of the loads above, called by name.
    void ExecuteLoadURL();
    void ExecuteLoadLevel();
    void ExecuteRestartLevel();

protected:
    void Start() override;

private:
    void LoadLater(const char* operation);

    Parts parts_;
};

}  // namespace Brisvale
