/*
 * Shares words among regions by backtracking, so that the word lengths in each region add up
 * exactly to its size. Both entry points lead to one equal-totals check and then a FitSearch,
 * which works in place on the caller's four lists: Fit lays a word in the region at the back,
 * recurses, and puts everything back when the branch fails. FitScratch carries the counts per word
 * length and a hash set of failed states; constructing a FitSearch clears it, so one scratch can
 * serve many fits in turn.
 */
#include "boards/word_fitting.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace {

// Multiplying by an odd constant and folding the high bits down are both reversible, so two states
// never merge here; they can meet only when the table masks the result.
std::uint64_t Spread(std::uint64_t state) {
    const std::uint64_t mixed = state * 0x9E3779B97F4A7C15ull;
    return mixed ^ (mixed >> 29);
}

// Whether a fit can still be completed depends only on how many regions are left (those in front
// of the back one keep their full sizes), on the room left in the back region and on how many
// words of each length are left, not on which of several equal-length words comes first. So a
// candidate whose length already failed at the same step is skipped, and a state that failed once
// is not searched again. Both only cut branches that fail, so the fit found is the one that the
// plain exhaustive search finds first.
class FitSearch {
public:
    // Relies on regionSizes running parallel to regions, and wordSizes to wordIndexes. Lengths get
    // slots in order of first appearance: words of 4, 3 and 4 tiles give lengths {4, 3} and counts
    // {2, 1}.
    FitSearch(std::vector<std::int32_t>& regionSizes, std::vector<std::int32_t>& wordSizes,
              std::vector<std::int32_t>& regions, std::vector<std::int32_t>& wordIndexes,
              WordRegionAssignments& assignments, FitScratch& scratch)
        : regionSizes_(regionSizes),
          wordSizes_(wordSizes),
          regions_(regions),
          wordIndexes_(wordIndexes),
          assignments_(assignments),
          scratch_(scratch) {
        scratch_.Clear();
        scratch_.lengths.clear();
        scratch_.counts.clear();
        for (const std::int32_t length : wordSizes_) {
            const std::size_t slot = SlotOf(length);
            if (slot == scratch_.lengths.size()) {
                scratch_.lengths.push_back(length);
                scratch_.counts.push_back(0);
            }
            ++scratch_.counts[slot];
        }
        remembersStates_ = PlanStateNumbers();
    }

    // Assignments are written only while a success unwinds, so a failed search leaves them
    // untouched. Example: region 7 of size 5 and words 0 and 1 of lengths 2 and 3. Word 0 leaves
    // room 3, word 1 fills the region, both lists are empty, and unwinding appends 1 and then 0.
    bool Fit() {
        if (regionSizes_.empty() && wordSizes_.empty()) {
            return true;
        }
        if (regionSizes_.empty()) {
            return false;
        }
        const std::uint64_t state = remembersStates_ ? StateNumber() : 0;
        if (remembersStates_ && scratch_.HasFailed(state)) {
            return false;
        }
        const std::int32_t room = regionSizes_.back();
        // Copied now because regions_ may have lost this entry by the time the word is recorded.
        const std::int32_t target = regions_.back();
        std::uint64_t failedSlots = 0;
        for (std::size_t k = 0; k < wordSizes_.size(); ++k) {
            const std::int32_t length = wordSizes_[k];
            if (length > room) {
                continue;
            }
            const std::size_t slot = SlotOf(length);
            // Shifting by 64 or more is undefined, so later slots get no bit. Their equal-length
            // words are simply tried again, which costs time but does not change the result.
            const std::uint64_t slotBit = slot < 64 ? std::uint64_t{1} << slot : 0;
            if (failedSlots & slotBit) {
                continue;
            }
            const std::int32_t wordIndex = wordIndexes_[k];
            regionSizes_.back() -= length;
            --scratch_.counts[slot];
            const bool regionFilled = regionSizes_.back() == 0;
            if (regionFilled) {
                regionSizes_.pop_back();
                regions_.pop_back();
            }
            // Erasing and reinserting at the same k keeps the list order, on which both this loop
            // and the choice of the first fit depend.
            wordSizes_.erase(wordSizes_.begin() + static_cast<std::ptrdiff_t>(k));
            wordIndexes_.erase(wordIndexes_.begin() + static_cast<std::ptrdiff_t>(k));
            if (Fit()) {
                ListOf(target).push_back(wordIndex);
                return true;
            }
            wordSizes_.insert(wordSizes_.begin() + static_cast<std::ptrdiff_t>(k), length);
            wordIndexes_.insert(wordIndexes_.begin() + static_cast<std::ptrdiff_t>(k), wordIndex);
            if (regionFilled) {
                // Zero is what the region held when it was popped; adding the length below
                // restores its room.
                regionSizes_.push_back(0);
                regions_.push_back(target);
            }
            regionSizes_.back() += length;
            ++scratch_.counts[slot];
            failedSlots |= slotBit;
        }
        if (remembersStates_) {
            scratch_.MarkFailed(state);
        }
        return false;
    }

private:
    // Returns lengths.size() for a length not seen yet, which the constructor takes as the sign to
    // add a slot.
    std::size_t SlotOf(std::int32_t length) const {
        const auto& lengths = scratch_.lengths;
        return static_cast<std::size_t>(std::find(lengths.begin(), lengths.end(), length) -
                                        lengths.begin());
    }

