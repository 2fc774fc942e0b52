/*
 * Packs a board's words into rows of letter slots and tracks which letters are showing. Setup
 * clears the old board, builds the rows and restores found and hinted letters, and needs
 * Initialize to have made the slot pool first. After that a letter appears in one of two ways:
 * DisplayLetter puts a tile from the game manager in the slot's place, or FoundWord flies the
 * selected tiles over the slots. Both set the slot's displayed flag, which the hint methods
 * search. Reset stops the animations and takes pooled objects out of the rows before destroying
 * them.
 */
#include "puzzle/word_grid.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>

#include "boards/board_text.h"
#include "common/system_time.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/content_size_fitter.h"
#include "platform/widgets/label.h"
#include "platform/widgets/layout_element.h"
#include "platform/widgets/layout_group.h"
#include "platform/widgets/rect_transform.h"
#include "puzzle/letter_board.h"

namespace {

constexpr std::int32_t kSlotPoolSize = 25;
// Shared by the four tweens of a flight, so that scaling and movement end together.
constexpr float kFlightMilliseconds = 300.0f;

template <typename T>
T& GetOrAddComponent(cny::GameObject& object) {
    if (T* existing = object.GetComponent<T>()) {
        return *existing;
    }
    return object.AddComponent<T>();
}

// A zero-sized rectangle cannot be scaled to another size; it keeps its scale.
float SizeRatio(float wanted, float own) {
    return own > 0.0f ? wanted / own : 1.0f;
}

// Hides the object and parks it under `home`, where pooled objects wait to be reused.
void ReturnHome(cny::GameObject& object, cny::GameObject& home) {
    // Hiding comes first, so the object is already inactive when it changes parent.
    object.SetActive(false);
    object.SetParent(&home, true);
}

}  // namespace

// Without a prefab the pool stays null, which Setup checks for before it builds anything.
void WordGrid::Initialize() {
    allGridTiles_.clear();
    currentWords_.clear();
    rowObjects_.clear();
    if (parts_.tilePrefab == nullptr) {
        cny::Log::Error("[WordGrid] No tilePrefab is set; the word grid stays empty.");
    } else {
        tilePool_ = std::make_unique<ObjectPool>(*parts_.tilePrefab, kSlotPoolSize, &transform());
    }
    SetupTileContainer();
}

// Components already on the container are reused, so running this again only sets their values
// anew. Rows are stretched in width but not in height, and the fitter sizes the container to the
// rows' preferred height.
void WordGrid::SetupTileContainer() {
    if (parts_.tileContainer == nullptr) {
        cny::Log::Error("[WordGrid] No tileContainer is set; the word grid stays empty.");
        return;
    }
    cny::GameObject& container = parts_.tileContainer->gameObject();
    auto& rows = GetOrAddComponent<cny::widgets::VerticalLayoutGroup>(container);
    rows.SetSpacing(parts_.spaceBetweenRows);
    rows.SetChildControlSize(true, true);
    rows.SetChildForceExpand(true, false);
    GetOrAddComponent<cny::widgets::ContentSizeFitter>(container).SetVerticalFit(
        cny::widgets::ContentSizeFitter::FitMode::PreferredSize);
}

// Each row is recorded in rowObjects_, since that list is what Reset destroys. Letters are not
// expanded to fill the row, so a short word stays together in the middle.
cny::GameObject& WordGrid::CreateNewTileRow() {
    cny::GameObject& row = engine().CreateObject("tile_row");
    auto& letters = row.AddComponent<cny::widgets::HorizontalLayoutGroup>();
    letters.SetSpacing(parts_.spaceBetweenLetters);
    letters.SetChildAlignment(cny::widgets::ChildAlignment::MiddleCenter);
    letters.SetChildControlSize(true, true);
    letters.SetChildForceExpand(false, false);
    if (parts_.tileContainer != nullptr) {
        row.SetParent(&parts_.tileContainer->gameObject(), false);
    }
    rowObjects_.push_back(&row);
    return row;
}

