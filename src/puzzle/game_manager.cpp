/*
 * Runs the word puzzle's levels: which level is open, what has been found on its board, how many
 * hints are left, and when all of that is written to the progress file. Start builds the catalogue
 * and then restores progress over it; from there StartLevel loads a board file, picks or creates
 * the saved state and hands it to the letter board and the word grid. Found words come back
 * through OnWordFound, and the last one leads to BoardComplete once its animation has ended.
 * activeLevel_ points into levels_, or at ownBoardLevel_ for a board given directly, and
 * activeBoardState_ points into savedBoardStates_ or at ownBoardState_, so these pointers must be
 * reset before their owners are cleared.
 */
#include "puzzle/game_manager.h"

#include <algorithm>
#include <set>

#include "boards/board_text.h"
#include "boards/board_trace.h"
#include "boards/word_board.h"
#include "common/texts.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "puzzle/letter_board.h"
#include "puzzle/puzzle_screens.h"
#include "puzzle/saved_progress.h"
#include "puzzle/word_grid.h"

namespace {

using BoardState = GameManager::BoardState;
using TileState = BoardState::TileState;

constexpr std::int32_t kLetterTilePoolSize = 16;

// Whether the board's words can be traced over its tiles: a word with letters the tiles do not
// hold, or more letters than tiles, would leave the level unfinishable from its first move.
bool WordsLieOnTheTiles(const WordBoard& board) {
    const std::optional<TraceGrid> grid = TraceGrid::Of(board);
    if (!grid) {
        return false;
    }
    std::vector<std::u16string> words;
    for (const std::string& word : board.words) {
        words.push_back(BoardText::ToUtf16(word).value_or(u""));
    }
    // A definite Untraceable is what refuses the board; any other outcome of the search lets it be
    // played.
    return TraceWords(*grid, words).outcome != TraceOutcome::Untraceable;
}

// A board file that is missing, not a board file, or whose words cannot lie on its tiles gives
// none; the reason goes to the log.
std::optional<WordBoard> LoadBoard(const std::string& directory, const std::string& boardId) {
    // There are two layers: an error means the file could not be read as a board, while an empty
    // optional passes through without a log line here and is reported by StartLevel.
    cny::Result<std::optional<WordBoard>> loaded = Utilities::LoadWordBoard(directory, boardId);
    if (!loaded) {
        cny::Log::Warning("[GameManager] The board file of {0} is not a board file: {1}", boardId,
                          loaded.error());
        return std::nullopt;
    }
    std::optional<WordBoard> board = *std::move(loaded);
    if (board && !WordsLieOnTheTiles(*board)) {
        cny::Log::Warning(
            "[GameManager] The words of the board file of {0} cannot lie on its tiles.", boardId);
        return std::nullopt;
    }
    return board;
}

// The saved state was made from this board file: same size, words and letters. A board file
// regenerated since would otherwise be played with the old board's tiles.
bool StateFitsBoard(const BoardState& state, const WordBoard& board) {
    // The size comparison has to come before the loop, which indexes tileLetters with positions
    // taken from the board's tiles.
    if (state.wordBoardSize != board.size || state.words != board.words ||
        state.tileLetters.size() != board.wordTiles.size()) {
        return false;
    }
    for (std::size_t i = 0; i < board.wordTiles.size(); ++i) {
        const WordBoard::WordTile& tile = board.wordTiles[i];
        // An empty cell is stored as u'\0', as CreateNewBoardState writes it, so a cell that
        // gained or lost its letter counts as a difference too.
        if (state.tileLetters[i] != (tile.hasLetter ? tile.letter : u'\0')) {
            return false;
        }
    }
    return true;
}

// This is the sign that a level is finished, even if its completion has not run yet. It is also
// true for a state without any letter tiles.
bool NoLettersLeft(const BoardState& state) {
    return std::none_of(state.tileStates.begin(), state.tileStates.end(),
                        [](TileState tile) { return tile == TileState::UsedButNotFound; });
}

}  // namespace

// --- scene start and catalogue

void GameManager::Attach(Parts parts) {
    screenUIManager_ = &parts.screenUIManager.get();
    letterBoard_ = parts.letterBoard;
    wordGrid_ = parts.wordGrid;
    letterTilePrefab_ = parts.letterTilePrefab;
    startingHints_ = parts.startingHints;
    categoryInfos_ = std::move(parts.categoryInfos);
    boardFilesDirectory_ = std::move(parts.boardFilesDirectory);
    playsOwnBoard_ = parts.playsOwnBoard;
}

