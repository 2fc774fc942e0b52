#pragma once
// More hints for watching an advert: a loaded interstitial is shown and one hint granted; with
// none loaded a new one is asked for, nothing is granted yet, and the player is told to wait.
#include "platform/component.h"

class GameManager;
class ScreenUIManager;

class HintForAdvert final : public cny::Component {
public:
    // The game manager that grants the hint and the screens that show the advert.
    struct Parts {
        GameManager& game;
        ScreenUIManager& screens;
    };
    explicit HintForAdvert(Parts parts) : parts_(parts) {}

    // Bound to the board screen's more-hints button.
    void Grant();

private:
    Parts parts_;
};
