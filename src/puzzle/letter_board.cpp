/*
 * Lays a board of letter tiles out in a grid, turns pointer drags or direct calls into a chain of
 * neighbouring tiles, and judges the word the chain spells. Setup builds cells and tiles from a
 * saved state; Update or the chain methods then collect tiles through AddSelectedLetter, and
 * TrySelectWord hands a matching word to JudgeChain. Before a word is accepted, a trace of the
 * remaining words can refuse a chain that would leave the board unfinishable. Results leave as
 * events. letterTiles_ holds one entry per cell, so its position equals the tile index that the
 * tracing and the neighbour test rely on.
 */
#include "puzzle/letter_board.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <optional>
#include <string_view>

#include "boards/board_text.h"
#include "boards/board_trace.h"
#include "common/pointer_input.h"
#include "common/system_time.h"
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
    // With half at 0, as TouchSquareHalfSide gives without a canvas, no point passes these strict
    // comparisons.
    return centre.x - half < point.x && point.x < centre.x + half && centre.y - half < point.y &&
           point.y < centre.y + half;
}

// How far along the segment from `from` to `to` (0 to 1) it first is strictly inside that
// square; none when it never is.
std::optional<float> SegmentEntersSquare(glm::vec2 from, glm::vec2 to, glm::vec2 centre,
                                         float half) {
    // Clips the segment against the square one axis at a time, keeping the stretch inside both.
    // From (0,0) to (10,0) with centre (6,0) and half 2, x gives 0.4 to 0.8 and y sets no limit,
    // so the result is 0.4.
    float enter = 0.0f;
    float leave = 1.0f;
    for (int axis = 0; axis < 2; ++axis) {
        const float start = from[axis];
        const float step = to[axis] - from[axis];
        const float low = centre[axis] - half;
        const float high = centre[axis] + half;
        // A segment that does not move on this axis cannot be divided by its step: it is either
        // between the two edges all the way or outside all the way.
        if (step == 0.0f) {
            if (!(low < start && start < high)) {
                return std::nullopt;
            }
            continue;
        }
        float near = (low - start) / step;
        float far = (high - start) / step;
        // Moving towards smaller coordinates meets the high edge first. From x 10 to 0 with edges
        // 4 and 8 the quotients are 0.6 and 0.2, and they must be swapped before they narrow the
        // range.
        if (near > far) {
            std::swap(near, far);
        }
        enter = std::max(enter, near);
        leave = std::min(leave, far);
    }
    // A segment that only grazes an edge or a corner is not inside.
    return enter < leave ? std::optional<float>(enter) : std::nullopt;
}

}  // namespace

void LetterTile::PlaceAt(std::int32_t tileIndex, char16_t letter) {
    tileIndex_ = tileIndex;
    letter_ = letter;
}

// Also the repaint for SetHinted and SetGlow. Selection wins over a hint, but hinted_ is kept, so
// the hint colours return once the tile is deselected.
void LetterTile::SetSelected(bool selected) {
    selected_ = selected;
    const bool hinted = hinted_ && !selected;
    if (parts_.backgroundImage != nullptr) {
        parts_.backgroundImage->picture = selected ? parts_.selectedSprite : parts_.normalSprite;
        parts_.backgroundImage->SetColor(selected ? parts_.backgroundSelectedColor
                                         : hinted ? parts_.backgroundHintedColor
                                                  : parts_.backgroundNormalColor);
    }
    if (parts_.letterText != nullptr) {
        parts_.letterText->SetColor(selected ? parts_.letterSelectedColor
                                    : hinted ? parts_.letterHintedColor
                                             : parts_.letterNormalColor);
    }
}

void LetterTile::SetGlow(float amount) {
    // Repaints the plain colour first, because the blend starts from the current colour: without
    // this, glow would build up frame after frame. It also makes an amount of 0 remove the glow.
    SetSelected(selected_);
    if (parts_.backgroundImage != nullptr && amount > 0.0f) {
        parts_.backgroundImage->SetColor(
            cny::Lerp(parts_.backgroundImage->GetColor(), parts_.backgroundGlowColor, amount));
    }
}

void LetterTile::SetHinted(bool hinted) {
    hinted_ = hinted;
    SetSelected(selected_);
}

