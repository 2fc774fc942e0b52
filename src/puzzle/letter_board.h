#pragma once
// The open board's letters as a square grid of tiles, and the drag across touching tiles that
// spells a word.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "boards/board_trace.h"
#include "platform/color.h"
#include "platform/component.h"
#include "platform/widgets/event.h"
#include "puzzle/game_manager.h"

namespace cny::widgets {
class Canvas;
class GridLayoutGroup;
class Image;
class Label;
}  // namespace cny::widgets

// One letter tile; a component of the letter-tile template.
class LetterTile final : public cny::Component {
public:
    // The template's picture and letter, and the faces of the tile's states. A tile without a
    // picture or a letter label only keeps its state.
    struct Parts {
        cny::widgets::Image* backgroundImage = nullptr;
        cny::widgets::Label* letterText = nullptr;
        cny::Color backgroundNormalColor = cny::Color::White();
        cny::Color backgroundSelectedColor = cny::Color::White();
        cny::Color letterNormalColor = cny::Color::Black();
        cny::Color letterSelectedColor = cny::Color::Black();
        std::string normalSprite = {};
        std::string selectedSprite = {};
        // A letter revealed by a hint, until its word is found: a paler face, so a word whose
        // every letter was hinted still does not look found.
        cny::Color backgroundHintedColor = cny::Color::White().WithAlpha(0.45f);
        cny::Color letterHintedColor = cny::Color::Black().WithAlpha(0.7f);
        // The face the first-move guide glows towards.
        cny::Color backgroundGlowColor = cny::Color::FromHex(0xFFB300);
    };
    LetterTile() = default;
    explicit LetterTile(Parts parts) : parts_(std::move(parts)) {}

    cny::widgets::Image* BackgroundImage() const { return parts_.backgroundImage; }
    cny::widgets::Label* LetterText() const { return parts_.letterText; }

    // The board cell the tile stands on, and its letter.
    std::int32_t TileIndex() const { return tileIndex_; }
    char16_t Letter() const { return letter_; }
    bool Selected() const { return selected_; }
    bool Found() const { return found_; }
    bool Hinted() const { return hinted_; }

    void PlaceAt(std::int32_t tileIndex, char16_t letter);
    void SetFound(bool found) { found_ = found; }
    void SetSelected(bool selected);
    void SetHinted(bool hinted);
    // Between its own look (0) and the glow colour (1), for the first-move guide.
    void SetGlow(float amount);

private:
    Parts parts_;
    std::int32_t tileIndex_ = 0;
    char16_t letter_ = u'\0';
    bool selected_ = false;
    bool found_ = false;
    bool hinted_ = false;
};

class LetterBoard final : public cny::Component {
public:
    enum class State : std::int32_t { Idle = 0, Selecting = 1 };

    // What the letter board works with, handed over when it is attached (Attach). Without the
    // game manager (which gives the letter tiles), the canvas or the container no board is set up.
    struct Parts {
        GameManager* gameManager = nullptr;
        cny::widgets::Canvas* uiCanvas = nullptr;
        cny::widgets::GridLayoutGroup* letterTileContainer = nullptr;
        float tileTouchOffset = 1.0f;
        float tileSpacing = 0.0f;
    };
    void Attach(Parts parts) { parts_ = parts; }
    cny::widgets::Canvas* Canvas() const { return parts_.uiCanvas; }

    cny::widgets::Event<const std::string&, const std::vector<LetterTile*>&, bool> OnWordFound;
    cny::widgets::Event<const std::string&> OnSelectedWordChanged;
    // Raised on release, before the selection is cleared, for a chain that spells one of the
    // board's words but would leave the words still to find untraceable over the tiles left. The
    // chain is not taken; its tiles shake.
    cny::widgets::Event<const std::string&> OnWordRefused;
    // Raised on release, in place of OnWordRefused, for such a chain that spells a word already
    // found: the word is right, the player is told so, nothing is taken and nothing shakes.
    cny::widgets::Event<const std::string&> OnWordAlreadyFound;
    // Raised when the first-move guide starts glowing (true) and when it stops (false).
    cny::widgets::Event<bool> OnFirstMoveGuide;

    // How long refused tiles shake, in wall-clock milliseconds, and how far, in tile sides.
    static constexpr double kShakeMilliseconds = 400.0;
    static constexpr float kShakeAmplitude = 0.12f;

    // Set by the screens: true while something covers the board (an overlay, an advert, a
    // slide between screens). A covered board takes no input and ends a drag in progress.
    void SetCoverCheck(std::function<bool()> isCovered) { isCovered_ = std::move(isCovered); }
    bool IsCovered() const { return isCovered_ && isCovered_(); }

    // Play without a pointer (BoardKeys): a chain started on a tile, extended over touching
    // ones, submitted as a release would be, or dropped. Each returns whether it did anything.
    bool StartChainAt(LetterTile& tile);
    bool ExtendChainTo(LetterTile& tile);
    bool SubmitChain();
    bool CancelChain();