    // A state is numbered in mixed radix: regions left, room left, then the count of every
    // length. Remembering states needs every number to fit in 64 bits and no negative sizes.
    bool PlanStateNumbers() {
        if (std::any_of(regionSizes_.begin(), regionSizes_.end(), [](auto s) { return s < 0; }) ||
            std::any_of(wordSizes_.begin(), wordSizes_.end(), [](auto s) { return s < 0; })) {
            return false;
        }
        // Room runs from 0 to the largest region size, hence the extra one. Regions {5, 3} with
        // words 3, 3 and 2 give radix 6 and a capacity of 3 × 6 × 3 × 2 = 108 states.
        roomRadix_ = 1 + static_cast<std::uint64_t>(
                             regionSizes_.empty()
                                 ? 0
                                 : *std::max_element(regionSizes_.begin(), regionSizes_.end()));
        std::uint64_t capacity = regionSizes_.size() + 1;
        if (__builtin_mul_overflow(capacity, roomRadix_, &capacity)) {
            return false;
        }
        for (const std::int32_t count : scratch_.counts) {
            if (__builtin_mul_overflow(capacity, static_cast<std::uint64_t>(count) + 1,
                                       &capacity)) {
                return false;
            }
        }
        // The radices must stay fixed for the whole search, while counts shrinks and grows with
        // it.
        scratch_.initialCounts = scratch_.counts;
        return true;
    }

    // Needs at least one region left, which Fit checks first. Regions {5, 3} with words 3, 3 and 2
    // start as 2 × 6 + 3 = 15, then 15 × 3 + 2 = 47, then 47 × 2 + 1 = 95.
    std::uint64_t StateNumber() const {
        std::uint64_t state =
            regionSizes_.size() * roomRadix_ + static_cast<std::uint64_t>(regionSizes_.back());
        for (std::size_t slot = 0; slot < scratch_.counts.size(); ++slot) {
            state = state * (static_cast<std::uint64_t>(scratch_.initialCounts[slot]) + 1) +
                    static_cast<std::uint64_t>(scratch_.counts[slot]);
        }
        return state;
    }

    // Unwinding reaches the region filled last, the front one, first, so new entries are appended
    // in the order of the region list. The reference holds only until the next entry is added.
    std::vector<std::int32_t>& ListOf(std::int32_t region) {
        const auto found =
            std::find_if(assignments_.begin(), assignments_.end(),
                         [region](const RegionWords& entry) { return entry.region == region; });
        if (found != assignments_.end()) {
            return found->wordIndexes;
        }
        assignments_.push_back(RegionWords{region, {}});
        return assignments_.back().wordIndexes;
    }