// Only forgets the lists; hiding the tiles and destroying the cells is the work of Reset.
void LetterBoard::Initialize() {
    letterTiles_.clear();
    selectedLetterTiles_.clear();
    currentWords_.clear();
    foundWords_.clear();
    gridCells_.clear();
    state_ = State::Idle;
}

void LetterBoard::Setup(const GameManager::BoardState& boardState) {
    // Must come before letterTiles_ is cleared, since Reset walks that list to hide the old tiles.
    // The checks below come after it, so a state that is turned down leaves an empty board, not
    // the previous one.
    Reset();
    letterTiles_.clear();
    EndSelectionInProgress();
    if (parts_.uiCanvas == nullptr || parts_.letterTileContainer == nullptr) {
        cny::Log::Error("[LetterBoard] The canvas or the letter tile container is not set.");
        return;
    }
    const std::int32_t n = boardState.wordBoardSize;
    // Multiplied as size_t, and 0 for a size that is not positive, so a negative size cannot turn
    // into a huge count.
    const std::size_t tileCount = n > 0 ? static_cast<std::size_t>(n) * n : 0;
    if (n <= 0 || boardState.tileStates.size() < tileCount ||
        boardState.tileLetters.size() < tileCount) {
        cny::Log::Error("[LetterBoard] The board state {0} does not hold {1} x {1} tiles.",
                        boardState.wordBoardId, n);
        return;
    }
    GameManager* gameManager = parts_.gameManager;
    if (gameManager == nullptr) {
        cny::Log::Error("[LetterBoard] No GameManager to take letter tiles from.");
        return;
    }
    // The order matters: LayOutCells divides by the board size, and both CentreUsedArea and
    // PlaceTile use the tile size it works out.
    currentBoardSize_ = n;
    LayOutCells();
    CentreUsedArea(boardState);
    for (std::size_t i = 0; i < tileCount; ++i) {
        cny::GameObject& cell = CreateCell();
        // Each cell gets an entry, null when its tile is unused or already found. The empty cell
        // still takes its place in the grid, so the tiles after it keep their row and column.
        letterTiles_.push_back(boardState.tileStates[i] == TileState::UsedButNotFound
                                   ? &PlaceTile(*gameManager, cell, static_cast<std::int32_t>(i),
                                                boardState.tileLetters[i])
                                   : nullptr);
    }
    currentWords_.insert(currentWords_.end(), boardState.words.begin(), boardState.words.end());
    // One flag per word even when the saved list is shorter; words without a saved flag count as
    // not found.
    foundWords_.assign(currentWords_.size(), false);
    for (std::size_t i = 0; i < foundWords_.size() && i < boardState.foundWords.size(); ++i) {
        foundWords_[i] = boardState.foundWords[i];
    }
    // Last, because the trace reads the tiles, words and flags filled in above. If the words
    // cannot be traced from the start, the guard stays off and JudgeChain accepts matching words
    // without a trace.
    finishable_ = GuardCanDecide(TraceWordsLeft()) == TraceOutcome::Traced;
}

void LetterBoard::EndSelectionInProgress() {
    // A drag held while the board changes must not carry letters of the old tiles into the new
    // board's words.
    selectedLetterTiles_.clear();
    state_ = State::Idle;
    // Listeners are told only when there was a word to clear, so repeated calls, such as one per
    // frame while the board is covered, raise no further events. Tile colours are left to the
    // caller.
    if (!selectedWord_.empty()) {
        selectedWord_.clear();
        OnSelectedWordChanged.Invoke(selectedWord_);
    }
}

void LetterBoard::LayOutCells() {
    const float width =
        cny::widgets::EnsureRectTransform(parts_.letterTileContainer->gameObject()).Width();
    const auto n = static_cast<float>(currentBoardSize_);
    // The gaps between n tiles number n - 1. A width of 430 with 4 columns and spacing 10 gives
    // (430 - 30) / 4 = 100.
    currentTileSize_ = (width - parts_.tileSpacing * (n - 1.0f)) / n;
    parts_.letterTileContainer->SetCellSize({currentTileSize_, currentTileSize_});
    parts_.letterTileContainer->SetSpacing({parts_.tileSpacing, parts_.tileSpacing});
    parts_.letterTileContainer->SetConstraint(
        cny::widgets::GridLayoutGroup::Constraint::FixedColumnCount, currentBoardSize_);
}