void GameManager::Start() {
    if (screenUIManager_ == nullptr) {
        cny::Log::Error("[GameManager] Started without its parts; nothing is shown.");
    }
    // Order matters from here on: the catalogue has to exist before RestoreProgress looks levels
    // up in it, and the board and grid are initialized before a level is set up on them.
    savedBoardStates_.clear();
    activeBoardState_ = nullptr;
    CreateLetterTilePool();
    BuildCatalogue();
    // A scene that plays its own board does not read the progress file at all. The starting hints
    // apply there, and also when there is no file or it could not be read.
    if (playsOwnBoard_ || !RestoreProgress()) {
        currentHints_ = startingHints_;
    }
    if (letterBoard_ != nullptr) {
        letterBoard_->Initialize();
    }
    if (wordGrid_ != nullptr) {
        wordGrid_->Initialize();
    }
    if (screenUIManager_ != nullptr) {
        screenUIManager_->Initialize(categoryInfos_, activeLevel_ != nullptr);
        // Said once when the progress file could not be read at start.
        if (progressNotRestored_) {
            screenUIManager_->ShowNotice(cny::Text(engine(), cny::TextKey::ProgressNotRestored));
        }
    }
    if (activeLevel_ != nullptr) {
        // Completing a level saves it while it is still the active one, so an app closed at that
        // point comes back with a completed active level and moves on to the next. An open level
        // without a saved board is not started here.
        if (activeLevel_->completed) {
            StartNextLevel();
        } else if (activeBoardState_ != nullptr && NoLettersLeft(*activeBoardState_)) {
            SetupActiveBoard();  // completes it, with its overlay
        } else if (activeBoardState_ != nullptr) {
            // Through the board file, so a saved state that no longer fits it is dropped.
            StartLevel(*activeLevel_);
        }
    }
    // Comes after the level start above, which may itself complete a level and so change the
    // counts.
    for (const CategoryInfo& info : categoryInfos_) {
        ShowCategoryProgress(info.name);
    }
    if (letterBoard_ != nullptr) {
        wordFoundConnection_ = letterBoard_->OnWordFound.Connect(
            [this](const std::string& word, const std::vector<LetterTile*>& tiles,
                   bool foundAllWords) { OnWordFound(word, tiles, foundAllWords); });
        // Spelling a word found before costs nothing; its slots point at it.
        alreadyFoundConnection_ =
            letterBoard_->OnWordAlreadyFound.Connect([this](const std::string& word) {
                if (wordGrid_ != nullptr) {
                    wordGrid_->FlashWord(word);
                }
            });
    }
    if (screenUIManager_ != nullptr) {
        screenUIManager_->UpdateHintText(currentHints_);
    }
}

void GameManager::CreateLetterTilePool() {
    cny::GameObject* tileTemplate = letterTilePrefab_;
    if (tileTemplate == nullptr) {
        cny::Log::Error(
            "[GameManager] No letter-tile template is set; plain letter tiles stand in.");
        tileTemplate = &engine().CreateFromPrefab(
            "letter_tile", [](cny::GameObject& tile) { tile.AddComponent<LetterTile>(); });
        // The template serves as the pool's model and is not a tile of the board, so it is kept
        // inactive.
        tileTemplate->SetActive(false);
    }
    letterTilePool_ =
        std::make_unique<ObjectPool>(*tileTemplate, kLetterTilePoolSize, &transform());
}

void GameManager::BuildCatalogue() {
    // activeLevel_ points into the vectors cleared here, so it is reset along with them; a caller
    // that wants a level active has to look it up again afterwards.
    levels_.clear();
    activeLevel_ = nullptr;
    for (const CategoryInfo& info : categoryInfos_) {
        if (levels_.contains(info.name)) {
            cny::Log::Warning(
                "There is more than one CategoryInfo with the same name: {0}, they will be merged.",
                info.name);
        }
        // The first use of a name creates its entry, even for a category without levels, which is
        // why levels_.at works for all catalogue names. A repeated name appends to the same list
        // and numbering goes on: after three levels with indexes 0 to 2, the second entry's first
        // level gets index 3.
        std::vector<Level>& categoryLevels = levels_[info.name];
        for (const LevelInfo& levelInfo : info.levelInfos) {
            categoryLevels.push_back(
                Level{.index = static_cast<std::int32_t>(categoryLevels.size()),
                      .category = info.name,
                      .categoryIcon = info.icon,
                      .levelInfo = levelInfo,
                      .completed = false});
        }
    }
}

