#include "puzzle/letter_board.h"

#include <cstdlib>
#include <optional>
#include <string_view>

#include "boards/board_text.h"
#include "common/pointer_input.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/grid_layout_group.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "platform/widgets/rect_transform.h"

namespace {

using TileState = GameManager::BoardState::TileState;

// Strictly inside the square of side 2 × half centred on `centre`.
bool InsideTouchSquare(glm::vec2 point, glm::vec2 centre, float half) {
    return centre.x - half < point.x && point.x < centre.x + half && centre.y - half < point.y &&
           point.y < centre.y + half;
}

}  // namespace

void LetterTile::SetSelected(bool selected) {
    Selected = selected;
    if (backgroundImage != nullptr) {
        backgroundImage->picture = selected ? selectedSprite : normalSprite;
        backgroundImage->SetColor(selected ? backgroundSelectedColor : backgroundNormalColor);
    }
    if (letterText != nullptr) {
        letterText->SetColor(selected ? letterSelectedColor : letterNormalColor);
    }
}

void LetterBoard::Initialize() {
    letterTiles.clear();
    selectedLetterTiles.clear();
    currentWords.clear();
    gridCells.clear();
    state = State::Idle;
}

void LetterBoard::Setup(const GameManager::BoardState& boardState) {
    Reset();
    letterTiles.clear();
    EndSelectionInProgress();
    if (uiCanvas == nullptr || letterTileContainer == nullptr) {
        cny::Log::Error("[LetterBoard] The canvas or the letter tile container is not set.");
        return;
    }
    const std::int32_t n = boardState.wordBoardSize;
    const std::size_t tileCount = n > 0 ? static_cast<std::size_t>(n) * n : 0;
    if (n <= 0 || boardState.tileStates.size() < tileCount ||
        boardState.tileLetters.size() < tileCount) {
        cny::Log::Error("[LetterBoard] The board state {0} does not hold {1} x {1} tiles.",
                        boardState.wordBoardId, n);
        return;
    }
    GameManager* gameManager = GameManager::Instance();
    if (gameManager == nullptr) {
        cny::Log::Error("[LetterBoard] No GameManager to take letter tiles from.");
        return;
    }
    currentBoardSize = n;
    LayOutCells();
    for (std::size_t i = 0; i < tileCount; ++i) {
        cny::GameObject& cell = CreateCell();
        letterTiles.push_back(boardState.tileStates[i] == TileState::UsedButNotFound
                                  ? &PlaceTile(*gameManager, cell, static_cast<std::int32_t>(i),
                                               boardState.tileLetters[i])
                                  : nullptr);
    }
    currentWords.insert(currentWords.end(), boardState.words.begin(), boardState.words.end());
}

void LetterBoard::EndSelectionInProgress() {
    // A drag held while the board changes must not carry letters of the old tiles into the new
    // board's words.
    selectedLetterTiles.clear();
    state = State::Idle;
    if (!selectedWord.empty()) {
        selectedWord.clear();
        OnSelectedWordChanged.Invoke(selectedWord);
    }
}

void LetterBoard::LayOutCells() {
    const float width =
        cny::widgets::EnsureRectTransform(letterTileContainer->gameObject()).Width();
    const auto n = static_cast<float>(currentBoardSize);
    currentTileSize = (width - tileSpacing * (n - 1.0f)) / n;
    letterTileContainer->SetCellSize({currentTileSize, currentTileSize});
    letterTileContainer->SetSpacing({tileSpacing, tileSpacing});
    letterTileContainer->SetConstraint(cny::widgets::GridLayoutGroup::Constraint::FixedColumnCount,
                                       currentBoardSize);
}

cny::GameObject& LetterBoard::CreateCell() {
    cny::GameObject& cell = engine().CreateObject("grid_object");
    cny::widgets::EnsureRectTransform(cell);
    cell.SetParent(&letterTileContainer->gameObject(), false);
    gridCells.push_back(&cell);
    return cell;
}