// Centres the lettered columns sideways and moves the first lettered row to where row 0 would be.
// It goes by letters and not by tile states, so the place of a found tile that still has its
// letter counts too.
void LetterBoard::CentreUsedArea(const GameManager::BoardState& boardState) {
    const std::int32_t n = currentBoardSize_;
    std::int32_t firstRow = n;
    std::int32_t firstColumn = n;
    std::int32_t lastColumn = -1;
    for (std::int32_t i = 0; i < n * n; ++i) {
        if (boardState.tileLetters[static_cast<std::size_t>(i)] == u'\0') {
            continue;
        }
        firstRow = std::min(firstRow, i / n);
        firstColumn = std::min(firstColumn, i % n);
        lastColumn = std::max(lastColumn, i % n);
    }
    cny::widgets::RectTransform& rect =
        cny::widgets::EnsureRectTransform(parts_.letterTileContainer->gameObject());
    // The position is remembered once, before any shift; reading it again on a later board would
    // add that board's shift to the previous ones.
    if (!containerHome_) {
        containerHome_ = rect.AnchoredPosition();
    }
    glm::vec2 shift{0.0f};
    // lastColumn stays -1 on a board without letters, which is then not shifted. With n = 5,
    // letters in columns 0 to 2, first row 1 and a step of 110, x moves by (2 - 0) * 110 / 2 = 110
    // and y by 110.
    if (lastColumn >= 0) {
        const float step = currentTileSize_ + parts_.tileSpacing;
        shift.x = static_cast<float>((n - 1 - lastColumn) - firstColumn) * step / 2.0f;
        shift.y = static_cast<float>(firstRow) * step;
    }
    rect.SetAnchoredPosition(*containerHome_ + shift);
}

cny::GameObject& LetterBoard::CreateCell() {
    cny::GameObject& cell = engine().CreateObject("grid_object");
    cny::widgets::EnsureRectTransform(cell);
    cell.SetParent(&parts_.letterTileContainer->gameObject(), false);
    // Remembered so that Reset can destroy it.
    gridCells_.push_back(&cell);
    return cell;
}

// The tile is borrowed through the game manager, so whatever an earlier use left on it has to be
// set again here: hint, index, letter, parent, position and scale.
LetterTile& LetterBoard::PlaceTile(GameManager& gameManager, cny::GameObject& cell,
                                   std::int32_t index, char16_t letter) {
    LetterTile& tile = gameManager.GetLetterTileInstance(false);
    tile.SetHinted(false);  // the pool may hand back a tile that showed a hint
    tile.PlaceAt(index, letter);
    if (tile.LetterText() != nullptr) {
        tile.LetterText()->SetText(BoardText::LetterToUtf8(letter));
    }
    cny::GameObject& object = tile.gameObject();
    object.SetParent(&cell, false);
    object.transform().localPosition = glm::vec3(0.0f);
    object.SetActive(true);
    const float tileWidth = cny::widgets::EnsureRectTransform(object).Width();
    // Fits the tile to the cell by scale, leaving its own rect alone: a tile 200 wide in a cell of
    // 100 gets 0.5.
    const float scale = currentTileSize_ / tileWidth;
    object.transform().localScale = glm::vec3(scale, scale, 1.0f);
    return tile;
}

bool LetterBoard::StartChainAt(LetterTile& tile) {
    if (state_ != State::Idle || !Addable(tile)) {
        return false;
    }
    AddSelectedLetter(tile);
    state_ = State::Selecting;
    // Marks the chain as not led by the pointer, so Update neither extends nor submits it; that
    // takes ExtendChainTo and SubmitChain. Covering the board or a cancelled pointer still ends
    // it.
    pointerChain_ = false;
    return true;
}

bool LetterBoard::ExtendChainTo(LetterTile& tile) {
    if (state_ != State::Selecting || !Addable(tile)) {
        return false;
    }
    AddSelectedLetter(tile);
    return true;
}

// True means that a chain was handed in, not that its word was right; the verdict comes through
// the events.
bool LetterBoard::SubmitChain() {
    if (state_ != State::Selecting) {
        return false;
    }
    state_ = State::Idle;
    TrySelectWord();
    return true;
}

