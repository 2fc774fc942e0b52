#pragma once
// The heart of the word puzzle: the catalogue of categories and levels, which level is played,
// the play state of every opened board, hints, completion, and the saved progress file.
#include <cstdint>
#include <filesystem>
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
class WordBoard;
class WordGrid;
namespace cny {
class JsonNode;
}
namespace Utilities {
struct JsonValue;
}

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

    // Authored settings.
    LetterBoard* letterBoard = nullptr;
    WordGrid* wordGrid = nullptr;
    PuzzleScreens* screenUIManager = nullptr;     // the screen manager
    cny::GameObject* letterTilePrefab = nullptr;  // carries a LetterTile
    std::int32_t startingHints = 0;
    std::vector<CategoryInfo> categoryInfos;
    std::string boardFilesDirectory;

    // Run-time state.
    std::int32_t currentHints = 0;
    // Points into `levels` (the catalogue is built once, so the pointer stays good); none before
    // the first level.
    Level* activeLevel = nullptr;
    // The category ReplayCategory started; its levels then follow in order, done or not.
    std::string replayedCategory;
    // Points into savedBoardStates; none when no board is open.
    BoardState* activeBoardState = nullptr;
    std::vector<std::unique_ptr<BoardState>> savedBoardStates;
    // Completed levels of the progress file that name no level of this catalogue (a category
    // that could not be read, say): written back as they were, so they return with it.
    std::vector<std::string> unplacedCompletedLevels;
    std::unique_ptr<ObjectPool> letterTilePool;
    std::map<std::string, std::vector<Level>> levels;

    std::filesystem::path SaveDataPath() const;
    const std::string& BoardFilesDirectory() const { return boardFilesDirectory; }
    const std::vector<CategoryInfo>& CategoryInfos() const { return categoryInfos; }

    // Hints a player can hold; a progress file that says more (or less than none) is clamped.
    static constexpr std::int32_t MostHints = 9999;

    // False when the category has no level left to play or its board file cannot be loaded.
    bool StartLevel(const std::string& category);
    bool StartLevel(Level& level);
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

    // Progress file.
    void Save();
    bool LoadSave();
    static Utilities::JsonValue ConvertBoardStateToJson(const BoardState& boardState);
    // None when the node does not describe a board that can be played safely: arrays shorter than
    // the board or its words, unknown tile states, tile letters that are not one character, hint
    // letters outside the words; or one the file cannot hold again: an id, word or letter with a
    // double quote or a backslash.
    static std::unique_ptr<BoardState> CreateBoardStateFromJson(const cny::JsonNode& node);

    // Internal steps, public for the tests that drive them.
    void SetupActiveBoard();
    Level* GetNextLevel(std::string category, std::int32_t levelIndex);
    // The level after `level` while its category is being played again from its first level.
    Level* NextReplayedLevel(const Level& level);
    std::optional<std::string> GetNextCategory(const std::string& category) const;
    static std::int32_t GetCompletedLevels(const std::vector<Level>& levelList);
    // The number (index + 1) of the first level not completed; 0 when all are.
    static std::int32_t FirstOpenLevelNumber(const std::vector<Level>& levelList);
    static std::unique_ptr<BoardState> CreateNewBoardState(const WordBoard& board);
    BoardState* GetSavedBoardState(const Level& level) const;

protected:
    void Start() override;

private:
    void CreateLetterTilePool();
    void BuildCatalogue();
    // Category names in the order the catalogue first met them, each once.
    std::vector<std::string> CategoryOrder() const;
    Level* FindLevel(const std::string& category, std::int32_t index);
    void ApplySave(const cny::JsonNode& document);
    // Keeps the file as read beside it, before a later save replaces what could not be used.
    void KeepCopyOfSave() const;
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

    bool progressNotRestored_ = false;

    // Ends with this game manager, so a letter board that outlives it never calls it.
    cny::widgets::ScopedConnection wordFoundConnection_;
};