    std::vector<std::int32_t>& regionSizes_;
    std::vector<std::int32_t>& wordSizes_;
    std::vector<std::int32_t>& regions_;
    std::vector<std::int32_t>& wordIndexes_;
    WordRegionAssignments& assignments_;
    FitScratch& scratch_;
    bool remembersStates_ = false;
    std::uint64_t roomRadix_ = 1;
};

}  // namespace

// A new stamp empties the table without touching its slots. Stamp 0 is kept for slots never
// written.
void FitScratch::Clear() {
    ++stamp_;
    if (stamp_ == 0) {  // the stamps went round: old slots could look current
        for (Slot& slot : slots_) {
            slot.stamp = 0;
        }
        stamp_ = 1;
    }
    used_ = 0;
}

// The table size is a power of two, so the mask wraps the probe. At most half the slots are in
// use, so the probe reaches a slot without the current stamp and ends.
bool FitScratch::HasFailed(std::uint64_t state) const {
    if (slots_.empty()) {
        return false;
    }
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = Spread(state) & mask; slots_[i].stamp == stamp_; i = (i + 1) & mask) {
        if (slots_[i].state == state) {
            return true;
        }
    }
    return false;
}

void FitScratch::MarkFailed(std::uint64_t state) {
    // Keeps the table at most half full: with 64 slots the 33rd state makes it grow. An empty
    // table gets its first 64 slots here too.
    if ((used_ + 1) * 2 > slots_.size()) {
        Grow();
    }
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = Spread(state) & mask;
    while (slots_[i].stamp == stamp_) {
        if (slots_[i].state == state) {
            return;
        }
        i = (i + 1) & mask;
    }
    slots_[i] = Slot{state, stamp_};
    ++used_;
}

// Positions depend on the mask, so the current fit's states are inserted anew and older ones
// dropped. They fill at most a quarter of the new table, so MarkFailed does not call back into
// Grow.
void FitScratch::Grow() {
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(std::max<std::size_t>(64, old.size() * 2), Slot{});
    const std::uint32_t current = stamp_;
    stamp_ = 1;
    used_ = 0;
    for (const Slot& slot : old) {
        if (slot.stamp == current) {
            MarkFailed(slot.state);
        }
    }
}

bool TryFitWordsIntoRegions(std::vector<std::int32_t>& regionSizes,
                            std::vector<std::int32_t>& wordSizes,
                            std::vector<std::int32_t>& regions,
                            std::vector<std::int32_t>& wordIndexes,
                            WordRegionAssignments& wordRegionAssignments) {
    FitScratch scratch;
    return TryFitWordsIntoRegions(regionSizes, wordSizes, regions, wordIndexes,
                                  wordRegionAssignments, scratch);
}

bool TryFitWordsIntoRegions(std::vector<std::int32_t>& regionSizes,
                            std::vector<std::int32_t>& wordSizes,
                            std::vector<std::int32_t>& regions,
                            std::vector<std::int32_t>& wordIndexes,
                            WordRegionAssignments& wordRegionAssignments, FitScratch& scratch) {
    // Equal totals are necessary for any fit; checking them first answers most failing fits at
    // once.
    const auto total = [](const std::vector<std::int32_t>& sizes) {
        // The 64-bit start value makes the whole sum 64-bit, so many 32-bit sizes cannot overflow
        // it.
        return std::accumulate(sizes.begin(), sizes.end(), std::int64_t{0});
    };
    if (total(regionSizes) != total(wordSizes)) {
        return false;
    }
    return FitSearch(regionSizes, wordSizes, regions, wordIndexes, wordRegionAssignments, scratch)
        .Fit();
}