bool LetterBoard::CancelChain() {
    if (state_ != State::Selecting) {
        return false;
    }
    CancelSelection();
    return true;
}

// The tiles are recoloured before EndSelectionInProgress empties the list that names them.
void LetterBoard::CancelSelection() {
    for (LetterTile* tile : selectedLetterTiles_) {
        tile->SetSelected(false);
    }
    EndSelectionInProgress();
}

void LetterBoard::Update() {
    StepShake();
    StepGuide();
    const cny::Input& input = engine().input();
    // Tested before any input is read, so a covered board takes no press. The shake and guide
    // above still advance.
    if (IsCovered() || (state_ == State::Selecting && Utilities::PointerCancelled(input))) {
        CancelSelection();
        return;
    }
    const bool pressed = state_ == State::Idle && Utilities::MouseDown(input);
    // Goes on only for a new press or for a chain the pointer itself started.
    if (!pressed && (state_ != State::Selecting || !pointerChain_)) {
        return;
    }
    // The pointer's path since the last frame, from where it was then: a swipe faster than the
    // frames crosses several tiles between two of them, and each is taken in turn.
    const std::vector<cny::PointerSample> path = Utilities::PointerPath(input);
    auto sample = path.begin();
    if (pressed) {
        // Samples before the first held one are movement ahead of the press and must not pick up
        // tiles.
        sample = std::find_if(path.begin(), path.end(),
                              [](const cny::PointerSample& at) { return at.held; });
        if (sample == path.end()) {
            sample = path.begin();
        }
        LetterTile* tile = TileUnderPointer(sample->position);
        if (tile == nullptr || !Addable(*tile)) {
            return;  // a press beside the tiles starts nothing
        }
        AddSelectedLetter(*tile);
        state_ = State::Selecting;
        pointerChain_ = true;
        lastPointer_ = sample->position;
        // The press sample has been used; the loop continues with the movement after it.
        ++sample;
    }
    for (; sample != path.end(); ++sample) {
        // lastPointer_ outlives the frame, so the first segment of the next frame starts where
        // this one ended and no tile between them is skipped.
        AddTilesAlong(lastPointer_, sample->position);
        lastPointer_ = sample->position;
        if (!sample->held) {
            break;  // where it was let go
        }
    }
    // Checked after the path is walked, so tiles crossed just before the release still count, and
    // a press and release within one frame is judged as well.
    if (Utilities::MouseUp(input)) {
        state_ = State::Idle;
        TrySelectWord();
    }
}

// A selected tile cannot be added again, so moving back over the chain neither repeats nor removes
// letters.
bool LetterBoard::Addable(const LetterTile& tile) const {
    return !tile.Selected() && !tile.Found() && CheckCanSelectTile(tile.TileIndex());
}

float LetterBoard::TouchSquareHalfSide() const {
    // Converts the tile size to canvas-scaled units. A tile of 100 with scale factor 2 and touch
    // offset 0.8 gives 100 * 2 * 0.8 * 0.5 = 80.
    return parts_.uiCanvas == nullptr
               ? 0.0f
               : currentTileSize_ * parts_.uiCanvas->ScaleFactor() * parts_.tileTouchOffset * 0.5f;
}

void LetterBoard::AddTilesAlong(glm::vec2 from, glm::vec2 to) {
    const float half = TouchSquareHalfSide();
    // Each tile whose touch square the segment enters, with how far along it enters.
    std::vector<std::pair<float, LetterTile*>> crossed;
    for (LetterTile* tile : letterTiles_) {
        if (tile == nullptr) {
            continue;
        }
        if (const std::optional<float> entry =
                SegmentEntersSquare(from, to, glm::vec2(tile->transform().Position()), half)) {
            crossed.emplace_back(*entry, tile);
        }
    }
    // letterTiles_ is in index order, which need not be the order of the swipe. Going right to
    // left over tiles 2, 1, 0 the scan lists 0, 1, 2; sorting by entry restores 2, 1, 0.
    std::stable_sort(crossed.begin(), crossed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [entry, tile] : crossed) {
        // Tested inside the loop because each added tile becomes the one the next must neighbour.
        // The tile the segment starts in is crossed too, but is passed over once selected.
        if (Addable(*tile)) {
            AddSelectedLetter(*tile);
        }
    }
}

