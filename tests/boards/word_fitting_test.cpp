/*
 * Checks the fitting of words into board regions, where the lengths of the words given to a region
 * must add up to its tile count. A Fit owns the containers that TryFitWordsIntoRegions changes in
 * place, so a test runs it and then inspects what is left in them. Small fixed cases pin the exact
 * assignment and the untouched state after a failure; a long random run then compares each outcome
 * with the reference search.
 */
#include "boards/word_fitting.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "boards/reference_board_search.h"

namespace {

using List = std::vector<std::int32_t>;

// The five containers of one fit, the map holding an empty list for every region.
struct Fit {
    // The arguments pair region sizes with region numbers and word sizes with word indexes, an
    // order that differs from the one TryFitWordsIntoRegions takes. The body reads the member
    // regions because the parameter regionNumbers has been moved from by then.
    Fit(List sizesOfRegions, List regionNumbers, List sizesOfWords, List indexesOfWords)
        : regionSizes(std::move(sizesOfRegions)),
          wordSizes(std::move(sizesOfWords)),
          regions(std::move(regionNumbers)),
          wordIndexes(std::move(indexesOfWords)) {
        for (const std::int32_t region : regions) {
            assignments.push_back({region, {}});
        }
    }

    bool Run(FitScratch& scratch) {
        return TryFitWordsIntoRegions(regionSizes, wordSizes, regions, wordIndexes, assignments,
                                      scratch);
    }
    bool Run() {
        return TryFitWordsIntoRegions(regionSizes, wordSizes, regions, wordIndexes, assignments);
    }