// Gives the authored order with repeats left out: A, B, A becomes A, B. Both the search for the
// next category and the list of completed levels in the progress file follow it.
std::vector<std::string> GameManager::CategoryOrder() const {
    std::vector<std::string> order;
    std::set<std::string> seen;
    for (const CategoryInfo& info : categoryInfos_) {
        if (seen.insert(info.name).second) {
            order.push_back(info.name);
        }
    }
    return order;
}

// Gives null for an unknown category or an index out of range; negative indexes are refused before
// the cast, which would turn them into huge ones. Progress stores -1 for no active level, and that
// comes back as null here. The pointer holds until BuildCatalogue runs again.
GameManager::Level* GameManager::FindLevel(const std::string& category, std::int32_t index) {
    const auto found = levels_.find(category);
    if (found == levels_.end() || index < 0 ||
        static_cast<std::size_t>(index) >= found->second.size()) {
        return nullptr;
    }
    return &found->second[index];
}

// --- level flow

bool GameManager::StartLevel(const std::string& category) {
    if (!levels_.contains(category)) {
        cny::Log::Error(
            "[GameManager] Could not start a new level because the category \"{0}\" does not "
            "exist.",
            category);
        return false;
    }
    // Has to run before the search: a level whose last word is still flying is not marked
    // completed yet, and FindNextLevel would offer it again.
    CompleteAllFoundLevel();
    // During a replay of this category the level after the active one comes next, completed or
    // not. Outside a replay NextReplayedLevel gives null and the search below decides.
    Level* level = activeLevel_ != nullptr && activeLevel_->category == category
                       ? NextReplayedLevel(*activeLevel_)
                       : nullptr;
    if (level == nullptr) {
        // Starting from -1 makes index 0 the first one examined. If the whole category is
        // completed, the search runs on, so the level started may belong to a later category.
        level = FindNextLevel(category, -1);
    }
    return level != nullptr && StartLevel(*level);
}

bool GameManager::StartLevel(const Level& level) {
    // activeLevel must point into the catalogue, whichever copy of the level the caller holds.
    Level* catalogueLevel = FindLevel(level.category, level.index);
    if (catalogueLevel == nullptr) {
        cny::Log::Error("[GameManager] Level {1} of \"{0}\" is not in the catalogue.",
                        level.category, level.index);
        return false;
    }
    const std::string id =
        Utilities::FormatBoardId(catalogueLevel->category, catalogueLevel->index);
    // The catalogue lookup and the board load are the steps that can fail, and both come before
    // anything is changed, so a failed start leaves the level in play as it was.
    const std::optional<WordBoard> board = LoadBoard(boardFilesDirectory_, id);
    if (!board) {
        cny::Log::Error("Could not load WordBoard with the boardId: " + id);
        return false;
    }
    // Works on the level being left, so it must run before activeLevel_ moves. If that same level
    // is being opened again with all its letters found, its state is dropped here and a fresh one
    // is created below.
    CompleteAllFoundLevel();
    activeLevel_ = catalogueLevel;
    // Opening a level of another category ends the replay; levels of the replayed category keep it
    // going.
    if (catalogueLevel->category != replayedCategory_) {
        replayedCategory_.clear();
    }
    activeBoardState_ = FindSavedBoardState(*activeLevel_);
    if (activeBoardState_ != nullptr && !StateFitsBoard(*activeBoardState_, *board)) {
        cny::Log::Warning(
            "[GameManager] The saved board {0} does not fit its board file; the level starts "
            "afresh.",
            id);
        // The predicate compares with activeBoardState_, so the pointer is reset after the erase
        // and not before it.
        std::erase_if(savedBoardStates_, [this](const std::unique_ptr<BoardState>& state) {
            return state.get() == activeBoardState_;
        });
        activeBoardState_ = nullptr;
    }
    if (activeBoardState_ == nullptr) {
        // The vector holds the states through unique_ptr, so activeBoardState_ stays valid when a
        // later push_back moves the vector's elements.
        savedBoardStates_.push_back(CreateNewBoardState(*board));
        activeBoardState_ = savedBoardStates_.back().get();
    }
    // Saved before the board is set up, so the file already names this level as the active one
    // with its state.
    SaveProgress();
    SetupActiveBoard();
    return true;
}