void WordGrid::AddTileLayoutElement(cny::GameObject& object) const {
    auto& element = GetOrAddComponent<cny::widgets::LayoutElement>(object);
    element.SetPreferredWidth(parts_.tileSize);
    element.SetPreferredHeight(parts_.tileSize);
    // A word wider than its row overflows it; squeezed slots would land tiles squashed.
    element.SetMinWidth(parts_.tileSize);
    element.SetMinHeight(parts_.tileSize);
}

// Fills rows greedily in the order of boardState.words. That order must be kept in currentWords_,
// because found flags and hint positions refer to words by index.
void WordGrid::Setup(const GameManager::BoardState& boardState) {
    Reset();
    if (tilePool_ == nullptr || parts_.tileContainer == nullptr) {
        cny::Log::Error("[WordGrid] Cannot set up board {0}: the word grid is not initialised.",
                        boardState.wordBoardId);
        return;
    }
    cny::GameObject* row = &CreateNewTileRow();
    float rowWidth = 0.0f;
    bool any = false;
    for (const std::string& word : boardState.words) {
        // Text that does not convert becomes a word with no slots. It is still listed, so the
        // indexes of later words do not shift.
        const std::u16string letters = BoardText::ToUtf16(word).value_or(std::u16string());
        const auto length = static_cast<float>(letters.size());
        // With tiles of 50, letter gaps of 5 and word gaps of 20, a four-letter word needs 4 * 50
        // + 3 * 5 = 215, or 235 after another word. In a container 500 wide, two such words take
        // 450; a third would make 685 and starts a new row.
        float need = parts_.tileSize * length + parts_.spaceBetweenLetters * (length - 1.0f);
        if (any) {
            need += parts_.spaceBetweenWords;
        }
        if (rowWidth + need <= parts_.tileContainer->Width()) {
            if (any) {
                AddWordSpace(*row);
            }
        } else if (any) {
            row = &CreateNewTileRow();
            rowWidth = 0.0f;
            // The word now opens a row, so the gap added above no longer counts: 235 goes back to
            // 215.
            need -= parts_.spaceBetweenWords;
        } else {
            // Reached only by the board's first word, which is placed in the first row all the
            // same.
            cny::Log::Warning(
                "The word \"{0}\" is to large to fit in the tileContainer using a size of {1}",
                word, parts_.tileSize);
        }
        allGridTiles_[word] = PlaceWordSlots(*row, letters);
        currentWords_.push_back(word);
        rowWidth += need;
        any = true;
    }
    ShowFoundAndHintedLetters(boardState);
}

// The gap is an empty child of the row, so the row's own layout keeps the words apart.
void WordGrid::AddWordSpace(cny::GameObject& row) {
    cny::GameObject& gap = engine().CreateObject("word_space");
    cny::widgets::EnsureRectTransform(gap);
    gap.AddComponent<cny::widgets::LayoutElement>().SetPreferredWidth(parts_.spaceBetweenWords);
    gap.SetParent(&row, false);
}

std::vector<WordGrid::GridTile> WordGrid::PlaceWordSlots(cny::GameObject& row,
                                                         const std::u16string& letters) {
    std::vector<GridTile> slots;
    for (const char16_t letter : letters) {
        cny::GameObject& slot = tilePool_->GetObject();
        slot.SetParent(&row, false);
        // A reused slot may still carry a scale from its earlier place in the hierarchy.
        slot.transform().localScale = glm::vec3(1.0f);
        slot.SetActive(true);
        const auto* element = slot.GetComponent<cny::widgets::LayoutElement>();
        // A preferred size already set on the slot is left alone; otherwise the slot gets the
        // grid's tile size.
        if (element == nullptr || !element->HasPreferredSize()) {
            AddTileLayoutElement(slot);
        }
        slots.push_back(GridTile{&slot, nullptr, false, letter});
    }
    return slots;
}