    List regionSizes;
    List wordSizes;
    List regions;
    List wordIndexes;
    WordRegionAssignments assignments;
};

TEST(WordFitting, FillsRegionsFromTheBackAndListsEachRegionsWordsInReverseOrderOfChoice) {
    // Regions A (number 1, 5 tiles) and B (number 2, 3 tiles); words 1: 3, 2: 2, 3: 3 letters.
    Fit fit({5, 3}, {1, 2}, {3, 2, 3}, {1, 2, 3});
    // Region 2 stands last and is filled first: word 1 takes its 3 tiles. Region 1 then gets word
    // 2 and word 3, 2 + 3 = 5, with the later choice listed first, hence {3, 2}.
    ASSERT_TRUE(fit.Run());
    EXPECT_EQ(fit.assignments, (WordRegionAssignments{{1, {3, 2}}, {2, {1}}}));
    EXPECT_TRUE(fit.regionSizes.empty());
    EXPECT_TRUE(fit.regions.empty());
    EXPECT_TRUE(fit.wordSizes.empty());
    EXPECT_TRUE(fit.wordIndexes.empty());
}

TEST(WordFitting, FailsWithoutChangingAnythingWhenTheWordsCannotFillTheRegions) {
    struct Case {
        const char* why;
        List regionSizes;
        List wordSizes;
    };
    // Sizes {4, 1} against {2, 3} and {3, 3} against {2, 2, 2} have equal totals, 5 and 6, so
    // comparing sums cannot reject them: no word fits a single tile, and no number of 2s makes 3.
    const Case cases[] = {
        {"words but no regions", {}, {2}},
        {"regions but no words", {3}, {}},
        {"a region smaller than every word", {4, 1}, {2, 3}},
        {"totals differ", {4, 4}, {2, 2, 2}},
        {"equal totals that split wrongly", {3, 3}, {2, 2, 2}},
    };
    for (const Case& c : cases) {
        List regions;
        List wordIndexes;
        for (size_t i = 0; i < c.regionSizes.size(); ++i) {
            regions.push_back(static_cast<std::int32_t>(10 + i));
        }
        for (size_t i = 0; i < c.wordSizes.size(); ++i) {
            wordIndexes.push_back(static_cast<std::int32_t>(1 + i));
        }
        // Fit works on copies, so c and the local lists keep the starting values for the
        // comparisons after the run.
        Fit fit(c.regionSizes, regions, c.wordSizes, wordIndexes);
        const WordRegionAssignments before = fit.assignments;
        EXPECT_FALSE(fit.Run()) << c.why;
        EXPECT_EQ(fit.regionSizes, c.regionSizes) << c.why;
        EXPECT_EQ(fit.regions, regions) << c.why;
        EXPECT_EQ(fit.wordSizes, c.wordSizes) << c.why;
        EXPECT_EQ(fit.wordIndexes, wordIndexes) << c.why;
        EXPECT_EQ(fit.assignments, before) << c.why;
    }
}

TEST(WordFitting, SucceedsAtOnceWithNoRegionsAndNoWords) {
    Fit fit({}, {}, {}, {});
    EXPECT_TRUE(fit.Run());
    EXPECT_TRUE(fit.assignments.empty());
}

// Random fits, many of them with words of few lengths (where skipping equal lengths and
// remembering failed states matter most), against the plain exhaustive search: the same answer,
// the same lists, and the same assignment. One scratch serves all fits, as in the generator.
TEST(WordFitting, FindsTheAssignmentOfThePlainExhaustiveSearch) {
    // The fixed seed and plain modulo arithmetic produce the same rounds in each run, so the round
    // number in a failure message can be reproduced.
    std::mt19937 random(5);
    FitScratch scratch;
    int succeeded = 0;
    int failed = 0;
    for (int round = 0; round < 4000; ++round) {
        const auto regionCount = static_cast<int>(random() % 5);
        const auto wordCount = static_cast<int>(random() % 9);
        const auto longest = static_cast<std::int32_t>(1 + random() % 5);
        List wordSizes;
        List wordIndexes;
        std::int32_t letters = 0;
        for (int i = 0; i < wordCount; ++i) {
            wordSizes.push_back(static_cast<std::int32_t>(1 + random() % longest));
            wordIndexes.push_back(i + 1);
            letters += wordSizes.back();
        }
        // Region sizes that mostly add up to the letters, so that most fits get deep.
        List regionSizes;
        List regions;
        for (int r = 0; r < regionCount; ++r) {
            // The last region takes the letters that remain. A share of 0 still becomes one tile:
            // 6 letters shared as 2, 0 and 4 give sizes 2, 1 and 4, a total of 7 that the words
            // cannot fill.
            const std::int32_t share = r + 1 == regionCount
                                           ? letters
                                           : static_cast<std::int32_t>(random() % (letters + 1));
            regionSizes.push_back(std::max(share, 1));
            letters -= std::min(share, letters);
            // The last digit is r, which stays below 4, so region numbers are distinct within a
            // round but need not be in order.
            regions.push_back(static_cast<std::int32_t>(random() % 50 + 1) * 10 + r);
        }
        if (round % 4 == 0 && !regionSizes.empty()) {
            regionSizes.back() += static_cast<std::int32_t>(random() % 3);
        }

        Fit fit(regionSizes, regions, wordSizes, wordIndexes);
        // The reference search also changes its arguments in place, so it needs its own copies of
        // the starting lists.
        reference::List plainRegionSizes = regionSizes;
        reference::List plainWordSizes = wordSizes;
        reference::List plainRegions = regions;
        reference::List plainWordIndexes = wordIndexes;
        reference::OrderedMap plainAssignments;
        for (const std::int32_t region : regions) {
            plainAssignments.push_back({region, {}});
        }
        const bool expected = reference::TryFitWordsIntoRegions(
            plainRegionSizes, plainWordSizes, plainRegions, plainWordIndexes, plainAssignments);

        ASSERT_EQ(fit.Run(scratch), expected) << "round " << round;
        EXPECT_EQ(fit.regionSizes, plainRegionSizes) << "round " << round;
        EXPECT_EQ(fit.wordSizes, plainWordSizes) << "round " << round;
        EXPECT_EQ(fit.regions, plainRegions) << "round " << round;
        EXPECT_EQ(fit.wordIndexes, plainWordIndexes) << "round " << round;
        ASSERT_EQ(fit.assignments.size(), plainAssignments.size());
        for (size_t r = 0; r < plainAssignments.size(); ++r) {
            EXPECT_EQ(fit.assignments[r].region, plainAssignments[r].first) << "round " << round;
            EXPECT_EQ(fit.assignments[r].wordIndexes, plainAssignments[r].second)
                << "round " << round;
        }
        (expected ? succeeded : failed) += 1;
    }
    // Guards the generator itself: if a change made nearly all fits succeed or nearly all fail,
    // the comparison would prove little.
    EXPECT_GT(succeeded, 1000);
    EXPECT_GT(failed, 1000);
}

}  // namespace