bool GameManager::ReplayCategory(const std::string& category) {
    Level* first = FindLevel(category, 0);
    if (first == nullptr) {
        cny::Log::Error("[GameManager] The category \"{0}\" has no level to play again.", category);
        return false;
    }
    if (!StartLevel(*first)) {
        return false;
    }
    // Set after the start has succeeded, so a failed start leaves an earlier replay as it was. The
    // levels keep their completed marks during the replay; this name alone makes NextReplayedLevel
    // walk through them.
    replayedCategory_ = category;
    return true;
}

bool GameManager::StartNextLevel() {
    if (activeLevel_ == nullptr) {
        cny::Log::Error("[GameManager] StartNextLevel was called while there was no activeLevel.");
        return false;
    }
    // A replay takes precedence, because FindNextLevel would skip the completed levels that a
    // replay is meant to visit.
    Level* next = NextReplayedLevel(*activeLevel_);
    if (next == nullptr) {
        next = FindNextLevel(activeLevel_->category, activeLevel_->index);
    }
    if (next == nullptr) {
        // The search looks forward from the active level, through the rest of its category and the
        // categories after it, and does not turn back to earlier ones. Finding nothing there
        // leaves no level active.
        activeLevel_ = nullptr;
        return false;
    }
    return StartLevel(*next);
}

// A category played again from its first level walks its own levels in order, instead of leaving
// for the first level not yet done elsewhere.
GameManager::Level* GameManager::NextReplayedLevel(const Level& level) {
    const auto found = levels_.find(level.category);
    if (found == levels_.end()) {
        return nullptr;
    }
    std::vector<Level>& categoryLevels = found->second;
    // Widened before adding one, so the largest index does not overflow. With five levels, index 3
    // gives 4, which exists, while index 4 gives 5, which ends the replay with null.
    const auto next = static_cast<std::size_t>(level.index) + 1;
    if (level.category != replayedCategory_ || level.index < 0 || next >= categoryLevels.size()) {
        return nullptr;
    }
    return &categoryLevels[next];
}

const GameManager::Level* GameManager::GetNextLevel(std::string category, std::int32_t levelIndex) {
    return FindNextLevel(std::move(category), levelIndex);
}

// Finds the first level not completed after levelIndex, going on into later categories. For A with
// three levels all done and B with its first done, a search from A and 1 looks at A 2, runs past
// A's end, looks at B 0 and returns B 1.
GameManager::Level* GameManager::FindNextLevel(std::string category, std::int32_t levelIndex) {
    // Wide enough that stepping past the largest index cannot overflow.
    std::int64_t index = std::max<std::int64_t>(levelIndex, -1);
    while (true) {
        ++index;
        const auto found = levels_.find(category);
        // An unknown category counts as having no levels; GetNextCategory does not know it either,
        // so the search ends with null.
        const std::int64_t count =
            found == levels_.end() ? 0 : static_cast<std::int64_t>(found->second.size());
        if (index >= count) {
            const std::optional<std::string> next = GetNextCategory(category);
            if (!next || next->empty()) {
                return nullptr;
            }
            category = *next;
            // The loop increments before it looks, so -1 leads to index 0 of the next category.
            index = -1;
            continue;
        }
        Level& level = found->second[static_cast<std::size_t>(index)];
        if (!level.completed) {
            return &level;
        }
    }
}

// Walks each category name once, in the order first met, so a name that appears twice in the
// authored list neither sends the search back to an earlier category nor keeps it going forever.
std::optional<std::string> GameManager::GetNextCategory(const std::string& category) const {
    const std::vector<std::string> order = CategoryOrder();
    const auto found = std::find(order.begin(), order.end(), category);
    // An unknown name and the last category both give none, which is what ends FindNextLevel's
    // loop.
    if (found == order.end() || std::next(found) == order.end()) {
        return std::nullopt;
    }
    return *std::next(found);
}

std::int32_t GameManager::GetCompletedLevels(const std::vector<Level>& levelList) {
    return static_cast<std::int32_t>(std::count_if(
        levelList.begin(), levelList.end(), [](const Level& level) { return level.completed; }));
}

