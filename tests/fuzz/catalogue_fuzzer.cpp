// boardgen's catalogue reader on any bytes: it either refuses the catalogue with one line or
// yields the boards it calls for, each with a sound id and words.
#include "boardgen/catalogue.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto catalogue = boardgen::ParseCatalogue(cny::fuzz::AsText(data, size), "fuzz input");
    if (!catalogue) {
        FUZZ_REQUIRE(!catalogue.error().empty());
        FUZZ_REQUIRE(catalogue.error().find('\n') == std::string::npos);
        return 0;
    }
    if (const auto boards = boardgen::CatalogueBoards(*catalogue)) {
        for (const boardgen::LevelBoard& board : *boards) {
            FUZZ_REQUIRE(!board.id.empty() && !board.words.empty());
        }
    }
    return 0;
}