    // The open board as played: its tiles per board index (none for a cell without a tile), the
    // chain being dragged, its words and which are found.
    const std::vector<LetterTile*>& LetterTiles() const { return letterTiles_; }
    const std::vector<LetterTile*>& SelectedLetterTiles() const { return selectedLetterTiles_; }
    const std::vector<std::string>& CurrentWords() const { return currentWords_; }
    const std::vector<bool>& FoundWords() const { return foundWords_; }  // per current word
    std::int32_t CurrentBoardSize() const { return currentBoardSize_; }
    float CurrentTileSize() const { return currentTileSize_; }
    State CurrentState() const { return state_; }
    const std::string& SelectedWord() const { return selectedWord_; }
    const std::vector<cny::GameObject*>& GridCells() const { return gridCells_; }

    void Initialize();
    void Setup(const GameManager::BoardState& boardState);
    // Hands the tiles back (hidden, under the board) and drops the board's cells.
    void Reset();
    bool FoundAllWords() const;
    // Teaches the move: the tiles of one word still to find glow until the player's first drag.
    void ShowFirstMove();
    const std::vector<LetterTile*>& FirstMoveTiles() const { return guideTiles_; }
    // Whether the words still to find can be traced over the tiles still on the board, leaving out
    // `taken` and, when given, one word equal to `takenWord`.
    bool WordsLeftTraceable(const std::vector<LetterTile*>& taken = {},
                            const std::string* takenWord = nullptr) const;

protected:
    void Update() override;

private:
    bool CheckCanSelectTile(std::int32_t tileIndex) const;
    void AddSelectedLetter(LetterTile& tile);
    void TrySelectWord();
    void FoundWord(const std::string& word, const std::vector<LetterTile*>& tiles);
    // Drops the selection without judging it, and says so when it held letters.
    void EndSelectionInProgress();
    // The same for a drag the player did not finish: its tiles look unselected again.
    void CancelSelection();
    // Sizes the container's grid for the current board size.
    void LayOutCells();
    // Shifts the container so that the tiles in play, not the whole square, sit in its middle
    // across and at its top: boards often leave a last column or row empty.
    void CentreUsedArea(const GameManager::BoardState& boardState);
    cny::GameObject& CreateCell();
    LetterTile& PlaceTile(GameManager& gameManager, cny::GameObject& cell, std::int32_t index,
                          char16_t letter);
    // The first tile, in board order, whose touch square holds the screen point.
    LetterTile* TileUnderPointer(glm::vec2 pointer) const;
    // Not selected, not found, and touching the selection's last tile (any tile, when empty).
    bool Addable(const LetterTile& tile) const;
    // Half the side of a tile's touch square, in screen pixels; 0 (no tile is hit) without a
    // canvas.
    float TouchSquareHalfSide() const;
    // Adds, in the order the segment enters them, each tile it crosses that is addable then.
    void AddTilesAlong(glm::vec2 from, glm::vec2 to);
    // Takes a chain that spells `word` unless it would block a board that can still be finished.
    void JudgeChain(const std::string& word);
    bool FoundBefore(const std::string& word) const;
    TraceOutcome TraceWordsLeft(const std::vector<LetterTile*>& taken = {},
                                const std::string* takenWord = nullptr) const;
    // Passes `outcome` on; an undecided one turns the guard off for this board, saying so.
    TraceOutcome GuardCanDecide(TraceOutcome outcome);
    void StartShake(const std::vector<LetterTile*>& tiles);
    void StepShake();
    void StopShake();
    void StepGuide();
    void StopGuide();

    Parts parts_;
    std::vector<LetterTile*> letterTiles_;
    std::vector<LetterTile*> selectedLetterTiles_;
    std::vector<std::string> currentWords_;
    std::vector<bool> foundWords_;
    std::int32_t currentBoardSize_ = 0;
    float currentTileSize_ = 0.0f;
    State state_ = State::Idle;
    std::string selectedWord_;
    std::vector<cny::GameObject*> gridCells_;
    std::function<bool()> isCovered_;
    // A board that cannot be finished any more (restored so) refuses nothing: there is nothing
    // left to keep finishable.
    bool finishable_ = false;
    glm::vec2 lastPointer_{0.0f};  // where the drag's path had reached by the last frame
    // The chain in progress follows the pointer: it was started by a press, not by the keys (a
    // mouse resting over the board must not extend a chain made by keys).
    bool pointerChain_ = false;
    // The tracer could not decide this board within its bound: the guard is off until the next.
    bool guardGaveUp_ = false;
    std::optional<glm::vec2> containerHome_;  // the container's authored place
    std::vector<LetterTile*> shakingTiles_;
    double shakeStart_ = 0.0;
    std::vector<LetterTile*> guideTiles_;
    double guideStart_ = 0.0;
};