// Shows activeBoardState_ on the screens, the letter board and the word grid. Whenever a state is
// active activeLevel_ has to be set as well, since it is used here without a check.
void GameManager::SetupActiveBoard() {
    if (activeBoardState_ == nullptr) {
        cny::Log::Error("[GameManager] No activeBoardState when SetupActiveBoard was called.");
        return;
    }
    if (screenUIManager_ != nullptr) {
        screenUIManager_->UpdateGameUI(activeLevel_->category, activeLevel_->index + 1,
                                       activeLevel_->categoryIcon);
    }
    if (letterBoard_ != nullptr) {
        letterBoard_->Setup(*activeBoardState_);
    }
    // The grid takes the new state before the hint refresh below, which asks it whether a hidden
    // letter is left.
    if (wordGrid_ != nullptr) {
        wordGrid_->Setup(*activeBoardState_);
    }
    // The last word was still flying when the app ended or the board was opened again, and
    // taking the board down stopped that flight: finish the level now rather than leave a board
    // with nothing left to select.
    RefreshHintAvailability();
    // The first move is shown on the opening level of the first category while no word is found
    // yet. RestartBoard clears the found words, so it appears again after a restart there. The
    // empty check guards front().
    const bool firstLevel = activeLevel_->index == 0 && !categoryInfos_.empty() &&
                            activeLevel_->category == categoryInfos_.front().name;
    if (letterBoard_ != nullptr && firstLevel &&
        std::find(activeBoardState_->foundWords.begin(), activeBoardState_->foundWords.end(),
                  true) == activeBoardState_->foundWords.end()) {
        letterBoard_->ShowFirstMove();
    }
    // BoardComplete resets activeBoardState_, so this has to stay the last use of the state in
    // this method.
    if (NoLettersLeft(*activeBoardState_)) {
        BoardComplete();
    } else if (letterBoard_ != nullptr && screenUIManager_ != nullptr &&
               !letterBoard_->WordsLeftTraceable()) {
        // Saved before wrong chains were refused: no way through is left.
        screenUIManager_->OfferRestart();
    }
}

// The lists run in parallel: foundWords follows words, and tileLetters and tileStates follow the
// board's tiles, with u'\0' and NotUsed marking an empty cell. A state made here passes
// StateFitsBoard for the same board. The caller takes ownership.
std::unique_ptr<BoardState> GameManager::CreateNewBoardState(const WordBoard& board) {
    auto state = std::make_unique<BoardState>();
    state->wordBoardId = board.id;
    state->wordBoardSize = board.size;
    state->words = board.words;
    state->foundWords.assign(board.words.size(), false);
    state->nextHintIndex = 0;
    for (const WordBoard::WordTile& tile : board.wordTiles) {
        state->tileLetters.push_back(tile.hasLetter ? tile.letter : u'\0');
        state->tileStates.push_back(tile.hasLetter ? TileState::UsedButNotFound
                                                   : TileState::NotUsed);
    }
    return state;
}

const BoardState* GameManager::GetSavedBoardState(const Level& level) const {
    return FindSavedBoardState(level);
}

BoardState* GameManager::FindSavedBoardState(const Level& level) const {
    // States are matched by board id alone. CreateNewBoardState copies the id from the loaded
    // board, so a state is found again as long as that id equals the one FormatBoardId builds from
    // category and index.
    const std::string id = Utilities::FormatBoardId(level.category, level.index);
    const auto found = std::find_if(
        savedBoardStates_.begin(), savedBoardStates_.end(),
        [&id](const std::unique_ptr<BoardState>& state) { return state->wordBoardId == id; });
    return found == savedBoardStates_.end() ? nullptr : found->get();
}

// --- play

void GameManager::OnWordFound(const std::string& word, const std::vector<LetterTile*>& tiles,
                              bool foundAllWords) {
    if (activeBoardState_ == nullptr) {
        cny::Log::Warning("[GameManager] The word \"{0}\" was found while no board was open.",
                          word);
        return;
    }
    // Tiles are marked at once, ahead of the animation, so NoLettersLeft already holds while the
    // last word is flying. Tiles whose index lies outside the state are passed over.
    for (const LetterTile* tile : tiles) {
        if (tile->TileIndex() >= 0 &&
            static_cast<std::size_t>(tile->TileIndex()) < activeBoardState_->tileStates.size()) {
            activeBoardState_->tileStates[tile->TileIndex()] = TileState::Found;
        }
    }
    // The loop does not stop at the first match, so a word listed twice is marked found in both
    // places.
    for (std::size_t i = 0; i < activeBoardState_->words.size(); ++i) {
        if (activeBoardState_->words[i] == word) {
            activeBoardState_->foundWords[i] = true;
        }
    }
    // Written before the word's flight begins: if the app ends during it, the next Start sees a
    // board with no letters left and completes it.
    SaveProgress();
    if (wordGrid_ != nullptr) {
        OnTweenFinished completion;
        if (foundAllWords) {
            // Completion waits for the animation's end. Until then the state stays active with
            // nothing left to find, and CompleteAllFoundLevel handles a player who opens another
            // level in the meantime.
            completion = [this](cny::GameObject&, const BundleObjects&) { BoardComplete(); };
        }
        wordGrid_->FoundWord(word, tiles, std::move(completion));
    }
    RefreshHintAvailability();
}