LetterTile* LetterBoard::TileUnderPointer(glm::vec2 pointer) const {
    const float half = TouchSquareHalfSide();
    for (LetterTile* tile : letterTiles_) {
        if (tile != nullptr &&
            InsideTouchSquare(pointer, glm::vec2(tile->transform().Position()), half)) {
            return tile;
        }
    }
    return nullptr;
}

// Compares rows and columns separately, diagonals included. With n = 4 and last tile 5, tile 10 is
// allowed. Tile 4 after tile 3 is not: the numbers are adjacent, but the columns are 3 and 0.
bool LetterBoard::CheckCanSelectTile(std::int32_t tileIndex) const {
    if (selectedLetterTiles_.empty()) {
        return true;
    }
    if (currentBoardSize_ <= 0) {
        return false;
    }
    const std::int32_t last = selectedLetterTiles_.back()->TileIndex();
    const std::int32_t n = currentBoardSize_;
    return std::abs(last / n - tileIndex / n) <= 1 && std::abs(last % n - tileIndex % n) <= 1;
}

void LetterBoard::ShowFirstMove() {
    StopGuide();
    // Squared in 64 bits so that a large size cannot overflow before it is compared with the
    // limit.
    const std::int64_t tileCount = std::int64_t{currentBoardSize_} * currentBoardSize_;
    if (currentBoardSize_ <= 0 || tileCount > kMaximumTracedTiles ||
        static_cast<std::int64_t>(letterTiles_.size()) != tileCount) {
        return;
    }
    TraceGrid grid;
    grid.size = currentBoardSize_;
    grid.letters.assign(letterTiles_.size(), u'\0');
    for (const LetterTile* tile : letterTiles_) {
        if (tile != nullptr) {
            grid.letters[static_cast<std::size_t>(tile->TileIndex())] = tile->Letter();
            // Found tiles keep their letter in the grid but are not open to the trace.
            if (!tile->Found()) {
                grid.open.Insert(tile->TileIndex());
            }
        }
    }
    std::vector<std::u16string> left;
    for (std::size_t i = 0; i < currentWords_.size(); ++i) {
        if (!foundWords_[i]) {
            left.push_back(BoardText::ToUtf16(currentWords_[i]).value_or(u""));
        }
    }
    const TraceResult trace = TraceWords(grid, left);
    if (trace.outcome != TraceOutcome::Traced || trace.chains.empty()) {
        return;
    }
    // The chain comes from a trace of all the words left, not from a search for one word alone,
    // which could point at tiles another word needs.
    for (const std::int32_t index : trace.chains.front()) {
        guideTiles_.push_back(letterTiles_[static_cast<std::size_t>(index)]);
    }
    guideStart_ = Utilities::SystemTimeInMilliseconds();
    OnFirstMoveGuide.Invoke(true);
}

void LetterBoard::StepGuide() {
    if (guideTiles_.empty()) {
        return;
    }
    // A glow that runs along the word, one tile after the other, once a second. While nobody
    // plays it settles into a steady glow, so the still board has nothing to repaint.
    const double seconds = (Utilities::SystemTimeInMilliseconds() - guideStart_) / 1000.0;
    const double pace = engine().time().IdlePace();
    for (std::size_t i = 0; i < guideTiles_.size(); ++i) {
        const double phase = seconds - static_cast<double>(i) * 0.2;
        const double running = 0.5 + 0.5 * std::sin(phase * 2.0 * std::numbers::pi);
        // The glow runs between 0 and 0.8, each tile 0.2 seconds behind the one before. At pace 1
        // only the wave counts; at pace 0 the value is a constant 0.8.
        guideTiles_[i]->SetGlow(0.8f * static_cast<float>(pace * running + (1.0 - pace)));
    }
}

void LetterBoard::StopGuide() {
    // Returning early here means listeners hear false only after a guide was really shown.
    if (guideTiles_.empty()) {
        return;
    }
    for (LetterTile* tile : guideTiles_) {
        tile->SetGlow(0.0f);
    }
    guideTiles_.clear();
    OnFirstMoveGuide.Invoke(false);
}

