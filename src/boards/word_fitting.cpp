#include "boards/word_fitting.h"

#include <algorithm>
#include <numeric>
#include <unordered_set>

namespace {

// Whether a fit exists depends only on the room left in each region and on how many words of each
// length are left, not on which of several equal-length words is taken first. Remembering the
// states that failed therefore finds exactly the assignment of the plain search while never
// exploring a failing state twice, which removes the search's exponential tail when many words
// share a length.
class FitSearch {
public:
    FitSearch(std::vector<std::int32_t>& regionSizes, std::vector<std::int32_t>& wordSizes,
              std::vector<std::int32_t>& regions, std::vector<std::int32_t>& wordIndexes,
              WordRegionAssignments& assignments, const std::stop_token& stop)
        : regionSizes_(regionSizes),
          wordSizes_(wordSizes),
          regions_(regions),
          wordIndexes_(wordIndexes),
          assignments_(assignments),
          stop_(stop) {
        const std::int32_t longest =
            wordSizes.empty() ? 0 : *std::max_element(wordSizes.begin(), wordSizes.end());
        wordsOfLength_.assign(static_cast<size_t>(std::max(longest, 0)) + 1, 0);
        for (const std::int32_t length : wordSizes) {
            if (length >= 0) {
                ++wordsOfLength_[static_cast<size_t>(length)];
            }
        }
    }

    bool Fit() {
        if (regionSizes_.empty() && wordSizes_.empty()) {
            return true;
        }
        if (regionSizes_.empty() || stop_.stop_requested()) {
            return false;
        }
        std::vector<std::int32_t> state = State();
        if (failedStates_.contains(state)) {
            return false;
        }
        const std::int32_t room = regionSizes_.back();
        const std::int32_t target = regions_.back();
        for (size_t k = 0; k < wordSizes_.size(); ++k) {
            const std::int32_t length = wordSizes_[k];
            if (length > room) {
                continue;
            }
            const std::int32_t wordIndex = wordIndexes_[k];
            Take(k, length);
            const bool regionFilled = regionSizes_.back() == 0;
            if (regionFilled) {
                regionSizes_.pop_back();
                regions_.pop_back();
            }
            if (Fit()) {
                RegionListOf(target).push_back(wordIndex);
                return true;
            }
            if (regionFilled) {
                regionSizes_.push_back(0);
                regions_.push_back(target);
            }
            PutBack(k, length, wordIndex);
        }
        failedStates_.insert(std::move(state));
        return false;
    }

private:
    struct StateHash {
        size_t operator()(const std::vector<std::int32_t>& state) const {
            size_t hash = state.size();
            for (const std::int32_t value : state) {
                hash ^=
                    static_cast<size_t>(value) + 0x9E3779B97F4A7C15ull + (hash << 6) + (hash >> 2);
            }
            return hash;
        }
    };

    // The room of every region, then (after a separator no room can take) the count of words of
    // every length.
    std::vector<std::int32_t> State() const {
        std::vector<std::int32_t> state(regionSizes_);
        state.push_back(-1);
        state.insert(state.end(), wordsOfLength_.begin(), wordsOfLength_.end());
        return state;
    }

    void Take(size_t k, std::int32_t length) {
        regionSizes_.back() -= length;
        CountOf(length) -= 1;
        wordSizes_.erase(wordSizes_.begin() + static_cast<std::ptrdiff_t>(k));
        wordIndexes_.erase(wordIndexes_.begin() + static_cast<std::ptrdiff_t>(k));
    }

    void PutBack(size_t k, std::int32_t length, std::int32_t wordIndex) {
        wordSizes_.insert(wordSizes_.begin() + static_cast<std::ptrdiff_t>(k), length);
        wordIndexes_.insert(wordIndexes_.begin() + static_cast<std::ptrdiff_t>(k), wordIndex);
        CountOf(length) += 1;
        regionSizes_.back() += length;
    }

    // Negative lengths cannot occur in words; they share one uncounted slot so the state stays
    // well defined for any input.
    std::int32_t& CountOf(std::int32_t length) {
        return length >= 0 ? wordsOfLength_[static_cast<size_t>(length)] : negativeLengths_;
    }

    std::vector<std::int32_t>& RegionListOf(std::int32_t region) {
        auto found =
            std::find_if(assignments_.begin(), assignments_.end(),
                         [region](const RegionWords& entry) { return entry.region == region; });
        if (found == assignments_.end()) {
            assignments_.push_back(RegionWords{region, {}});
            return assignments_.back().wordIndexes;
        }
        return found->wordIndexes;
    }

    std::vector<std::int32_t>& regionSizes_;
    std::vector<std::int32_t>& wordSizes_;
    std::vector<std::int32_t>& regions_;
    std::vector<std::int32_t>& wordIndexes_;
    WordRegionAssignments& assignments_;
    const std::stop_token& stop_;
    std::vector<std::int32_t> wordsOfLength_;
    std::int32_t negativeLengths_ = 0;
    std::unordered_set<std::vector<std::int32_t>, StateHash> failedStates_;
};

}  // namespace

bool WordFitting::TryFitWordsIntoRegions(std::vector<std::int32_t>& regionSizes,
                                         std::vector<std::int32_t>& wordSizes,
                                         std::vector<std::int32_t>& regions,
                                         std::vector<std::int32_t>& wordIndexes,
                                         WordRegionAssignments& wordRegionAssignments,
                                         const std::stop_token& stop) {
    // Equal totals are necessary for any fit; checking them first answers most failing calls at
    // once.
    const auto total = [](const std::vector<std::int32_t>& sizes) {
        return std::accumulate(sizes.begin(), sizes.end(), std::int64_t{0});
    };
    if (total(regionSizes) != total(wordSizes)) {
        return false;
    }
    return FitSearch(regionSizes, wordSizes, regions, wordIndexes, wordRegionAssignments, stop)
        .Fit();
}