void GameManager::RefreshHintAvailability() {
    if (screenUIManager_ != nullptr) {
        // A hint is on offer when a board is open, a hint is left and the grid still hides a
        // letter. This has to be called again after a change to any of these.
        screenUIManager_->UpdateHintAvailability(activeBoardState_ != nullptr &&
                                                 currentHints_ > 0 && wordGrid_ != nullptr &&
                                                 wordGrid_->HasHiddenLetter());
    }
}

// Completes a level left during its last word's flight, without the overlay that BoardComplete
// shows. CompleteActiveLevel drops the board state but keeps activeLevel_, so its category can
// still be read afterwards.
void GameManager::CompleteAllFoundLevel() {
    if (activeLevel_ == nullptr || activeBoardState_ == nullptr ||
        !NoLettersLeft(*activeBoardState_)) {
        return;
    }
    CompleteActiveLevel();
    ShowCategoryProgress(activeLevel_->category);
}

void GameManager::ShowCategoryProgress(const std::string& category) {
    if (screenUIManager_ == nullptr) {
        return;
    }
    // The name must be one from the catalogue, because at() throws for any other.
    const std::vector<Level>& categoryLevels = levels_.at(category);
    screenUIManager_->UpdateDescriptionText(
        category, static_cast<std::int32_t>(categoryLevels.size()),
        GetCompletedLevels(categoryLevels), FirstOpenLevelNumber(categoryLevels));
}

// A category without levels counts as completed, since FirstOpenLevelNumber gives 0 for an empty
// list.
bool GameManager::EveryLevelCompleted() const {
    return std::all_of(levels_.begin(), levels_.end(), [](const auto& category) {
        return FirstOpenLevelNumber(category.second) == 0;
    });
}

// Numbers count from 1, so 0 is free to mean that no level is open. With the first two levels done
// and the third open, the result is index 2 plus 1, so 3.
std::int32_t GameManager::FirstOpenLevelNumber(const std::vector<Level>& levelList) {
    const auto open = std::find_if(levelList.begin(), levelList.end(),
                                   [](const Level& level) { return !level.completed; });
    return open == levelList.end() ? 0 : open->index + 1;
}

void GameManager::CompleteActiveLevel() {
    // A level played again is completed already; its board state is still dropped.
    if (activeLevel_ == nullptr || activeBoardState_ == nullptr) {
        return;
    }
    activeLevel_->completed = true;
    // Reset before the erase below destroys the state it points to. The state is then found again
    // through the level's board id.
    activeBoardState_ = nullptr;
    const BoardState* finished = GetSavedBoardState(*activeLevel_);
    std::erase_if(savedBoardStates_, [finished](const std::unique_ptr<BoardState>& state) {
        return state.get() == finished;
    });
    // One write carries both the completed mark and the removal of the board, so the file does not
    // show one without the other.
    SaveProgress();
}

void GameManager::PlayOwnBoard(const WordBoard& board, const std::string& title,
                               std::int32_t hints) {
    if (!playsOwnBoard_) {
        cny::Log::Error("[GameManager] PlayOwnBoard in a scene that plays the catalogue.");
        return;
    }
    // This level lives outside the catalogue and its state outside savedBoardStates_, so neither
    // joins the player's catalogue progress. The title takes the category's place and reaches the
    // game screen that way.
    ownBoardLevel_ = Level{};
    ownBoardLevel_.category = title;
    // The assignment destroys the state of a previous own board, so activeBoardState_ is pointed
    // at the new one before anything reads it.
    ownBoardState_ = CreateNewBoardState(board);
    activeLevel_ = &ownBoardLevel_;
    activeBoardState_ = ownBoardState_.get();
    currentHints_ = std::clamp(hints, 0, MostHints);
    if (screenUIManager_ != nullptr) {
        screenUIManager_->UpdateHintText(currentHints_);
    }
    SetupActiveBoard();
}

