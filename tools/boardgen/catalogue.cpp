/*
 * Turns a catalogue file into the numbered list of boards it calls for. ReadCatalogue loads and
 * parses the file, and CatalogueBoards then gives each level its index and id and checks both id
 * and words. Either step gives up at the first fault, so a caller never receives part of a
 * catalogue.
 */
#include "boardgen/catalogue.h"

#include <map>
#include <set>

#include "boardgen/input_file.h"
#include "boardgen/text_checks.h"
#include "boards/word_board.h"
#include "platform/log.h"

namespace boardgen {

cny::Result<Catalogue> ReadCatalogue(const std::filesystem::path& file) {
    const cny::Result<std::string> text = ReadInputFile(file, "the catalogue");
    if (!text) {
        return cny::Result<Catalogue>::Fail(text.error());
    }
    CatalogueReading reading = ParseCatalogue(*text, file.string());
    if (!reading.faults.empty()) {
        return cny::Result<Catalogue>::Fail(std::move(reading.faults.front()));
    }
    return std::move(*reading.catalogue);
}

cny::Result<std::vector<LevelBoard>> CatalogueBoards(const Catalogue& catalogue) {
    using Result = cny::Result<std::vector<LevelBoard>>;
    std::vector<LevelBoard> boards;
    std::map<std::string, std::int32_t, std::less<>> levelCounts;
    std::set<std::string, std::less<>> ids;
    for (const CatalogueCategory& category : catalogue.categories) {
        // A new name starts at 0 and a repeated one carries on: two entries of one name with 2 and
        // 3 levels get indexes 0 to 1 and 2 to 4.
        std::int32_t& count = levelCounts[category.name];
        for (const CatalogueLevel& level : category.levels) {
            LevelBoard board{Utilities::FormatBoardId(category.name, count), category.name, count,
                             level.words, level.seed};
            ++count;
            if (Fault fault = CheckBoardId(board.id)) {
                return Result::Fail(*fault);
            }
            // Covers different category names that still format to the same id; without it the
            // later board would replace the earlier one's file.
            if (!ids.insert(board.id).second) {
                return Result::Fail(cny::Log::Format(
                    "two catalogue levels would share the board file of {0}", board.id));
            }
            if (Fault fault = CheckLevelWords(board.id, board.words)) {
                return Result::Fail(*fault);
            }
            // Moved only now, because the checks above still read the id and words.
            boards.push_back(std::move(board));
        }
    }
    return boards;
}

}  // namespace boardgen