// Found words are shown before hints. DisplayLetter ignores a slot that is already displayed, so a
// letter both hinted and found gets the plain look.
void WordGrid::ShowFoundAndHintedLetters(const GameManager::BoardState& boardState) {
    // The two lists may differ in length, so only indexes present in both are read.
    const std::size_t found = std::min(boardState.foundWords.size(), currentWords_.size());
    for (std::size_t i = 0; i < found; ++i) {
        if (boardState.foundWords[i]) {
            for (GridTile& slot : allGridTiles_[currentWords_[i]]) {
                DisplayLetter(slot);
            }
        }
    }
    for (const auto& [wordIndex, letterIndex] : boardState.hintLettersShown) {
        if (wordIndex < 0 || static_cast<std::size_t>(wordIndex) >= currentWords_.size()) {
            continue;
        }
        std::vector<GridTile>& slots = allGridTiles_[currentWords_[wordIndex]];
        if (letterIndex >= 0 && static_cast<std::size_t>(letterIndex) < slots.size()) {
            DisplayLetter(slots[letterIndex], true);
        }
    }
}

// Does nothing for a slot already displayed, so repeated calls take no further tile. Without a
// game manager it returns with the flag still false, which is how DisplayNextHint learns that
// nothing was revealed.
void WordGrid::DisplayLetter(GridTile& gridTile, bool hinted) {
    if (gridTile.displayed || gridTile.gridTileObject == nullptr) {
        return;
    }
    GameManager* gameManager = parts_.gameManager;
    if (gameManager == nullptr) {
        cny::Log::Error("[WordGrid] No GameManager to take a letter tile from.");
        return;
    }
    LetterTile& tile = gameManager->GetLetterTileInstance(true);
    tile.SetHinted(hinted);
    if (cny::widgets::Label* label = tile.LetterText()) {
        label->SetText(BoardText::LetterToUtf8(gridTile.letter));
    }
    cny::GameObject& tileObject = tile.gameObject();
    tileObject.SetActive(true);
    gridTile.letterTileObject = &tileObject;
    gridTile.displayed = true;

    cny::GameObject& slot = *gridTile.gridTileObject;
    // The row's layout controls the size of its direct children. The container takes the slot's
    // size and position in the row, while the tile inside keeps its own size and is fitted by
    // scale.
    cny::GameObject& container = engine().CreateObject("letter_tile_container");
    cny::widgets::EnsureRectTransform(container);
    AddTileLayoutElement(container);
    container.SetParent(slot.Parent(), false);
    // Taking the hidden slot's index keeps the letters of the word in order.
    container.SetSiblingIndex(slot.SiblingIndex());
    slot.SetActive(false);

    // A tile 80 wide shown at a tile size of 60 gets a scale of 0.75.
    const float scale =
        SizeRatio(parts_.tileSize, cny::widgets::EnsureRectTransform(tileObject).Width());
    tileObject.SetParent(&container, false);
    tileObject.transform().localScale = glm::vec3(scale, scale, 1.0f);
    tileObject.transform().localPosition = glm::vec3(0.0f);
}

// Pairs tiles with slots by position, so the tiles must come in the word's letter order. A surplus
// on either side is left untouched.
void WordGrid::FoundWord(const std::string& word, const std::vector<LetterTile*>& tiles,
                         OnTweenFinished callback) {
    const auto entry = allGridTiles_.find(word);
    if (entry == allGridTiles_.end()) {
        cny::Log::Error("There is no word \"{0}\" on the WordGrid. Hiding the GameTiles.", word);
        for (LetterTile* tile : tiles) {
            if (tile != nullptr) {
                tile->gameObject().SetActive(false);
            }
        }
        return;
    }
    BringLayoutUpToDate();
    std::vector<GridTile>& slots = entry->second;
    const std::size_t count = std::min(tiles.size(), slots.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (tiles[i] == nullptr) {
            continue;
        }
        GridTile& slot = slots[i];
        // Set when the flight starts, not when it lands, so a hint asked for meanwhile does not
        // pick this letter.
        slot.displayed = true;
        slot.flownTileObject = &tiles[i]->gameObject();
        // A letter shown earlier has its slot hidden and out of the layout, so the tile flies to
        // the shown letter instead.
        cny::GameObject& target =
            slot.letterTileObject != nullptr ? *slot.letterTileObject : *slot.gridTileObject;
        // Only the first tile carries the callback, so a word does not report once per letter.
        TransitionAnimateOver(cny::widgets::EnsureRectTransform(tiles[i]->gameObject()),
                              cny::widgets::EnsureRectTransform(target),
                              i == 0 ? callback : OnTweenFinished());
    }
}