void GameManager::BoardComplete() {
    if (activeLevel_ == nullptr) {
        cny::Log::Warning("[GameManager] BoardComplete was called while there was no activeLevel.");
        return;
    }
    if (playsOwnBoard_) {
        if (activeBoardState_ != nullptr) {
            // A copy is handed out and the active state reset before the handlers run, so a
            // handler may call PlayOwnBoard, which replaces ownBoardState_. A second call finds no
            // state and reports nothing.
            const BoardState finished = *activeBoardState_;
            activeBoardState_ = nullptr;
            RefreshHintAvailability();
            OnOwnBoardComplete.Invoke(finished);
        }
        return;
    }
    // The board's own words, taken before its state is dropped.
    const std::vector<std::string> words =
        activeBoardState_ != nullptr ? activeBoardState_->words : activeLevel_->levelInfo.words;
    // A reference, so the checks after CompleteActiveLevel see the new completed mark.
    const std::vector<Level>& categoryLevels = levels_.at(activeLevel_->category);
    // Both answers are taken before the level is marked, to tell a category that has just been
    // finished from one finished earlier. With two of three levels done, completing the third
    // changes the first open number from 3 to 0 and reports Category.
    const bool categoryWasDone = FirstOpenLevelNumber(categoryLevels) == 0;
    const bool everythingWasDone = EveryLevelCompleted();
    // A category played again from level 1 is finished again at its last level.
    const bool replayEnds =
        activeLevel_->category == replayedCategory_ &&
        static_cast<std::size_t>(activeLevel_->index) + 1 == categoryLevels.size();
    CompleteActiveLevel();
    ShowCategoryProgress(activeLevel_->category);
    PuzzleScreens::Finished finished = PuzzleScreens::Finished::Level;
    // AllCategories is reported at the moment the last open level is completed. Replaying a
    // category after that reports Category at its last level and Level before it.
    if (EveryLevelCompleted() && !everythingWasDone) {
        finished = PuzzleScreens::Finished::AllCategories;
    } else if (FirstOpenLevelNumber(categoryLevels) == 0 && (!categoryWasDone || replayEnds)) {
        finished = PuzzleScreens::Finished::Category;
    }
    if (screenUIManager_ != nullptr) {
        screenUIManager_->BoardCompleted(activeLevel_->category, activeLevel_->index + 1,
                                         activeLevel_->categoryIcon, words, finished);
    }
}

void GameManager::DisplayNextHint() {
    if (activeBoardState_ == nullptr || currentHints_ < 1 || wordGrid_ == nullptr) {
        return;
    }
    std::int32_t wordIndex = -1;
    std::int32_t letterIndex = -1;
    if (!wordGrid_->DisplayNextHint(activeBoardState_->nextHintIndex, wordIndex, letterIndex)) {
        return;
    }
    // The hint is spent after the grid has shown a letter; when it had none to show, the count
    // stays as it was.
    currentHints_ -= 1;
    if (screenUIManager_ != nullptr) {
        screenUIManager_->UpdateHintText(currentHints_);
    }
    activeBoardState_->hintLettersShown.emplace_back(wordIndex, letterIndex);
    SaveProgress();
    RefreshHintAvailability();
}

void GameManager::AddHint() {
    // Capping before adding keeps the count within MostHints and rules out overflow: at MostHints
    // the minimum is MostHints - 1, and adding one gives MostHints again.
    currentHints_ = std::min(currentHints_, MostHints - 1) + 1;
    if (screenUIManager_ != nullptr) {
        screenUIManager_->UpdateHintText(currentHints_);
    }
    SaveProgress();
    RefreshHintAvailability();
}

void GameManager::RestartBoard() {
    if (activeBoardState_ == nullptr) {
        return;
    }
    // The hint letters already shown and nextHintIndex are left alone, so hints paid for stay with
    // the board through a restart.
    std::fill(activeBoardState_->foundWords.begin(), activeBoardState_->foundWords.end(), false);
    // The smaller size bounds the loop, so both lists can be indexed even if a restored state
    // holds them at different lengths.
    const std::size_t tileCount =
        std::min(activeBoardState_->tileStates.size(), activeBoardState_->tileLetters.size());
    for (std::size_t i = 0; i < tileCount; ++i) {
        // Same rule as in CreateNewBoardState: the letter decides, so found tiles come back into
        // play and empty cells stay unused.
        activeBoardState_->tileStates[i] = activeBoardState_->tileLetters[i] != u'\0'
                                               ? TileState::UsedButNotFound
                                               : TileState::NotUsed;
    }
    SaveProgress();
    SetupActiveBoard();
}

