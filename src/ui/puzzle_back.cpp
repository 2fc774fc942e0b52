/*
 * Takes one step back per call, trying the topmost layer first. The celebration is tested before
 * the board because the board may still be active, sliding out beneath it.
 */
#include "ui/puzzle_back.h"

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/widgets/rect_transform.h"
#include "ui/screen_manager.h"

void GoBackInPuzzle(ScreenUIManager& screens, const std::string& menuScene) {
    const ScreenUIManager::Screen* board = screens.GetScreen(ScreenUIManager::BoardScreenId);
    if (screens.CelebrationShown()) {
        screens.OnCelebrationClosed();
    } else if (board != nullptr && board->screenRect != nullptr &&
               board->screenRect->gameObject().activeSelf()) {
        screens.OnGameScreenBackButtonClicked();
    } else {
        screens.engine().LoadScene(menuScene);
    }
}
