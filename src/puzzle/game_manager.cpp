#include "puzzle/game_manager.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <set>

#include "boards/board_text.h"
#include "boards/word_board.h"
#include "platform/engine.h"
#include "platform/files.h"
#include "platform/json.h"
#include "platform/log.h"
#include "puzzle/letter_board.h"
#include "puzzle/saved_progress.h"
#include "puzzle/word_grid.h"
#include "ui/screen_manager.h"

namespace {

using BoardState = GameManager::BoardState;
using TileState = BoardState::TileState;
using Utilities::JsonValue;

constexpr std::int32_t kLetterTilePoolSize = 16;

// A board file that is missing or not a board file gives none; the reason goes to the log.
std::optional<WordBoard> LoadBoard(const std::string& directory, const std::string& boardId) {
    try {
        return Utilities::LoadWordBoard(directory, boardId);
    } catch (const WordBoardFormatError& error) {
        cny::Log::Warning("[GameManager] The board file of {0} is not a board file: {1}", boardId,
                          error.what());
        return std::nullopt;
    }
}

std::optional<std::int32_t> ParseDecimal(std::string_view text) {
    std::int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

// "{0}{separator}{1}" with two decimal parts, split at the last separator.
std::optional<std::pair<std::string, std::int32_t>> SplitNameAndIndex(std::string_view text,
                                                                      char separator) {
    const std::size_t at = text.rfind(separator);
    if (at == std::string_view::npos) {
        return std::nullopt;
    }
    const std::optional<std::int32_t> index = ParseDecimal(text.substr(at + 1));
    if (!index) {
        return std::nullopt;
    }
    return std::pair(std::string(text.substr(0, at)), *index);
}

std::string LetterText(char16_t letter) {
    // Board letters are never halves of a character (the board reader refuses them).
    return BoardText::ToUtf8(std::u16string_view(&letter, 1)).value_or("\xEF\xBF\xBD");
}

std::optional<char16_t> SingleLetter(const std::string& text) {
    const std::optional<std::u16string> letters = BoardText::ToUtf16(text);
    if (!letters || letters->size() != 1 || BoardText::IsSurrogate(letters->front())) {
        return std::nullopt;
    }
    return letters->front();
}

std::optional<TileState> ReadTileState(std::int32_t value) {
    switch (value) {
        case static_cast<std::int32_t>(TileState::NotUsed):
        case static_cast<std::int32_t>(TileState::Found):
        case static_cast<std::int32_t>(TileState::UsedButNotFound):
            return static_cast<TileState>(value);
        default:
            return std::nullopt;
    }
}

// A hint letter "{word},{letter}" that lies inside the board's words.
std::optional<std::pair<std::int32_t, std::int32_t>> ReadHintLetter(
    const std::string& text, const std::vector<std::string>& words) {
    const std::size_t comma = text.find(',');
    if (comma == std::string::npos) {
        return std::nullopt;
    }
    const std::optional<std::int32_t> word = ParseDecimal(std::string_view(text).substr(0, comma));
    const std::optional<std::int32_t> letter =
        ParseDecimal(std::string_view(text).substr(comma + 1));
    if (!word || !letter || *word < 0 || static_cast<std::size_t>(*word) >= words.size() ||
        *letter < 0) {
        return std::nullopt;
    }
    const std::optional<std::u16string> letters = BoardText::ToUtf16(words[*word]);
    if (!letters || static_cast<std::size_t>(*letter) >= letters->size()) {
        return std::nullopt;
    }
    return std::pair(*word, *letter);
}

bool NoLettersLeft(const BoardState& state) {
    return std::none_of(state.tileStates.begin(), state.tileStates.end(),
                        [](TileState tile) { return tile == TileState::UsedButNotFound; });
}

}  // namespace

// --- scene start and catalogue

void GameManager::Start() {
    savedBoardStates.clear();
    activeBoardState = nullptr;
    CreateLetterTilePool();
    BuildCatalogue();
    if (!LoadSave()) {
        currentHints = startingHints;
    }
    if (letterBoard != nullptr) {
        letterBoard->Initialize();
    }
    if (wordGrid != nullptr) {
        wordGrid->Initialize();
    }
    if (screenUIManager != nullptr) {
        screenUIManager->Initialize(categoryInfos, activeLevel != nullptr);
    }
    if (activeLevel != nullptr) {
        if (activeLevel->completed) {
            StartNextLevel();
        } else if (activeBoardState != nullptr) {
            SetupActiveBoard();
            // The app ended while the last word was still flying: finish that level now rather
            // than reopen a board with nothing left to select.
            if (NoLettersLeft(*activeBoardState)) {
                BoardComplete();
            }
        }
    }
    if (screenUIManager != nullptr) {
        for (const CategoryInfo& info : categoryInfos) {
            const std::vector<Level>& categoryLevels = levels.at(info.name);
            screenUIManager->UpdateDescriptionText(info.name,
                                                   static_cast<std::int32_t>(categoryLevels.size()),
                                                   GetCompletedLevels(categoryLevels));
        }
    }
    if (letterBoard != nullptr) {
        letterBoard->OnWordFound.AddListener(
            [this](const std::string& word, const std::vector<LetterTile*>& tiles,
                   bool foundAllWords) { OnWordFound(word, tiles, foundAllWords); });
    }
    if (screenUIManager != nullptr) {
        screenUIManager->UpdateHintText(currentHints);
    }
}

void GameManager::CreateLetterTilePool() {
    cny::GameObject* tileTemplate = letterTilePrefab;
    if (tileTemplate == nullptr) {
        cny::Log::Error(
            "[GameManager] No letter-tile template is set; plain letter tiles stand in.");
        tileTemplate = &engine().CreateFromPrefab(
            "letter_tile", [](cny::GameObject& tile) { tile.AddComponent<LetterTile>(); });
        tileTemplate->SetActive(false);
    }
    letterTilePool = std::make_unique<ObjectPool>(*tileTemplate, kLetterTilePoolSize, &transform());
}

void GameManager::BuildCatalogue() {
    levels.clear();
    activeLevel = nullptr;
    for (const CategoryInfo& info : categoryInfos) {
        if (levels.contains(info.name)) {
            cny::Log::Warning(
                "There is more than one CategoryInfo with the same name: {0}, they will be merged.",
                info.name);
        }
        std::vector<Level>& categoryLevels = levels[info.name];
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

std::vector<std::string> GameManager::CategoryOrder() const {
    std::vector<std::string> order;
    std::set<std::string> seen;
    for (const CategoryInfo& info : categoryInfos) {
        if (seen.insert(info.name).second) {
            order.push_back(info.name);
        }
    }
    return order;
}

GameManager::Level* GameManager::FindLevel(const std::string& category, std::int32_t index) {
    const auto found = levels.find(category);
    if (found == levels.end() || index < 0 ||
        static_cast<std::size_t>(index) >= found->second.size()) {
        return nullptr;
    }
    return &found->second[index];
}

// --- level flow

bool GameManager::StartLevel(const std::string& category) {
    if (!levels.contains(category)) {
        cny::Log::Error(
            "[GameManager] Could not start a new level because the category \"{0}\" does not "
            "exist.",
            category);
        return false;
    }
    Level* level = GetNextLevel(category, -1);
    if (level == nullptr) {
        return false;
    }
    StartLevel(*level);
    return true;
}

void GameManager::StartLevel(Level& level) {
    // activeLevel must point into the catalogue, whichever copy of the level the caller holds.
    Level* catalogueLevel = FindLevel(level.category, level.index);
    if (catalogueLevel == nullptr) {
        cny::Log::Error("[GameManager] Level {1} of \"{0}\" is not in the catalogue.",
                        level.category, level.index);
        return;
    }
    const std::string id =
        Utilities::FormatBoardId(catalogueLevel->category, catalogueLevel->index);
    const std::optional<WordBoard> board = LoadBoard(boardFilesDirectory, id);
    if (!board) {
        cny::Log::Error("Could not load WordBoard with the boardId: " + id);
        return;
    }
    activeLevel = catalogueLevel;
    activeBoardState = GetSavedBoardState(*activeLevel);
    if (activeBoardState == nullptr) {
        savedBoardStates.push_back(CreateNewBoardState(*board));
        activeBoardState = savedBoardStates.back().get();
    }
    Save();
    SetupActiveBoard();
}

bool GameManager::StartNextLevel() {
    if (activeLevel == nullptr) {
        cny::Log::Error("[GameManager] StartNextLevel was called while there was no activeLevel.");
        return false;
    }
    Level* next = GetNextLevel(activeLevel->category, activeLevel->index);
    if (next == nullptr) {
        activeLevel = nullptr;
        return false;
    }
    StartLevel(*next);
    return true;
}

GameManager::Level* GameManager::GetNextLevel(std::string category, std::int32_t levelIndex) {
    // Wide enough that stepping past the largest index cannot overflow.
    std::int64_t index = std::max<std::int64_t>(levelIndex, -1);
    while (true) {
        ++index;
        const auto found = levels.find(category);
        const std::int64_t count =
            found == levels.end() ? 0 : static_cast<std::int64_t>(found->second.size());
        if (index >= count) {
            const std::optional<std::string> next = GetNextCategory(category);
            if (!next || next->empty()) {
                return nullptr;
            }
            category = *next;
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
    if (found == order.end() || std::next(found) == order.end()) {
        return std::nullopt;
    }
    return *std::next(found);
}

std::int32_t GameManager::GetCompletedLevels(const std::vector<Level>& levelList) {
    return static_cast<std::int32_t>(std::count_if(
        levelList.begin(), levelList.end(), [](const Level& level) { return level.completed; }));
}

void GameManager::SetupActiveBoard() {
    if (activeBoardState == nullptr) {
        cny::Log::Error("[GameManager] No activeBoardState when SetupActiveBoard was called.");
        return;
    }
    if (screenUIManager != nullptr) {
        screenUIManager->UpdateGameUI(activeLevel->category, activeLevel->index + 1,
                                      activeLevel->categoryIcon);
    }
    if (letterBoard != nullptr) {
        letterBoard->Setup(*activeBoardState);
    }
    if (wordGrid != nullptr) {
        wordGrid->Setup(*activeBoardState);
    }
}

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

BoardState* GameManager::GetSavedBoardState(const Level& level) const {
    const std::string id = Utilities::FormatBoardId(level.category, level.index);
    const auto found = std::find_if(
        savedBoardStates.begin(), savedBoardStates.end(),
        [&id](const std::unique_ptr<BoardState>& state) { return state->wordBoardId == id; });
    return found == savedBoardStates.end() ? nullptr : found->get();
}

// --- play

void GameManager::OnWordFound(const std::string& word, const std::vector<LetterTile*>& tiles,
                              bool foundAllWords) {
    if (activeBoardState == nullptr) {
        cny::Log::Warning("[GameManager] The word \"{0}\" was found while no board was open.",
                          word);
        return;
    }
    for (const LetterTile* tile : tiles) {
        if (tile->TileIndex >= 0 &&
            static_cast<std::size_t>(tile->TileIndex) < activeBoardState->tileStates.size()) {
            activeBoardState->tileStates[tile->TileIndex] = TileState::Found;
        }
    }
    for (std::size_t i = 0; i < activeBoardState->words.size(); ++i) {
        if (activeBoardState->words[i] == word) {
            activeBoardState->foundWords[i] = true;
        }
    }
    Save();
    if (wordGrid != nullptr) {
        OnTweenFinished completion;
        if (foundAllWords) {
            completion = [this](cny::GameObject&, const BundleObjects&) { BoardComplete(); };
        }
        wordGrid->FoundWord(word, tiles, std::move(completion));
    }
}

void GameManager::BoardComplete() {
    if (activeLevel == nullptr) {
        cny::Log::Warning("[GameManager] BoardComplete was called while there was no activeLevel.");
        return;
    }
    activeLevel->completed = true;
    activeBoardState = nullptr;
    const BoardState* finished = GetSavedBoardState(*activeLevel);
    std::erase_if(savedBoardStates, [finished](const std::unique_ptr<BoardState>& state) {
        return state.get() == finished;
    });
    Save();
    if (screenUIManager != nullptr) {
        const std::vector<Level>& categoryLevels = levels.at(activeLevel->category);
        screenUIManager->BoardCompleted(
            activeLevel->category, activeLevel->index + 1, activeLevel->categoryIcon,
            static_cast<std::int32_t>(categoryLevels.size()), GetCompletedLevels(categoryLevels));
    }
}

void GameManager::DisplayNextHint() {
    if (activeBoardState == nullptr || currentHints < 1 || wordGrid == nullptr) {
        return;
    }
    std::int32_t wordIndex = -1;
    std::int32_t letterIndex = -1;
    if (!wordGrid->DisplayNextHint(activeBoardState->nextHintIndex, wordIndex, letterIndex)) {
        return;
    }
    currentHints -= 1;
    if (screenUIManager != nullptr) {
        screenUIManager->UpdateHintText(currentHints);
    }
    activeBoardState->hintLettersShown.emplace_back(wordIndex, letterIndex);
    Save();
}

void GameManager::AddHint() {
    currentHints += 1;
    if (screenUIManager != nullptr) {
        screenUIManager->UpdateHintText(currentHints);
    }
    Save();
}

void GameManager::RestartBoard() {
    if (activeBoardState == nullptr) {
        return;
    }
    std::fill(activeBoardState->foundWords.begin(), activeBoardState->foundWords.end(), false);
    const std::size_t tileCount =
        std::min(activeBoardState->tileStates.size(), activeBoardState->tileLetters.size());
    for (std::size_t i = 0; i < tileCount; ++i) {
        activeBoardState->tileStates[i] = activeBoardState->tileLetters[i] != u'\0'
                                              ? TileState::UsedButNotFound
                                              : TileState::NotUsed;
    }
    Save();
    SetupActiveBoard();
}

LetterTile& GameManager::GetLetterTileInstance(bool /*hintTile*/) {
    if (letterTilePool == nullptr) {
        CreateLetterTilePool();
    }
    cny::GameObject& object = letterTilePool->GetObject();
    LetterTile* tile = object.GetComponent<LetterTile>();
    return tile != nullptr ? *tile : object.AddComponent<LetterTile>();
}

// --- progress file

std::string GameManager::SaveDataPath() const {
    return engine().DataFolder().string() + "/save.dat";
}

void GameManager::Save() {
    JsonValue::List boardStates;
    for (const std::unique_ptr<BoardState>& state : savedBoardStates) {
        boardStates.push_back(ConvertBoardStateToJson(*state));
    }
    JsonValue::List completedLevels;
    for (const std::string& category : CategoryOrder()) {
        for (const Level& level : levels.at(category)) {
            if (level.completed) {
                completedLevels.emplace_back(cny::Log::Format("{0};{1}", category, level.index));
            }
        }
    }
    const JsonValue document = JsonValue::Map{
        {"currentHints", currentHints},
        {"activeLevelCategory", activeLevel != nullptr ? activeLevel->category : std::string()},
        {"activeLevelIndex", activeLevel != nullptr ? activeLevel->index : -1},
        {"savedBoardStates", std::move(boardStates)},
        {"completedLevels", std::move(completedLevels)},
    };
    cny::WriteTextFileAtomic(SaveDataPath(), Utilities::ConvertToJsonString(document));
}

bool GameManager::LoadSave() {
    const std::filesystem::path path = SaveDataPath();
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        return false;
    }
    const std::optional<std::string> text = cny::ReadTextFile(path);
    const std::optional<cny::JsonNode> document = text ? cny::ParseJson(*text) : std::nullopt;
    if (!document || !document->IsObject()) {
        cny::Log::Warning(
            "[GameManager] The progress file could not be read; starting without it.");
        KeepCopyOfSave();
        return false;
    }
    ApplySave(*document);
    return true;
}

void GameManager::ApplySave(const cny::JsonNode& document) {
    currentHints = document["currentHints"].AsInt32();

    activeBoardState = nullptr;
    savedBoardStates.clear();
    bool droppedBoardState = false;
    for (const cny::JsonNode& node : document["savedBoardStates"].Elements()) {
        if (std::unique_ptr<BoardState> state = CreateBoardStateFromJson(node)) {
            savedBoardStates.push_back(std::move(state));
        } else {
            cny::Log::Warning(
                "[GameManager] The saved board \"{0}\" does not fit its own sizes and is left out.",
                node["wordBoardId"].AsString());
            droppedBoardState = true;
        }
    }
    if (droppedBoardState) {
        KeepCopyOfSave();
    }

    activeLevel = FindLevel(document["activeLevelCategory"].AsString(),
                            document["activeLevelIndex"].AsInt32());
    if (activeLevel != nullptr) {
        activeBoardState = GetSavedBoardState(*activeLevel);
    }

    for (const cny::JsonNode& entry : document["completedLevels"].Elements()) {
        if (const auto nameAndIndex = SplitNameAndIndex(entry.AsString(), ';')) {
            if (Level* level = FindLevel(nameAndIndex->first, nameAndIndex->second)) {
                level->completed = true;
            }
        }
    }
}

void GameManager::KeepCopyOfSave() const {
    const std::string path = SaveDataPath();
    std::error_code error;
    std::filesystem::copy_file(path, path + ".bad",
                               std::filesystem::copy_options::overwrite_existing, error);
    if (error) {
        cny::Log::Warning("[GameManager] Could not keep a copy of the progress file: {0}",
                          error.message());
    }
}

JsonValue GameManager::ConvertBoardStateToJson(const BoardState& boardState) {
    JsonValue::List words(boardState.words.begin(), boardState.words.end());
    JsonValue::List foundWords;
    for (const bool found : boardState.foundWords) {
        foundWords.emplace_back(found);
    }
    JsonValue::List tileStates;
    for (const TileState state : boardState.tileStates) {
        tileStates.emplace_back(static_cast<std::int32_t>(state));
    }
    JsonValue::List tileLetters;
    for (const char16_t letter : boardState.tileLetters) {
        tileLetters.emplace_back(LetterText(letter));
    }
    JsonValue::List hintLetters;
    for (const auto& [word, letter] : boardState.hintLettersShown) {
        hintLetters.emplace_back(cny::Log::Format("{0},{1}", word, letter));
    }
    return JsonValue::Map{
        {"wordBoardId", boardState.wordBoardId},     {"wordBoardSize", boardState.wordBoardSize},
        {"nextHintIndex", boardState.nextHintIndex}, {"words", std::move(words)},
        {"foundWords", std::move(foundWords)},       {"tileStates", std::move(tileStates)},
        {"tileLetters", std::move(tileLetters)},     {"hintLetters", std::move(hintLetters)},
    };
}

std::unique_ptr<BoardState> GameManager::CreateBoardStateFromJson(const cny::JsonNode& node) {
    auto state = std::make_unique<BoardState>();
    state->wordBoardId = node["wordBoardId"].AsString();
    state->wordBoardSize = node["wordBoardSize"].AsInt32();
    state->nextHintIndex = node["nextHintIndex"].AsInt32();
    for (const cny::JsonNode& word : node["words"].Elements()) {
        state->words.push_back(word.AsString());
    }
    for (const cny::JsonNode& found : node["foundWords"].Elements()) {
        state->foundWords.push_back(found.AsBool());
    }
    for (const cny::JsonNode& tile : node["tileStates"].Elements()) {
        const std::optional<TileState> tileState = ReadTileState(tile.AsInt32());
        if (!tileState) {
            return nullptr;
        }
        state->tileStates.push_back(*tileState);
    }
    for (const cny::JsonNode& letter : node["tileLetters"].Elements()) {
        const std::optional<char16_t> tileLetter = SingleLetter(letter.AsString());
        if (!tileLetter) {
            return nullptr;
        }
        state->tileLetters.push_back(*tileLetter);
    }
    for (const cny::JsonNode& hint : node["hintLetters"].Elements()) {
        const auto pair = ReadHintLetter(hint.AsString(), state->words);
        if (!pair) {
            return nullptr;
        }
        state->hintLettersShown.push_back(*pair);
    }

    const std::int64_t size = state->wordBoardSize;
    const auto tileCount = static_cast<std::size_t>(std::max<std::int64_t>(size, 0) * size);
    const bool fits = size >= 0 && state->tileStates.size() >= tileCount &&
                      state->tileLetters.size() >= tileCount &&
                      state->foundWords.size() >= state->words.size() &&
                      state->nextHintIndex >= 0 &&
                      (state->nextHintIndex == 0 ||
                       static_cast<std::size_t>(state->nextHintIndex) < state->words.size());
    return fits ? std::move(state) : nullptr;
}