// Does not check the tile itself; callers ask Addable first. Tiles and spelled word grow together
// here, and the first letter taken ends the guide.
void LetterBoard::AddSelectedLetter(LetterTile& tile) {
    StopGuide();
    tile.SetSelected(true);
    selectedLetterTiles_.push_back(&tile);
    selectedWord_ += BoardText::LetterToUtf8(tile.Letter());
    OnSelectedWordChanged.Invoke(selectedWord_);
}

// The match is exact and in chain order, so a word traced backwards counts only if that spelling
// is listed too. Stopping at the first match judges the chain once.
void LetterBoard::TrySelectWord() {
    for (const std::string& word : currentWords_) {
        if (word == selectedWord_) {
            JudgeChain(word);
            break;
        }
    }
    // Done whatever the verdict, and only after it, since JudgeChain and the listeners of
    // OnWordFound read the selected tiles.
    for (LetterTile* tile : selectedLetterTiles_) {
        tile->SetSelected(false);
    }
    selectedLetterTiles_.clear();
    selectedWord_.clear();
    OnSelectedWordChanged.Invoke(selectedWord_);
}

// Tries the chain as if it were taken and refuses it only when the other words are then certainly
// untraceable. With finishable_ false no trace is run and the word is accepted.
void LetterBoard::JudgeChain(const std::string& word) {
    if (finishable_ &&
        GuardCanDecide(TraceWordsLeft(selectedLetterTiles_, &word)) == TraceOutcome::Untraceable) {
        // The word is right: only its other tiles are taken. Saying so costs nothing.
        if (FoundBefore(word)) {
            OnWordAlreadyFound.Invoke(word);
            return;
        }
        cny::Log::Info(
            "[LetterBoard] The chain spelling {0} is refused: the other words could no "
            "longer be traced.",
            word);
        StartShake(selectedLetterTiles_);
        OnWordRefused.Invoke(word);
        return;
    }
    FoundWord(word, selectedLetterTiles_);
    // A board that could not be traced before may become traceable once this word is gone, and the
    // guard then starts. After it gave up, the trace is not repeated.
    if (!finishable_ && !guardGaveUp_) {
        finishable_ = GuardCanDecide(TraceWordsLeft()) == TraceOutcome::Traced;
    }
}

// Found words stay in currentWords_ and so can be spelled again; this separates such a repeat from
// a new word traced over the wrong tiles.
bool LetterBoard::FoundBefore(const std::string& word) const {
    for (std::size_t i = 0; i < currentWords_.size() && i < foundWords_.size(); ++i) {
        if (foundWords_[i] && currentWords_[i] == word) {
            return true;
        }
    }
    return false;
}

// Hands the outcome back unchanged. TooLarge equals neither Traced nor Untraceable, so Setup
// leaves the guard off and JudgeChain lets the chain through.
TraceOutcome LetterBoard::GuardCanDecide(TraceOutcome outcome) {
    if (outcome == TraceOutcome::TooLarge) {
        // Not decided within the tracer's bound (never on a board the authoring tool wrote): the
        // guard stands down for this board rather than refuse a chain that may be right or make
        // the player wait at every word.
        cny::Log::Warning(
            "[LetterBoard] Could not decide in time whether the board can still be finished; "
            "wrong chains are no longer refused on this board.");
        finishable_ = false;
        guardGaveUp_ = true;
    }
    return outcome;
}

bool LetterBoard::WordsLeftTraceable(const std::vector<LetterTile*>& taken,
                                     const std::string* takenWord) const {
    // An undecided trace counts as traceable here, and the guard's flags are left as they are.
    return TraceWordsLeft(taken, takenWord) != TraceOutcome::Untraceable;
}

