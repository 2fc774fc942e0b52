// The catalogue reader on any bytes, as the game and boardgen take it: every fault it reports is
// one line, and what boardgen accepts whole yields boards with a sound id and words.
#include "boardgen/catalogue.h"
#include "boards/catalogue.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const CatalogueReading reading = ParseCatalogue(cny::fuzz::AsText(data, size), "fuzz input");
    FUZZ_REQUIRE(reading.catalogue.has_value() || !reading.faults.empty());
    for (const std::string& fault : reading.faults) {
        FUZZ_REQUIRE(fault.starts_with("catalogue fuzz input: "));
        FUZZ_REQUIRE(fault.find('\n') == std::string::npos);
    }
    if (!reading.catalogue || !reading.faults.empty()) {
        return 0;
    }
    if (const auto boards = boardgen::CatalogueBoards(*reading.catalogue)) {
        for (const boardgen::LevelBoard& board : *boards) {
            FUZZ_REQUIRE(!board.id.empty() && !board.words.empty());
        }
    }
    return 0;
}