LetterTile& GameManager::GetLetterTileInstance(bool /*hintTile*/) {
    // Covers a request for a tile that comes before Start has built the pool.
    if (letterTilePool_ == nullptr) {
        CreateLetterTilePool();
    }
    cny::GameObject& object = letterTilePool_->GetObject();
    LetterTile* tile = object.GetComponent<LetterTile>();
    return tile != nullptr ? *tile : object.AddComponent<LetterTile>();
}

// --- the progress file

SavedProgress GameManager::Progress() const {
    // Without an active level the index is -1, which FindLevel refuses when the file is read back.
    SavedProgress progress{
        .currentHints = currentHints_,
        .activeLevelCategory = activeLevel_ != nullptr ? activeLevel_->category : std::string(),
        .activeLevelIndex = activeLevel_ != nullptr ? activeLevel_->index : -1,
        .savedBoardStates = {},
        .completedLevels = {},
    };
    for (const std::unique_ptr<BoardState>& state : savedBoardStates_) {
        progress.savedBoardStates.push_back(*state);
    }
    for (const std::string& category : CategoryOrder()) {
        for (const Level& level : levels_.at(category)) {
            if (level.completed) {
                // The entry is the category name, a semicolon and the index from 0, so the third
                // level of Animals becomes "Animals;2". Restore takes it apart again with
                // CompletedLevelOf.
                progress.completedLevels.push_back(
                    cny::Log::Format("{0};{1}", category, level.index));
            }
        }
    }
    // Entries that matched no level of this catalogue are written back, so saving does not lose
    // them.
    progress.completedLevels.insert(progress.completedLevels.end(),
                                    unplacedCompletedLevels_.begin(),
                                    unplacedCompletedLevels_.end());
    return progress;
}

// Replaces the progress in memory with the file's. The catalogue must be built already, because
// levels are looked up in it and marked there.
void GameManager::Restore(const SavedProgress& progress) {
    // The count comes from a file, so it is brought into the range that AddHint keeps.
    currentHints_ = std::clamp(progress.currentHints, 0, MostHints);

    activeBoardState_ = nullptr;
    savedBoardStates_.clear();
    for (const BoardState& state : progress.savedBoardStates) {
        savedBoardStates_.push_back(std::make_unique<BoardState>(state));
    }

    // Null when the file names no active level or one the catalogue lacks. The saved boards are
    // kept in either case.
    activeLevel_ = FindLevel(progress.activeLevelCategory, progress.activeLevelIndex);
    if (activeLevel_ != nullptr) {
        activeBoardState_ = FindSavedBoardState(*activeLevel_);
    }

    // Read again over a catalogue played meanwhile, the file alone says what is done.
    for (auto& [category, categoryLevels] : levels_) {
        for (Level& level : categoryLevels) {
            level.completed = false;
        }
    }
    unplacedCompletedLevels_.clear();
    for (const std::string& entry : progress.completedLevels) {
        const auto nameAndIndex = Utilities::CompletedLevelOf(entry);
        Level* level =
            nameAndIndex ? FindLevel(nameAndIndex->first, nameAndIndex->second) : nullptr;
        if (level != nullptr) {
            level->completed = true;
        } else if (Utilities::Writable(entry)) {
            // An entry such as "Animals;7" in a category of five levels finds no level; it is kept
            // aside for Progress to write out again, provided it is Writable.
            unplacedCompletedLevels_.push_back(entry);
        }
    }
}

void GameManager::SaveProgress() {
    if (playsOwnBoard_) {
        return;  // the scene keeps its board's record itself
    }
    // The whole progress is written each time, so changes to hints, boards and completed levels
    // have to be made before the call.
    ProgressFile(engine()).Write(Progress());
}

bool GameManager::RestoreProgress() {
    const cny::Result<std::optional<SavedProgress>> progress = ProgressFile(engine()).Read();
    // A failed read and a missing file both return false and lead to the starting hints, but the
    // failure also sets the flag that makes Start show a notice.
    if (!progress) {
        progressNotRestored_ = true;
        return false;
    }
    if (!*progress) {
        return false;
    }
    // The first dereference opens the Result and the second the optional, both checked above.
    Restore(**progress);
    return true;
}
