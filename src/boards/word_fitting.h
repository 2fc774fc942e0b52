#pragma once
// Decides which of the remaining words go into which region of free tiles, by word lengths alone:
// a fit gives every region words whose lengths add up to its number of tiles.
#include <cstdint>
#include <vector>

// The words assigned to one region, in the order in which they are to be laid.
struct RegionWords {
    std::int32_t region = 0;
    std::vector<std::int32_t> wordIndexes;

    bool operator==(const RegionWords&) const = default;
};
// Regions in the order of the region table.
using WordRegionAssignments = std::vector<RegionWords>;

// Working memory of fits, kept by a caller that fits often so that a fit allocates nothing once
// the memory has grown.
class FitScratch {
public:
    // Forgets every state (a new fit starts).
    void Clear();
    bool HasFailed(std::uint64_t state) const;
    void MarkFailed(std::uint64_t state);

    // The distinct word lengths of the current fit, how many words of each it started with and
    // how many are left.
    std::vector<std::int32_t> lengths;
    std::vector<std::int32_t> initialCounts;
    std::vector<std::int32_t> counts;

private:
    void Grow();

    // Open addressing; a slot belongs to the current fit when its stamp equals `stamp_`.
    struct Slot {
        std::uint64_t state = 0;
        std::uint32_t stamp = 0;
    };
    std::vector<Slot> slots_;
    std::uint32_t stamp_ = 0;
    std::size_t used_ = 0;
};

// Regions are filled from the back of the lists; the words are tried in list order, and each goes
// to the region at the back when that leads to a complete fit. On true every word index has been
// appended to its region's list (the word chosen last for a region comes first) and the four
// lists are empty; on false the lists and the map are as they were on entry.
bool TryFitWordsIntoRegions(std::vector<std::int32_t>& regionSizes,
                            std::vector<std::int32_t>& wordSizes,
                            std::vector<std::int32_t>& regions,
                            std::vector<std::int32_t>& wordIndexes,
                            WordRegionAssignments& wordRegionAssignments);
bool TryFitWordsIntoRegions(std::vector<std::int32_t>& regionSizes,
                            std::vector<std::int32_t>& wordSizes,
                            std::vector<std::int32_t>& regions,
                            std::vector<std::int32_t>& wordIndexes,
                            WordRegionAssignments& wordRegionAssignments, FitScratch& scratch);
