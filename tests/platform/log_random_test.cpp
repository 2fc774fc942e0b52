/*
 * Checks three small services that other code leans on: log messages, random numbers and the wall
 * clock. The log test captures messages and compares the finished texts. The random tests run
 * generators side by side and compare their draws, so they depend on equal seeds and equal numbers
 * of calls. The clock test puts a manual clock in place of the system's for one block and looks at
 * the time inside and after it.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "platform/clock.h"
#include "platform/log.h"
#include "platform/random.h"

namespace {

TEST(Log, FormatsPositionalPlaceholdersAndCapturesByLevel) {
    cny::LogCapture log;
    cny::Log::Warning("[SingletonComponent] Returning null instance for component of type {0}.",
                      "GameManager");
    // The numbers pick the arguments, not the order of the braces, so {1} takes "first" although
    // it comes first in the text.
    cny::Log::Error("{1} before {0}", "second", "first");
    cny::Log::Info("a literal { brace without arguments");
    // With an argument missing the text stays wholly as written; even {0}, which has a value, is
    // not filled in.
    cny::Log::Info("{0} {1} has too few arguments", "only");

    EXPECT_TRUE(log.Contains(
        cny::LogLevel::Warning,
        "[SingletonComponent] Returning null instance for component of type GameManager."));
    EXPECT_TRUE(log.Contains(cny::LogLevel::Error, "first before second"));
    EXPECT_EQ(log.Texts(cny::LogLevel::Info),
              (std::vector<std::string>{"a literal { brace without arguments",
                                        "{0} {1} has too few arguments"}));
}

TEST(SeededRandom, TheSameSeedGivesTheSameDrawsAndDrawsStayInRange) {
    cny::SeededRandom a(12345);
    cny::SeededRandom b(12345);
    cny::SeededRandom c(54321);
    std::vector<std::uint32_t> drawsA, drawsB, drawsC;
    // The bound is not included, so n = 1 leaves 0 as the one possible draw, and 2147483647 tries
    // the largest signed 32-bit bound.
    for (std::uint32_t n : {1u, 2u, 3u, 7u, 36u, 100u, 2147483647u}) {
        for (int i = 0; i < 20; ++i) {
            drawsA.push_back(a.Next(n));
            drawsB.push_back(b.Next(n));
            drawsC.push_back(c.Next(n));
            EXPECT_LT(drawsA.back(), n);
        }
    }
    EXPECT_EQ(drawsA, drawsB);
    EXPECT_NE(drawsA, drawsC);
}

TEST(SeededRandom, NegativeSeedsAreTakenAsUnsigned) {
    cny::SeededRandom negative(-1);
    cny::SeededRandom unsignedSeed(static_cast<std::int32_t>(0xFFFFFFFFu));
    EXPECT_EQ(negative.Next(1000), unsignedSeed.Next(1000));
}

TEST(SeededRandom, ACopyOrAMovedSourceDrawsOnFromWhereItsOriginalStoodAndApart) {
    cny::SeededRandom original(2027);
    // One draw moves the generator off its start. A copy that only took over the seed would lag by
    // one value and fail below.
    original.Next(1000);
    cny::SeededRandom copy(original);
    cny::SeededRandom assigned(1);
    assigned = original;
    cny::SeededRandom source(original);
    cny::SeededRandom moved(std::move(source));
    std::vector<std::uint32_t> fromOriginal, fromCopy, fromAssigned, fromMoved;
    // The original draws all its values first. If a copy shared its state, it would go on from the
    // 51st value instead of repeating the first 50.
    for (int i = 0; i < 50; ++i) {
        fromOriginal.push_back(original.Next(1000));
    }
    for (int i = 0; i < 50; ++i) {
        fromCopy.push_back(copy.Next(1000));
        fromAssigned.push_back(assigned.Next(1000));
        fromMoved.push_back(moved.Next(1000));
    }
    // Each drew the same 50 values after the original had drawn its own: no state is shared.
    EXPECT_EQ(fromCopy, fromOriginal);
    EXPECT_EQ(fromAssigned, fromOriginal);
    EXPECT_EQ(fromMoved, fromOriginal);
}

TEST(Random, RangesAreHalfOpenForIntegersAndCoverEveryValue) {
    cny::Random random(7);
    std::set<int> seen;
    for (int i = 0; i < 500; ++i) {
        int value = random.Range(0, 4);
        ASSERT_GE(value, 0);
        ASSERT_LT(value, 4);
        seen.insert(value);
    }
    // Four different values, each checked to lie from 0 to 3, mean that all of them came up.
    EXPECT_EQ(seen.size(), 4u);
    // An empty range gives its lower end.
    EXPECT_EQ(random.Range(5, 5), 5);
}

TEST(WallClock, AnInstalledClockReplacesTheSystemClockForItsScope) {
    cny::ManualClock manual(1000.0);
    {
        cny::ScopedWallClock installed(manual);
        // The manual clock counts in seconds and the wall clock in milliseconds: 1000 s reads as
        // 1'000'000, and 0.25 s more adds 250.
        EXPECT_DOUBLE_EQ(cny::WallClock::NowMilliseconds(), 1'000'000.0);
        manual.Advance(0.25);
        EXPECT_DOUBLE_EQ(cny::WallClock::NowMilliseconds(), 1'000'250.0);
    }
    EXPECT_GT(cny::WallClock::NowMilliseconds(), 1.7e12) << "back on the system clock";
}

}  // namespace