TraceOutcome LetterBoard::TraceWordsLeft(const std::vector<LetterTile*>& taken,
                                         const std::string* takenWord) const {
    const std::int64_t tileCount = std::int64_t{currentBoardSize_} * currentBoardSize_;
    // Also catches a board whose Setup stopped early: its tile list is empty and does not match
    // the size.
    if (currentBoardSize_ <= 0 || tileCount > kMaximumTracedTiles ||
        static_cast<std::int64_t>(letterTiles_.size()) != tileCount) {
        return TraceOutcome::Untraceable;
    }
    TraceGrid grid;
    grid.size = currentBoardSize_;
    grid.letters.assign(letterTiles_.size(), u'\0');
    for (const LetterTile* tile : letterTiles_) {
        if (tile == nullptr) {
            continue;
        }
        grid.letters[static_cast<std::size_t>(tile->TileIndex())] = tile->Letter();
        // Taken tiles are closed as though already found, without changing the tiles themselves.
        if (!tile->Found() && std::find(taken.begin(), taken.end(), tile) == taken.end()) {
            grid.open.Insert(tile->TileIndex());
        }
    }
    std::vector<std::u16string> left;
    // True from the start when no word is taken, so none is dropped. When the taken word was found
    // earlier, its entry is skipped above and every word still left must be traced without the
    // taken tiles.
    bool takenWordLeftOut = takenWord == nullptr;
    for (std::size_t i = 0; i < currentWords_.size(); ++i) {
        if (foundWords_[i]) {
            continue;
        }
        if (!takenWordLeftOut && currentWords_[i] == *takenWord) {
            takenWordLeftOut = true;
            continue;
        }
        left.push_back(BoardText::ToUtf16(currentWords_[i]).value_or(u""));
    }
    return TraceWords(grid, left).outcome;
}

void LetterBoard::StartShake(const std::vector<LetterTile*>& tiles) {
    StopShake();
    // A copy, because TrySelectWord empties the selection right after the refusal while the shake
    // runs on for later frames.
    shakingTiles_ = tiles;
    shakeStart_ = Utilities::SystemTimeInMilliseconds();
}

void LetterBoard::StepShake() {
    if (shakingTiles_.empty()) {
        return;
    }
    const double progress =
        (Utilities::SystemTimeInMilliseconds() - shakeStart_) / kShakeMilliseconds;
    if (progress >= 1.0) {
        StopShake();
        return;
    }
    // Three swings left and right that die away.
    const auto swing =
        static_cast<float>(std::sin(progress * 6.0 * std::numbers::pi) * (1.0 - progress));
    for (LetterTile* tile : shakingTiles_) {
        tile->transform().localPosition.x = swing * kShakeAmplitude * currentTileSize_;
    }
}

void LetterBoard::StopShake() {
    for (LetterTile* tile : shakingTiles_) {
        // 0 is the resting place PlaceTile gave the tile in its cell, so an interrupted shake
        // leaves no offset behind.
        tile->transform().localPosition.x = 0.0f;
    }
    shakingTiles_.clear();
}

// Tiles and word flags are marked before the event, so FoundAllWords already counts this chain and
// listeners see the new state.
void LetterBoard::FoundWord(const std::string& word, const std::vector<LetterTile*>& tiles) {
    for (LetterTile* tile : tiles) {
        tile->SetFound(true);
    }
    for (std::size_t i = 0; i < currentWords_.size(); ++i) {
        if (currentWords_[i] == word) {
            foundWords_[i] = true;
        }
    }
    OnWordFound.Invoke(word, tiles, FoundAllWords());
}

// Goes by tiles, not words: one placed tile left over keeps the board open. Null cells are
// ignored, so a board without tiles counts as complete.
bool LetterBoard::FoundAllWords() const {
    for (const LetterTile* tile : letterTiles_) {
        if (tile != nullptr && !tile->Found()) {
            return false;
        }
    }
    return true;
}

void LetterBoard::Reset() {
    // Shake and guide end first, while their tiles are still in place, so that tiles are handed on
    // without an offset or a glow.
    StopShake();
    StopGuide();
    for (LetterTile* tile : letterTiles_) {
        if (tile == nullptr) {
            continue;
        }
        tile->SetSelected(false);
        tile->SetFound(false);
        tile->gameObject().SetActive(false);
        // Moves the tile out of its cell before the cells are destroyed below; as a child it would
        // go with its cell and could not be used again.
        tile->gameObject().SetParent(&gameObject(), false);
    }
    for (cny::GameObject* cell : gridCells_) {
        // Hidden at once so the grid lays out only the new board's cells before this frame ends.
        cell->SetActive(false);
        engine().Destroy(*cell);
    }
    gridCells_.clear();
    currentWords_.clear();
    foundWords_.clear();
    // The next board gets its own decision from the guard, even if it gave up on this one.
    finishable_ = false;
    guardGaveUp_ = false;
}
