#pragma once
// The heart of the word puzzle: the catalogue of categories and levels, which level is played,
// the play state of every opened board, hints, completion, and the saved progress file.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/widgets/event.h"
#include "puzzle/object_pool.h"

class LetterBoard;
class LetterTile;
class PuzzleScreens;
struct SavedProgress;
class WordBoard;
class WordGrid;
class GameManager final : public SingletonComponent<GameManager> {
public:
    // Authored: one level's word list. Play takes its words from the level's board file.
    struct LevelInfo {
        std::vector<std::string> words;
    };

    // Authored: one category, in play order.
    struct CategoryInfo {
        std::string name;
        std::string description;
        std::string icon;  // packaged picture path, as widgets::Image::picture takes it
        std::vector<LevelInfo> levelInfos;
    };

    // One level of the catalogue, built at scene start.
    struct Level {
        std::int32_t index = 0;  // in its category, from 0; players see index + 1
        std::string category;
        std::string categoryIcon;
        LevelInfo levelInfo;
        bool completed = false;
    };

    // The player's progress on one board.
    struct BoardState {
        enum class TileState : std::int32_t { NotUsed = 0, Found = 1, UsedButNotFound = 2 };

        std::string wordBoardId;
        std::int32_t wordBoardSize = 0;
        std::vector<std::string> words;
        std::vector<bool> foundWords;
        std::vector<TileState> tileStates;
        std::vector<char16_t> tileLetters;  // u'\0' for a tile without a letter
        std::int32_t nextHintIndex = 0;
        std::vector<std::pair<std::int32_t, std::int32_t>> hintLettersShown;  // (word, letter)
    };

    // What the game manager works with, handed over once when it is attached (Attach), before
    // the scene starts. The screens are required; a scene without a letter board or word grid
    // plays its levels without them.
    struct Parts {
        std::reference_wrapper<PuzzleScreens> screenUIManager;  // the screen manager
        LetterBoard* letterBoard = nullptr;
        WordGrid* wordGrid = nullptr;
        cny::GameObject* letterTilePrefab = nullptr;  // carries a LetterTile
        std::int32_t startingHints = 0;
        std::vector<CategoryInfo> categoryInfos = {};
        std::string boardFilesDirectory = {};
        // A scene that plays one board it is handed (PlayOwnBoard, the day's board) instead of
        // the catalogue: it neither reads nor writes the progress file and leads to no next level.
        bool playsOwnBoard = false;
    };
    void Attach(Parts parts);

    std::int32_t CurrentHints() const { return currentHints_; }
    // None before the first level.
    const Level* ActiveLevel() const { return activeLevel_; }
    // None when no board is open.
    const BoardState* ActiveBoardState() const { return activeBoardState_; }
    const std::vector<std::unique_ptr<BoardState>>& SavedBoardStates() const {
        return savedBoardStates_;
    }
    const std::map<std::string, std::vector<Level>>& Levels() const { return levels_; }
    // None until the first tile is asked for or the scene starts.
    const ObjectPool* LetterTilePool() const { return letterTilePool_.get(); }

    // Hints a player can hold; a progress file that says more (or less than none) is clamped.
    static constexpr std::int32_t MostHints = 9999;

    // Opens `board` on the screens as a level titled `title`, with `hints` to spend; only in a
    // scene whose parts say it plays its own board. When its last word lands OnOwnBoardComplete
    // is raised with the board's final state.
    void PlayOwnBoard(const WordBoard& board, const std::string& title, std::int32_t hints);
    cny::widgets::Event<const BoardState&> OnOwnBoardComplete;

    // False when the category has no level left to play or its board file cannot be loaded.
    bool StartLevel(const std::string& category);
    bool StartLevel(const Level& level);
    bool StartNextLevel();
    // Plays a category again from its first level; the completions it has stay.
    bool ReplayCategory(const std::string& category);
    void DisplayNextHint();
    void AddHint();
    void RestartBoard();
    LetterTile& GetLetterTileInstance(bool hintTile = false);
    void OnWordFound(const std::string& word, const std::vector<LetterTile*>& tiles,
                     bool foundAllWords);
    void BoardComplete();

