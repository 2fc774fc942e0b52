/*
 * Tests the celebration before the board, so one press leaves only the topmost screen; with
 * neither shown, the menu scene loads.
 */
#include "ui/puzzle_back.h"

#include "platform/engine.h"
#include "ui/screen_manager.h"

void GoBackInPuzzle(ScreenUIManager& screens, const std::string& menuScene) {
    if (screens.CelebrationShown()) {
        screens.OnCelebrationClosed();
    } else if (screens.BoardScreenShown()) {
        screens.OnGameScreenBackButtonClicked();
    } else {
        screens.engine().LoadScene(menuScene);
    }
}
