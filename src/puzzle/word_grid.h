#pragma once
// The open board's words as rows of letter slots above the letter board: found words' tiles fly
// into their slots, hints reveal single letters.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/component.h"
#include "puzzle/game_manager.h"
#include "puzzle/object_pool.h"
#include "tween/tween.h"

namespace cny::widgets {
class RectTransform;
}

class LetterTile;

class WordGrid final : public cny::Component {
public:
    // One letter slot.
    struct GridTile {
        cny::GameObject* gridTileObject = nullptr;
        cny::GameObject* letterTileObject = nullptr;
        bool displayed = false;
        char16_t letter = u'\0';
        // The letter tile that flew in and shows the letter over the slot.
        cny::GameObject* flownTileObject = nullptr;
    };

    // What the word grid works with, handed over when it is attached (Attach). The game manager
    // gives the letter tiles that fill its slots.
    struct Parts {
        GameManager* gameManager = nullptr;
        cny::GameObject* tilePrefab = nullptr;
        cny::widgets::RectTransform* tileContainer = nullptr;
        cny::widgets::RectTransform* animationContainer = nullptr;
        float tileSize = 0.0f;
        float spaceBetweenLetters = 0.0f;
        float spaceBetweenWords = 0.0f;
        float spaceBetweenRows = 0.0f;
    };
    void Attach(Parts parts) { parts_ = parts; }

    // The open board's words, and each word's letter slots, row by row.
    const std::vector<std::string>& CurrentWords() const { return currentWords_; }
    const std::map<std::string, std::vector<GridTile>>& AllGridTiles() const {
        return allGridTiles_;
    }
    const std::vector<cny::GameObject*>& RowObjects() const { return rowObjects_; }
    // The letter slots made so far; none before Initialize.
    const ObjectPool* TilePool() const { return tilePool_.get(); }

    void Initialize();
    void Setup(const GameManager::BoardState& boardState);
    void FoundWord(const std::string& word, const std::vector<LetterTile*>& tiles,
                   OnTweenFinished callback);
    bool DisplayNextHint(std::int32_t& nextHintIndex, std::int32_t& wordIndex,
                         std::int32_t& letterIndex);
    // Pulses the shown letters of `word` twice, to point at a word found before.
    void FlashWord(const std::string& word);
    static constexpr double kFlashMilliseconds = 600.0;
    // Takes the rows and slots down, and the tiles that flew in.
    void Reset();
    // Whether a hint could still reveal a letter.
    bool HasHiddenLetter() const;

protected:
    void Update() override { StepFlash(); }

private:
    void SetupTileContainer();
    cny::GameObject& CreateNewTileRow();
    void AddTileLayoutElement(cny::GameObject& object) const;
    // `hinted`: shown by a hint, so it looks apart from the letters of found words.
    void DisplayLetter(GridTile& gridTile, bool hinted = false);
    void TransitionAnimateOver(cny::widgets::RectTransform& letterTile,
                               cny::widgets::RectTransform& target, OnTweenFinished callback);
    // The word's slots, one per letter, shown in the row.
    std::vector<GridTile> PlaceWordSlots(cny::GameObject& row, const std::u16string& letters);
    void AddWordSpace(cny::GameObject& row);
    void ShowFoundAndHintedLetters(const GameManager::BoardState& boardState);
    // Targets are read from the laid-out rows, so rows built or changed this frame must be
    // placed first.
    void BringLayoutUpToDate() const;
    // Stops flights still under way, so a tile that is reused for the next board is not pulled
    // back to its old target (or completes the old board) when its window ends.
    void StopFlights();

    void StepFlash();
    void StopFlash();

    Parts parts_;
    std::unique_ptr<ObjectPool> tilePool_;
    std::vector<std::string> currentWords_;
    std::map<std::string, std::vector<GridTile>> allGridTiles_;
    std::vector<cny::GameObject*> rowObjects_;
    // The flashing letters with their own scale, and when the flash began.
    std::vector<std::pair<cny::GameObject*, glm::vec3>> flashing_;
    double flashStart_ = 0.0;
    // Letter tiles sent flying since the last Reset.
    std::vector<cny::GameObject*> flownTiles;
};
