#pragma once
// Decides which of the remaining words go into which region of free tiles, by word lengths alone:
// a fit gives every region words whose lengths add up to its number of tiles.
#include <cstdint>
#include <stop_token>
#include <vector>

// The words assigned to one region, in the order in which they are to be laid.
struct RegionWords {
    std::int32_t region = 0;
    std::vector<std::int32_t> wordIndexes;

    bool operator==(const RegionWords&) const = default;
};
using WordRegionAssignments = std::vector<RegionWords>;

struct WordFitting {
    // Regions are filled from the back of the lists; each word goes to the first region state
    // that leads to a complete fit, trying the words in list order. On true every word index has
    // been appended to its region's list and the four lists are empty; on false (also when `stop`
    // is requested) the lists and the map are as they were on entry.
    static bool TryFitWordsIntoRegions(std::vector<std::int32_t>& regionSizes,
                                       std::vector<std::int32_t>& wordSizes,
                                       std::vector<std::int32_t>& regions,
                                       std::vector<std::int32_t>& wordIndexes,
                                       WordRegionAssignments& wordRegionAssignments,
                                       const std::stop_token& stop = {});
};
