#pragma once
// The letter board played without a pointer: the arrow keys (two held together step
// diagonally), the gamepad's d-pad and left stick move a cursor over the tiles; Space, Enter or A
// starts a chain at the cursor, moving then extends it over touching tiles, and Space, Enter or A
// again submits it. The back key cancels a chain first (CancelChain, from the scene's back
// action). The cursor shows once a key is used and hides while the board is covered.
#include <glm/glm.hpp>

#include <optional>

#include "platform/component.h"

class LetterBoard;
class LetterTile;

class BoardKeys final : public cny::Component {
public:
    struct Parts {
        LetterBoard* letterBoard = nullptr;
        // Stretched over the tile the cursor is on; hidden until a key is used.
        cny::GameObject* cursor = nullptr;
    };
    void Attach(Parts parts) { parts_ = parts; }

    // The tile the cursor is on; none before the first key or when no tile is left.
    LetterTile* CursorTile() const { return cursorTile_; }
    // Whether the keys play the board now: the cursor shows and the board is uncovered.
    bool Playing() const;
    // The back key: drops a chain in progress, and says whether it did.
    bool CancelChain();

protected:
    void Update() override;

private:
    // The step the player asked for this frame, in board columns and rows (rows grow downwards);
    // a step waiting for a second arrow is taken at once when `submit` is pressed.
    std::optional<glm::ivec2> Step(bool submit);
    // The arrows' and d-pad's part of it: taken once two arrows together make a diagonal, the
    // keys are let go, or a moment has passed with one.
    std::optional<glm::ivec2> ArrowStep(bool submit);
    void Move(glm::ivec2 step);
    void PutCursorOn(LetterTile* tile);
    // The first tile still in play, from the board's top left.
    LetterTile* FirstTileInPlay() const;
    LetterTile* TileAt(int column, int row) const;

    Parts parts_;
    LetterTile* cursorTile_ = nullptr;
    glm::ivec2 stickStep_{0};
    // Since when an arrow's step waits for a second arrow, and the step so far.
    std::optional<double> arrowsSince_;
    glm::ivec2 arrowsStep_{0};
};