// An earlier flash is stopped first, so the scales recorded below are the resting ones and not
// swollen ones. The new flash then starts from its beginning.
void WordGrid::FlashWord(const std::string& word) {
    StopFlash();
    const auto entry = allGridTiles_.find(word);
    if (entry == allGridTiles_.end()) {
        return;
    }
    for (const GridTile& slot : entry->second) {
        // The topmost object is the one to pulse: a flown tile covers a hint letter, and a hint
        // letter replaces its slot.
        cny::GameObject* shown = slot.flownTileObject != nullptr    ? slot.flownTileObject
                                 : slot.letterTileObject != nullptr ? slot.letterTileObject
                                                                    : slot.gridTileObject;
        if (shown != nullptr) {
            flashing_.emplace_back(shown, shown->transform().localScale);
        }
    }
    flashStart_ = Utilities::SystemTimeInMilliseconds();
}

void WordGrid::StepFlash() {
    if (flashing_.empty()) {
        return;
    }
    const double elapsed = Utilities::SystemTimeInMilliseconds() - flashStart_;
    if (elapsed >= kFlashMilliseconds) {
        StopFlash();
        return;
    }
    // Two swells of a quarter, one after the other.
    const auto swell = static_cast<float>(
        0.25 * std::abs(std::sin(2.0 * std::numbers::pi * elapsed / kFlashMilliseconds)));
    // The scale is computed from the recorded one each time, so swells do not add up over frames.
    // Over 600 ms the factor reaches 1.25 at 150 ms, returns to 1 at 300 ms and peaks again at 450
    // ms.
    for (auto& [object, scale] : flashing_) {
        object->transform().localScale = scale * glm::vec3(1.0f + swell, 1.0f + swell, 1.0f);
    }
}

// Puts the exact recorded scales back, because the last step may have left the objects part way
// through a swell.
void WordGrid::StopFlash() {
    for (auto& [object, scale] : flashing_) {
        object->transform().localScale = scale;
    }
    flashing_.clear();
}

void WordGrid::BringLayoutUpToDate() const {
    if (parts_.tileContainer == nullptr) {
        return;
    }
    if (cny::widgets::Canvas* canvas =
            cny::widgets::RootCanvasOf(parts_.tileContainer->gameObject())) {
        canvas->UpdateLayout();
    }
}

// Moves the tile to the animation layer, then tweens its scale and position to match the target.
// The move must come before the positions and scales are read, since the tile's scale is from then
// on relative to that layer.
void WordGrid::TransitionAnimateOver(cny::widgets::RectTransform& letterTile,
                                     cny::widgets::RectTransform& target,
                                     OnTweenFinished callback) {
    if (parts_.animationContainer == nullptr) {
        cny::Log::Error("[WordGrid] No animationContainer is set; the found tiles stay put.");
        return;
    }
    cny::GameObject& tile = letterTile.gameObject();
    tile.SetParent(&parts_.animationContainer->gameObject(), true);
    cny::Transform& placement = tile.transform();
    const glm::vec3 from = placement.Position();
    const glm::vec3 to = target.transform().Position();
    // The scale at which the tile is as large as its target: a slot's own size, or a hint
    // letter's size as shown, which is scaled down to the slot.
    const glm::vec3 targetScale = target.transform().LossyScale();
    const glm::vec3 layerScale = parts_.animationContainer->transform().LossyScale();
    // A target 50 wide at a world scale of 2 covers 100; a tile 80 wide in a layer of scale 2
    // covers 160, so the tile ends at 100 / 160 = 0.625.
    const float toScaleX =
        SizeRatio(target.Width() * targetScale.x, letterTile.Width() * layerScale.x);
    const float toScaleY =
        SizeRatio(target.Height() * targetScale.y, letterTile.Height() * layerScale.y);
    constexpr auto style = Tween::TweenStyle::EaseOut;
    Tween::ScaleX(placement, style, 1.0f, toScaleX, kFlightMilliseconds);
    Tween::ScaleY(placement, style, 1.0f, toScaleY, kFlightMilliseconds);
    Tween::PositionX(placement, style, from.x, to.x, kFlightMilliseconds);
    // All four tweens last equally long, so one finish callback on the last of them stands for the
    // whole flight.
    Tween::PositionY(placement, style, from.y, to.y, kFlightMilliseconds)
        .SetFinishCallback(std::move(callback));
    // Recorded so that StopFlights can find the tile's tweens.
    flownTiles.push_back(&tile);
}

