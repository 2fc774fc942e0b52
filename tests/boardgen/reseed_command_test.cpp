/*
 * Follows one catalogue through the catalogue, validate and reseed commands, which share the
 * catalogue file and a folder of boards. Reseed has to replace the seed of the level that a wrong
 * chain can block, leave the other seed alone, and rewrite the boards to match. Each step needs
 * the files of the one before it.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "boardgen_fixtures.h"
#include "platform/files.h"
#include "platform/log.h"
#include "support/temp_folder.h"

namespace boardgen {
namespace {

using testing::Lines;
using testing::RunCommand;

// 華語新年歌 level 2 as it first shipped: from this seed a wrong 春風 blocks the board.
constexpr std::int32_t kBlockableSeed = 1992139505;

TEST(ReseedCommand, RepinsABlockableLevelToABoardNoWrongChainCanBlock) {
    cny::testing::TempFolder folder;
    const std::filesystem::path catalogue = folder / "catalogue.json";
    const std::string boards = (folder / "Boards").string();
    // Braces are doubled because the text is a format string, in which {0} takes the seed and {{
    // stands for one brace.
    ASSERT_TRUE(cny::WriteTextFileAtomic(
        catalogue, cny::Log::Format(R"({{"categories": [{{"name": "Demo", "description": "d",
            "icon": "i", "levels": [{{"words": ["迎春", "花開", "春風"], "seed": {0}}},
                                    {{"words": ["恭喜", "發財"], "seed": 1788596729}}]}}]}})",
                                    kBlockableSeed)));
    const auto before = RunCommand({"catalogue", catalogue.string(), "--out", boards});
    ASSERT_EQ(before.exitCode, 0) << before.out << before.err;
    // Confirms the starting point: without a blockable board at first, the reseeding below would
    // prove nothing.
    EXPECT_EQ(Lines(RunCommand({"validate", boards}).out).at(1).rfind("1 of 2", 0), 0u);

    const auto run = RunCommand({"reseed", catalogue.string(), "--out", boards, "--tries", "20"});
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(Lines(run.out).back(), "boards a wrong chain can block: 1 of 2 before, 0 after");
    // Reseed changes the catalogue file in place, so it is read again from disk.
    const auto document = nlohmann::json::parse(*cny::ReadTextFile(catalogue));
    const auto& levels = document["categories"][0]["levels"];
    EXPECT_NE(levels[0]["seed"].get<std::int32_t>(), kBlockableSeed);
    EXPECT_EQ(levels[1]["seed"].get<std::int32_t>(), 1788596729) << "a sound level keeps its seed";

    // Counts the blockable boards afresh from the files, so the result does not rest on what
    // reseed says about itself.
    const auto validated = RunCommand({"validate", "--catalogue", catalogue.string(), boards});
    EXPECT_EQ(validated.exitCode, 0) << validated.out;
    EXPECT_EQ(Lines(validated.out).front().rfind("0 of 2", 0), 0u) << validated.out;
    // The seeds written reproduce the boards written.
    const std::string regenerated = (folder / "Again").string();
    // Generates into an empty folder from the rewritten catalogue. Equal files show that the
    // stored seeds belong to the stored boards; a mismatch would bring back different boards on
    // the next run.
    ASSERT_EQ(RunCommand({"catalogue", catalogue.string(), "--out", regenerated}).exitCode, 0);
    for (const char* id : {"Demo_0.csv", "Demo_1.csv"}) {
        EXPECT_EQ(cny::ReadTextFile(std::filesystem::path(boards) / id),
                  cny::ReadTextFile(std::filesystem::path(regenerated) / id))
            << id;
    }
}

}  // namespace
}  // namespace boardgen