LetterTile& LetterBoard::PlaceTile(GameManager& gameManager, cny::GameObject& cell,
                                   std::int32_t index, char16_t letter) {
    LetterTile& tile = gameManager.GetLetterTileInstance(false);
    tile.TileIndex = index;
    tile.Letter = letter;
    if (tile.letterText != nullptr) {
        tile.letterText->SetText(BoardText::LetterToUtf8(letter));
    }
    cny::GameObject& object = tile.gameObject();
    object.SetParent(&cell, false);
    object.transform().localPosition = glm::vec3(0.0f);
    object.SetActive(true);
    const float tileWidth = cny::widgets::EnsureRectTransform(object).Width();
    const float scale = currentTileSize / tileWidth;
    object.transform().localScale = glm::vec3(scale, scale, 1.0f);
    return tile;
}

void LetterBoard::Update() {
    const cny::Input& input = engine().input();
    const bool pressed = state == State::Idle && Utilities::MouseDown(input);
    if (state == State::Selecting && Utilities::MouseUp(input)) {
        state = State::Idle;
        TrySelectWord();
        return;
    }
    if (state != State::Selecting && !pressed) {
        return;
    }
    LetterTile* tile = TileUnderPointer(Utilities::MousePosition(input));
    if (tile == nullptr || tile->Selected || tile->Found || !CheckCanSelectTile(tile->TileIndex)) {
        return;
    }
    AddSelectedLetter(*tile);
    if (pressed) {
        state = State::Selecting;
    }
}

LetterTile* LetterBoard::TileUnderPointer(glm::vec2 pointer) const {
    if (uiCanvas == nullptr) {
        return nullptr;
    }
    const float half = currentTileSize * uiCanvas->ScaleFactor() * tileTouchOffset * 0.5f;
    for (LetterTile* tile : letterTiles) {
        if (tile != nullptr &&
            InsideTouchSquare(pointer, glm::vec2(tile->transform().Position()), half)) {
            return tile;
        }
    }
    return nullptr;
}

bool LetterBoard::CheckCanSelectTile(std::int32_t tileIndex) const {
    if (selectedLetterTiles.empty()) {
        return true;
    }
    if (currentBoardSize <= 0) {
        return false;
    }
    const std::int32_t last = selectedLetterTiles.back()->TileIndex;
    const std::int32_t n = currentBoardSize;
    return std::abs(last / n - tileIndex / n) <= 1 && std::abs(last % n - tileIndex % n) <= 1;
}

void LetterBoard::AddSelectedLetter(LetterTile& tile) {
    tile.SetSelected(true);
    selectedLetterTiles.push_back(&tile);
    selectedWord += BoardText::LetterToUtf8(tile.Letter);
    OnSelectedWordChanged.Invoke(selectedWord);
}

void LetterBoard::TrySelectWord() {
    for (const std::string& word : currentWords) {
        if (word == selectedWord) {
            FoundWord(selectedWord, selectedLetterTiles);
            break;
        }
    }
    for (LetterTile* tile : selectedLetterTiles) {
        tile->SetSelected(false);
    }
    selectedLetterTiles.clear();
    selectedWord.clear();
    OnSelectedWordChanged.Invoke(selectedWord);
}

void LetterBoard::FoundWord(const std::string& word, const std::vector<LetterTile*>& tiles) {
    for (LetterTile* tile : tiles) {
        tile->Found = true;
    }
    OnWordFound.Invoke(word, tiles, FoundAllWords());
}

bool LetterBoard::FoundAllWords() const {
    for (const LetterTile* tile : letterTiles) {
        if (tile != nullptr && !tile->Found) {
            return false;
        }
    }
    return true;
}

void LetterBoard::Reset() {
    for (LetterTile* tile : letterTiles) {
        if (tile == nullptr) {
            continue;
        }
        tile->SetSelected(false);
        tile->Found = false;
        tile->gameObject().SetActive(false);
        tile->gameObject().SetParent(&gameObject(), false);
    }
    for (cny::GameObject* cell : gridCells) {
        // Hidden at once so the grid lays out only the new board's cells before this frame ends.
        cell->SetActive(false);
        engine().Destroy(*cell);
    }
    gridCells.clear();
    currentWords.clear();
}
