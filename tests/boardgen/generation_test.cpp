/*
 * Runs small generation jobs through a CreatorLoop and checks the outcomes: the same seed repeats
 * a board, many jobs keep their order, a restart limit of zero still ends, and jobs that cannot
 * start are marked rather than dropped. The jobs come from one helper, and finished boards go
 * through CheckBoard, so a success flag alone is not enough.
 */
#include "boardgen/generation.h"

#include <gtest/gtest.h>

#include "boardgen/board_check.h"
#include "platform/log.h"

namespace boardgen {
namespace {

GenerationJob Job(std::string id, std::vector<std::string> words, std::optional<std::int32_t> seed,
                  std::optional<std::int64_t> restart = kDefaultRestartMilliseconds) {
    return {std::move(id), std::move(words), seed, restart, std::nullopt};
}

TEST(CreatorLoop, TheSameSeedGivesTheSameBoard) {
    const std::vector<std::string> words{"恭喜發財", "紅包", "年年有餘", "春聯", "舞獅", "煙花"};
    CreatorLoop runner;
    const auto first = runner.Run({Job("A", words, 12345)}, 1);
    // This run drops the restart limit while the first keeps the default, so equal tiles show that
    // the limit does not influence the layout for this seed.
    const auto second = runner.Run({Job("A", words, 12345, std::nullopt)}, 1);
    ASSERT_TRUE(first[0].succeeded);
    ASSERT_TRUE(second[0].succeeded);
    EXPECT_EQ(first[0].seed, 12345);
    EXPECT_EQ(first[0].board.size, 4);  // 16 letters
    EXPECT_EQ(first[0].board.wordTiles, second[0].board.wordTiles);
    EXPECT_TRUE(CheckBoard(first[0].board).faults.empty());
}

TEST(CreatorLoop, RunsManyAtOnceAndReturnsThemInJobOrder) {
    std::vector<GenerationJob> jobs;
    for (int i = 0; i < 12; ++i) {
        jobs.push_back(
            Job("Board_" + std::to_string(i), {"恭喜", "發財", "新年快樂"}, std::nullopt));
    }
    // The callback appends to a plain vector without a lock, although three boards may be in work
    // at once.
    std::vector<GenerationProgress> reports;
    CreatorLoop runner;
    const auto outcomes = runner.Run(
        jobs, 3, [&](const GenerationProgress& progress) { reports.push_back(progress); });
    ASSERT_EQ(outcomes.size(), jobs.size());
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        EXPECT_EQ(outcomes[i].id, jobs[i].id);
        EXPECT_TRUE(outcomes[i].succeeded);
        EXPECT_EQ(outcomes[i].board.words, jobs[i].words);
        EXPECT_TRUE(CheckBoard(outcomes[i].board).faults.empty());
    }
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.back().done, jobs.size());
    EXPECT_EQ(reports.back().total, jobs.size());
}

TEST(CreatorLoop, ARestartLimitOfZeroStillEndsWithASoundBoard) {
    CreatorLoop runner;
    const auto outcomes =
        runner.Run({Job("Z", {"恭喜發財", "萬事如意", "紅包", "春聯", "年糕"}, 7, 0)}, 1);
    ASSERT_TRUE(outcomes[0].succeeded);
    EXPECT_TRUE(CheckBoard(outcomes[0].board).faults.empty());
}

TEST(CreatorLoop, JobsThatCannotStartCountAsNotStarted) {
    cny::LogCapture log;
    CreatorLoop runner;
    // The character of X lies outside the Basic Multilingual Plane, and the second Y repeats an id
    // already taken. Both still get an outcome at their own index, and each logs one error, while
    // the first Y finishes with its own words.
    const auto outcomes = runner.Run(
        {Job("X", {"𠀀"}, 1), Job("Y", {"恭喜", "發財"}, 1), Job("Y", {"紅包", "利是"}, 2)}, 3);
    ASSERT_EQ(outcomes.size(), 3u);
    EXPECT_FALSE(outcomes[0].started);
    EXPECT_TRUE(outcomes[1].succeeded);
    EXPECT_EQ(outcomes[1].board.words, (std::vector<std::string>{"恭喜", "發財"}));
    EXPECT_FALSE(outcomes[2].started);
    EXPECT_EQ(log.Texts(cny::LogLevel::Error).size(), 2u);
}

}  // namespace
}  // namespace boardgen
