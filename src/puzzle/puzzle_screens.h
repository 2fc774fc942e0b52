#pragma once
// What the game manager shows on the word puzzle's screens. The screens start levels on the game
// manager, so they sit above the puzzle; the game manager reaches them only through this.
#include <cstdint>
#include <string>
#include <vector>

#include "puzzle/game_manager.h"

class PuzzleScreens {
public:
    virtual ~PuzzleScreens() = default;

    // Builds the category list.
    virtual void Initialize(const std::vector<GameManager::CategoryInfo>& categoryInfos,
                            bool startOnBoardScreen) = 0;
    // A category's progress on its row of the list; `nextLevelNumber` is its first level not
    // completed, counted from 1 (0 when every level is done).
    virtual void UpdateDescriptionText(const std::string& category, std::int32_t numberOfLevels,
                                       std::int32_t totalCompletedLevels,
                                       std::int32_t nextLevelNumber) = 0;
    // The top bar of the level being shown; levelNumber counts from 1.
    virtual void UpdateGameUI(const std::string& category, std::int32_t levelNumber,
                              const std::string& icon) = 0;
    virtual void UpdateHintText(std::int32_t hints) = 0;
    // Whether the hint control can do anything: a hint left and a letter left to reveal.
    virtual void UpdateHintAvailability(bool available) = 0;
    // What a completed level finished with it: nothing more, its whole category (for the first
    // time, or again at the end of a category played again from level 1), or every category.
    enum class Finished : std::int32_t { Level = 0, Category = 1, AllCategories = 2 };

    // Shows the level-complete overlay with the level's words and goes on to the next level, or,
    // when the level finished more, to that celebration and then the list. The category's row has
    // been told its new progress just before.
    virtual void BoardCompleted(const std::string& category, std::int32_t levelNumber,
                                const std::string& icon, const std::vector<std::string>& words,
                                Finished finished) = 0;
    // A short line over whichever screen is shown, for a moment.
    virtual void ShowNotice(const std::string& text) = 0;
    // The open board can no longer be finished (it was saved so): the player is offered to
    // start it again.
    virtual void OfferRestart() = 0;

protected:
    PuzzleScreens() = default;
    PuzzleScreens(const PuzzleScreens&) = default;
    PuzzleScreens& operator=(const PuzzleScreens&) = default;
};
