#pragma once
// The catalogue as the authoring tool takes it: whole or not at all, since a board generated from
// a catalogue with a level left out would be numbered wrongly. The boards it calls for are named
// as the game numbers levels: FormatBoardId(category, index), with entries of one name continuing
// one count.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "boards/catalogue.h"
#include "platform/result.h"

namespace boardgen {

// One board the catalogue calls for.
struct LevelBoard {
    std::string id;
    std::string category;
    std::int32_t index = 0;  // within the category, from 0; the player sees index + 1
    std::vector<std::string> words;
    std::optional<std::int32_t> seed;
};

// Fails with the first fault of the file.
cny::Result<Catalogue> ReadCatalogue(const std::filesystem::path& file);

// Every level's board, in catalogue order; fails on an id that is no file name, on two levels
// that would share one board file, and on a level whose words cannot make a board.
cny::Result<std::vector<LevelBoard>> CatalogueBoards(const Catalogue& catalogue);

}  // namespace boardgen
