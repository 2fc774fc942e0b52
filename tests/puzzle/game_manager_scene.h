#pragma once
// A word-puzzle scene holding a game manager, with board files in a private resources folder and
// the progress file in a private data folder. The game manager shows its screens on a recording
// stand-in; the letter board and word grid stay unset unless a test adds them to its parts through
// `addToScene`.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "boards/word_board.h"
#include "platform/backend/headless/headless_runner.h"
#include "platform/engine.h"
#include "platform/resources.h"
#include "puzzle/game_manager.h"
#include "puzzle/letter_board.h"
#include "puzzle/progress_text.h"
#include "puzzle/recording_screens.h"
#include "support/temp_folder.h"

namespace puzzle_testing {

inline constexpr const char* kMandarin = "華語新年歌";
inline constexpr const char* kCantonese = "粵語新年歌";
inline constexpr const char* kBoardDirectory = "Boards";

inline GameManager::CategoryInfo Category(std::string name, int levelCount,
                                          std::string icon = "Images/icon") {
    GameManager::CategoryInfo info{std::move(name), "songs", std::move(icon), {}};
    info.levelInfos.resize(static_cast<std::size_t>(levelCount));
    return info;
}

class GameManagerScene : public ::testing::Test {
protected:
    GameManagerScene() : previousResources_(cny::Resources::ApplicationDataPath()) {
        using namespace std::string_view_literals;
        cny::Resources::SetApplicationDataPath(assets_.path());
        // 新年 on tiles 0 and 1, 快樂 on tiles 2 and 3.
        WriteBoard(kMandarin, 0, {"新年", "快樂"}, u"新年快樂");
        // Three words on a 3 × 3 board whose right column holds no tiles.
        WriteBoard(kMandarin, 1, {"恭喜", "發財", "紅包"}, u"恭喜\0發財\0紅包\0"sv);
        WriteBoard(kCantonese, 0, {"萬事", "如意"}, u"萬事如意");
    }
    ~GameManagerScene() override { cny::Resources::SetApplicationDataPath(previousResources_); }

    // Writes the board file of a level; u'\0' in `letters` marks a cell without a tile.
    void WriteBoard(const std::string& category, int index, std::vector<std::string> words,
                    std::u16string_view letters) {
        WordBoard board;
        board.id = Utilities::FormatBoardId(category, index);
        board.size = 1;
        while (static_cast<std::size_t>(board.size * board.size) < letters.size()) {
            ++board.size;
        }
        board.words = std::move(words);
        for (const char16_t letter : letters) {
            board.wordTiles.push_back({letter != u'\0', letter != u'\0', letter, 0, false});
        }
        WriteResource(board.id, *Utilities::FormatBoardFile(board));
    }

    void WriteResource(const std::string& boardId, const std::string& text) {
        const std::filesystem::path file = assets_.path() / "Resources" / kBoardDirectory /
                                           std::filesystem::u8path(boardId + ".csv");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

    // Builds the scene anew (a fresh game manager, as at app start) and runs its first frame,
    // in which the game manager starts.
    GameManager& StartScene() {
        runner.BuildScene("word_puzzle", [this](cny::Engine& engine) {
            cny::GameObject& tileTemplate = engine.CreateFromPrefab("letter_tile", letterTile);
            tileTemplate.SetActive(false);
            cny::GameObject& object = engine.CreateObject("game_manager");
            GameManager& created = object.AddComponent<GameManager>();
            GameManager::Parts parts{.screenUIManager = screens,
                                     .letterTilePrefab = &tileTemplate,
                                     .startingHints = startingHints,
                                     .categoryInfos = categories,
                                     .boardFilesDirectory = kBoardDirectory};
            if (addToScene) {
                addToScene(engine, created, parts);
            }
            created.Attach(std::move(parts));
            manager = &created;
        });
        runner.Step();
        return *manager;
    }

    // Letter tiles from the pool standing on the given board indices, as the letter board hands
    // them over with a found word.
    std::vector<LetterTile*> TilesAt(std::initializer_list<int> indices) {
        std::vector<LetterTile*> tiles;
        for (const int index : indices) {
            LetterTile& tile = manager->GetLetterTileInstance();
            tile.PlaceAt(index, u'\0');  // only the cell counts here
            tile.gameObject().SetActive(true);
            tiles.push_back(&tile);
        }
        return tiles;
    }

    // The progress file once every save asked for so far is written.
    std::filesystem::path SavePath() {
        runner.engine().saves().Flush();
        return data_.path() / "save.dat";
    }
    std::string SaveText() {
        std::ifstream in(SavePath(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    void WriteSave(const std::string& text) { std::ofstream(SavePath(), std::ios::binary) << text; }
    // A progress file with `hints` hints and the given levels (category, index) completed, and
    // nothing open: for a scene started in that state.
    void WriteProgress(std::int32_t hints,
                       const std::vector<std::pair<std::string, int>>& completed) {
        WriteSave(ProgressText(hints, completed));
    }

    std::int32_t startingHints = 3;
    std::vector<GameManager::CategoryInfo> categories = {Category(kMandarin, 2),
                                                         Category(kCantonese, 1)};
    cny::Prefab letterTile = [](cny::GameObject& tile) { tile.AddComponent<LetterTile>(); };
    // Builds more of the scene around the game manager, adding what it makes to its parts.
    std::function<void(cny::Engine&, GameManager&, GameManager::Parts&)> addToScene;
    GameManager* manager = nullptr;
    RecordingScreens screens;

    cny::testing::TempFolder data_;
    cny::testing::TempFolder assets_;
    std::filesystem::path previousResources_;
    cny::HeadlessRunner runner{cny::HeadlessOptions{.dataFolder = data_.path()}};
};

}  // namespace puzzle_testing