    // The record of the progress file that this state makes, and the state taken from one; the
    // file's format, reader and writer are in puzzle/saved_progress.h.
    SavedProgress Progress() const;
    void Restore(const SavedProgress& progress);

    // Sets the open board up on the letter board and word grid, completing it at once when it
    // has no letter left.
    void SetupActiveBoard();
    // The first level not completed after `levelIndex` of `category`, then of the categories
    // after it; none when every later level is done.
    const Level* GetNextLevel(std::string category, std::int32_t levelIndex);
    std::optional<std::string> GetNextCategory(const std::string& category) const;
    static std::int32_t GetCompletedLevels(const std::vector<Level>& levelList);
    // The number (index + 1) of the first level not completed; 0 when all are.
    static std::int32_t FirstOpenLevelNumber(const std::vector<Level>& levelList);
    static std::unique_ptr<BoardState> CreateNewBoardState(const WordBoard& board);
    const BoardState* GetSavedBoardState(const Level& level) const;

protected:
    void Start() override;

private:
    // The level after `level` while its category is being played again from its first level.
    Level* NextReplayedLevel(const Level& level);
    Level* FindNextLevel(std::string category, std::int32_t levelIndex);
    BoardState* FindSavedBoardState(const Level& level) const;
    void CreateLetterTilePool();
    void BuildCatalogue();
    // Category names in the order the catalogue first met them, each once.
    std::vector<std::string> CategoryOrder() const;
    Level* FindLevel(const std::string& category, std::int32_t index);
    // The progress file written from this state (not in a scene that plays its own board).
    void SaveProgress();
    // At scene start: the progress file's state taken, if there is one that can be read.
    bool RestoreProgress();
    // The level is done: its state dropped, the file written.
    void CompleteActiveLevel();
    // Before another board opens: an open board whose last word was still flying (the flight is
    // cut short by taking the board down) is completed now, and its row told.
    void CompleteAllFoundLevel();
    bool EveryLevelCompleted() const;
    // The category's row on the list: its progress and the level it opens next.
    void ShowCategoryProgress(const std::string& category);
    // Tells the screens whether the hint control can reveal anything now.
    void RefreshHintAvailability();

    // From the Parts; the screens are never null once attached.
    PuzzleScreens* screenUIManager_ = nullptr;
    LetterBoard* letterBoard_ = nullptr;
    WordGrid* wordGrid_ = nullptr;
    cny::GameObject* letterTilePrefab_ = nullptr;
    std::int32_t startingHints_ = 0;
    std::vector<CategoryInfo> categoryInfos_;
    std::string boardFilesDirectory_;
    bool playsOwnBoard_ = false;
    // The level and state of the board PlayOwnBoard opened; never in the catalogue or the file.
    Level ownBoardLevel_;
    std::unique_ptr<BoardState> ownBoardState_;

    std::int32_t currentHints_ = 0;
    // Points into `levels_` (the catalogue is built once, so the pointer stays good).
    Level* activeLevel_ = nullptr;
    // The category ReplayCategory started; its levels then follow in order, done or not.
    std::string replayedCategory_;
    // Points into savedBoardStates_.
    BoardState* activeBoardState_ = nullptr;
    std::vector<std::unique_ptr<BoardState>> savedBoardStates_;
    // Completed levels of the progress file that name no level of this catalogue (a category
    // that could not be read, say): written back as they were, so they return with it.
    std::vector<std::string> unplacedCompletedLevels_;
    std::unique_ptr<ObjectPool> letterTilePool_;
    std::map<std::string, std::vector<Level>> levels_;
    bool progressNotRestored_ = false;

    // Ends with this game manager, so a letter board that outlives it never calls it.
    cny::widgets::ScopedConnection wordFoundConnection_;
    cny::widgets::ScopedConnection alreadyFoundConnection_;
};
