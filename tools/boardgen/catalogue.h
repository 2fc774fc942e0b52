#pragma once
// The word puzzle's catalogue (assets/puzzle/catalogue.json): categories in play order, each with
// its description, icon and levels, each level with its words and optionally a pinned seed. The
// boards it calls for are named as the game numbers levels: FormatBoardId(category, index), with
// entries of one name continuing one count.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "boardgen/checked.h"

namespace boardgen {

struct CatalogueLevel {
    std::string title;
    std::vector<std::string> words;
    std::optional<std::int32_t> seed;  // pinned by a designer: the board is generated from it
};

struct CatalogueCategory {
    std::string name;
    std::string description;
    std::string icon;
    std::vector<CatalogueLevel> levels;
};

struct Catalogue {
    std::vector<CatalogueCategory> categories;
};

// One board the catalogue calls for.
struct LevelBoard {
    std::string id;
    std::string category;
    std::int32_t index = 0;  // within the category, from 0; the player sees index + 1
    std::vector<std::string> words;
    std::optional<std::int32_t> seed;
};

// `source` names the catalogue in error lines.
Checked<Catalogue> ParseCatalogue(std::string_view text, std::string_view source);
Checked<Catalogue> ReadCatalogue(const std::filesystem::path& file);

// Every level's board, in catalogue order; fails on an id that is no file name, on two levels
// that would share one board file, and on a level whose words cannot make a board.
Checked<std::vector<LevelBoard>> CatalogueBoards(const Catalogue& catalogue);

}  // namespace boardgen