// Reads the same flags as DisplayNextHint; a grid with no slots gives false.
bool WordGrid::HasHiddenLetter() const {
    for (const auto& [word, slots] : allGridTiles_) {
        for (const GridTile& slot : slots) {
            if (!slot.displayed) {
                return true;
            }
        }
    }
    return false;
}

// Starts at word nextHintIndex, goes round the words once, and reveals the first hidden letter of
// the first word that has one. On failure both output positions are -1 and nextHintIndex is
// unchanged.
bool WordGrid::DisplayNextHint(std::int32_t& nextHintIndex, std::int32_t& wordIndex,
                               std::int32_t& letterIndex) {
    const auto wordCount = static_cast<std::int64_t>(currentWords_.size());
    for (std::int64_t k = 0; k < wordCount; ++k) {
        // Kept in range for any stored start index, negative ones included.
        const std::int64_t word = ((nextHintIndex + k) % wordCount + wordCount) % wordCount;
        // With three words and a start index of -1, the first word tried is (-1 + 3) % 3 = 2. With
        // no words the loop body does not run, so there is no division by zero.
        std::vector<GridTile>& slots = allGridTiles_[currentWords_[word]];
        const auto hidden = std::find_if(slots.begin(), slots.end(),
                                         [](const GridTile& slot) { return !slot.displayed; });
        if (hidden == slots.end()) {
            continue;
        }
        DisplayLetter(*hidden, true);
        if (!hidden->displayed) {
            break;  // no letter tile to show it with; nothing was revealed
        }
        // The next hint starts one word further on, so hints are spread over the words instead of
        // finishing one at a time.
        nextHintIndex = static_cast<std::int32_t>((word + 1) % wordCount);
        wordIndex = static_cast<std::int32_t>(word);
        letterIndex = static_cast<std::int32_t>(hidden - slots.begin());
        return true;
    }
    wordIndex = -1;
    letterIndex = -1;
    return false;
}

// The types listed here must match the tweens started in TransitionAnimateOver; one left out would
// go on moving or scaling the tile.
void WordGrid::StopFlights() {
    for (cny::GameObject* tile : flownTiles) {
        for (const auto type : {Tween::TweenType::ScaleX, Tween::TweenType::ScaleY,
                                Tween::TweenType::PositionX, Tween::TweenType::PositionY}) {
            Tween::RemoveTween(tile, type);
        }
    }
    flownTiles.clear();
}

// Animations are stopped before objects are handed back, so that none goes home in mid-swell or is
// still being moved. It also works on an empty grid, as on the first Setup.
void WordGrid::Reset() {
    StopFlights();
    StopFlash();
    cny::GameObject& home = gameObject();
    // The letter tiles sit in containers inside the rows, so they have to be moved out before the
    // rows are destroyed.
    for (auto& [word, slots] : allGridTiles_) {
        for (GridTile& slot : slots) {
            if (slot.letterTileObject != nullptr) {
                ReturnHome(*slot.letterTileObject, home);
            }
        }
    }
    // Every slot of the pool, not only those listed per word: a repeated word replaces its
    // earlier slots in allGridTiles_, and a slot left in a row would go with it.
    if (tilePool_ != nullptr) {
        for (cny::GameObject* slot : tilePool_->instantiatedObjects) {
            ReturnHome(*slot, home);
        }
    }
    for (cny::GameObject* row : rowObjects_) {
        // Hidden at once so that the container lays out only the next board's rows this frame.
        row->SetActive(false);
        engine().Destroy(*row);
    }
    // These lists point to rows just destroyed and slots sent home, so they are emptied before the
    // next board fills them.
    rowObjects_.clear();
    allGridTiles_.clear();
    currentWords_.clear();
}
