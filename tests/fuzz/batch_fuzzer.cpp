// boardgen's batch-file reader on any bytes: it either refuses the file naming the line, or
// yields boards with distinct sound ids and words.
#include <set>

#include "boardgen/batch_file.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto boards = boardgen::ParseBatch(cny::fuzz::AsText(data, size), "batch");
    if (!boards) {
        FUZZ_REQUIRE(boards.error().starts_with("batch"));
        return 0;
    }
    std::set<std::string> ids;
    for (const boardgen::BatchBoard& board : *boards) {
        FUZZ_REQUIRE(ids.insert(board.id).second);
        FUZZ_REQUIRE(!board.words.empty());
    }
    return 0;
}
