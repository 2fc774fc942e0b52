// The progress file read and restored on any bytes, by a game manager holding both shipped
// categories: whatever it keeps is a board state that writes and reads back unchanged, and the
// open level is one of the catalogue's.
#include <fstream>

#include "fuzz/fuzz_support.h"
#include "platform/backend/headless/headless_runner.h"
#include "platform/engine.h"
#include "platform/json.h"
#include "puzzle/game_manager.h"
#include "puzzle/letter_board.h"
#include "puzzle/recording_screens.h"
#include "puzzle/saved_progress.h"
#include "support/temp_folder.h"

namespace {

using BoardState = GameManager::BoardState;

// One scene for the whole run: building it anew for every input would be most of the work.
class ProgressScene {
public:
    ProgressScene() {
        runner_.BuildScene("word_puzzle", [this](cny::Engine& engine) {
            cny::GameObject& tileTemplate = engine.CreateFromPrefab(
                "letter_tile", [](cny::GameObject& tile) { tile.AddComponent<LetterTile>(); });
            tileTemplate.SetActive(false);
            GameManager& created = engine.CreateObject("game_manager").AddComponent<GameManager>();
            GameManager::Parts parts{.screenUIManager = screens_,
                                     .letterTilePrefab = &tileTemplate};
            for (const char* name : {"華語新年歌", "粵語新年歌"}) {
                parts.categoryInfos.push_back({name, "songs", "Images/icon", {}});
                parts.categoryInfos.back().levelInfos.resize(30);
            }
            created.Attach(std::move(parts));
            manager_ = &created;
        });
        runner_.Step();
    }

    GameManager& Load(std::string_view text) {
        // New files each time (the progress file, and the copy kept of one that cannot be read):
        // rewriting one in place makes the file system flush it to disk.
        const std::filesystem::path save = data_.path() / "save.dat";
        std::filesystem::remove(save);
        std::filesystem::remove(data_.path() / "save.dat.bad");
        std::ofstream(save, std::ios::binary) << text;
        const cny::Result<std::optional<SavedProgress>> progress =
            ProgressFile(runner_.engine()).Read();
        if (progress && *progress) {
            manager_->Restore(**progress);
        }
        return *manager_;
    }

private:
    puzzle_testing::RecordingScreens screens_;
    cny::testing::TempFolder data_;
    cny::HeadlessRunner runner_{cny::HeadlessOptions{.dataFolder = data_.path()}};
    GameManager* manager_ = nullptr;
};

bool SameState(const BoardState& a, const BoardState& b) {
    return a.wordBoardId == b.wordBoardId && a.wordBoardSize == b.wordBoardSize &&
           a.words == b.words && a.foundWords == b.foundWords && a.tileStates == b.tileStates &&
           a.tileLetters == b.tileLetters && a.nextHintIndex == b.nextHintIndex &&
           a.hintLettersShown == b.hintLettersShown;
}

bool IsKept(const GameManager& manager, const BoardState* state) {
    for (const std::unique_ptr<BoardState>& kept : manager.SavedBoardStates()) {
        if (kept.get() == state) {
            return true;
        }
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static ProgressScene scene;
    const GameManager& manager = scene.Load(cny::fuzz::AsText(data, size));
    for (const std::unique_ptr<BoardState>& state : manager.SavedBoardStates()) {
        const std::string text =
            Utilities::ConvertToJsonString(Utilities::ConvertBoardStateToJson(*state));
        const std::optional<cny::JsonNode> node = cny::ParseJson(text);
        FUZZ_REQUIRE(node.has_value());
        const std::unique_ptr<BoardState> again = Utilities::CreateBoardStateFromJson(*node);
        FUZZ_REQUIRE(again != nullptr && SameState(*again, *state));
    }
    if (manager.ActiveBoardState() != nullptr) {
        FUZZ_REQUIRE(manager.ActiveLevel() != nullptr);
        FUZZ_REQUIRE(IsKept(manager, manager.ActiveBoardState()));
    }
    if (manager.ActiveLevel() != nullptr) {
        const auto& levels = manager.Levels().at(manager.ActiveLevel()->category);
        FUZZ_REQUIRE(manager.ActiveLevel() >= levels.data() &&
                     manager.ActiveLevel() < levels.data() + levels.size());
    }
    return 0;
}
