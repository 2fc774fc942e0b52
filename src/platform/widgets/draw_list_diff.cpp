/*
 * Compares two frames' command lists and reports what was kept, added and dropped. Equal commands
 * at both ends are paired first, which leaves one changed stretch in the middle of each list. That
 * stretch is matched by common subsequence when small, index by index when large and equally long,
 * and otherwise the comparison gives up. Each pairing is written into sameAsBefore, from which
 * added and dropped are then derived.
 */
#include "platform/widgets/draw_list_diff.h"

#include <algorithm>

namespace cny::widgets {
namespace {

// Longest-common-subsequence table size up to which the changed stretches are matched all ways.
constexpr std::size_t kMostPairsCompared = 1 << 14;

void Keep(DrawListChanges& changes, std::size_t before, std::size_t after) {
    changes.sameAsBefore[after] = before;
}

// Matches before[b, bEnd) against after[a, aEnd) by their longest common subsequence.
void MatchByCommonSubsequence(const std::vector<DrawCommand>& before, std::size_t b,
                              std::size_t bEnd, const std::vector<DrawCommand>& after,
                              std::size_t a, std::size_t aEnd, DrawListChanges& changes) {
    const std::size_t rows = bEnd - b;
    const std::size_t columns = aEnd - a;
    // lengths[i][j]: the longest common subsequence of before[b + i, bEnd) and after[a + j, aEnd).
    std::vector<int> lengths((rows + 1) * (columns + 1), 0);
    const auto at = [columns](std::size_t i, std::size_t j) { return i * (columns + 1) + j; };
    // Filled from the ends backwards, since a cell needs its neighbours at i + 1 and j + 1. The
    // extra row and column stay 0 and stand for an empty remainder.
    for (std::size_t i = rows; i-- > 0;) {
        for (std::size_t j = columns; j-- > 0;) {
            lengths[at(i, j)] = before[b + i] == after[a + j]
                                    ? lengths[at(i + 1, j + 1)] + 1
                                    : std::max(lengths[at(i + 1, j)], lengths[at(i, j + 1)]);
        }
    }
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < rows && j < columns) {
        // On a tie the old command is skipped first. Going from [A, B] to [B, A], A is passed over
        // and B is kept, so old index 0 is dropped and new index 1 is added.
        if (before[b + i] == after[a + j]) {
            Keep(changes, b + i, a + j);
            ++i;
            ++j;
        } else if (lengths[at(i + 1, j)] >= lengths[at(i, j + 1)]) {
            ++i;
        } else {
            ++j;
        }
    }
}

}  // namespace

std::optional<DrawListChanges> CompareCommands(const std::vector<DrawCommand>& before,
                                               const std::vector<DrawCommand>& after) {
    DrawListChanges changes;
    changes.sameAsBefore.resize(after.size());
    std::size_t start = 0;
    const std::size_t shorter = std::min(before.size(), after.size());
    while (start < shorter && before[start] == after[start]) {
        Keep(changes, start, start);
        ++start;
    }
    std::size_t beforeEnd = before.size();
    std::size_t afterEnd = after.size();
    // Stopping at start keeps a command from being paired twice: from [A] to [A, A], the first A
    // is kept and the second counts as added.
    while (beforeEnd > start && afterEnd > start && before[beforeEnd - 1] == after[afterEnd - 1]) {
        --beforeEnd;
        --afterEnd;
        Keep(changes, beforeEnd, afterEnd);
    }
    // The product bounds both time and memory: 128 by 128 changed commands still fit exactly. If
    // either stretch is empty the product is 0 and nothing is matched.
    if ((beforeEnd - start) * (afterEnd - start) <= kMostPairsCompared) {
        MatchByCommonSubsequence(before, start, beforeEnd, after, start, afterEnd, changes);
    } else if (beforeEnd == afterEnd) {
        // Too many to match all ways: elements are taken to have changed in place.
        for (std::size_t i = start; i < afterEnd; ++i) {
            if (before[i] == after[i]) {
                Keep(changes, i, i);
            }
        }
    } else {
        return std::nullopt;
    }
    std::vector<bool> kept(before.size(), false);
    for (std::size_t i = 0; i < after.size(); ++i) {
        if (changes.sameAsBefore[i]) {
            kept[*changes.sameAsBefore[i]] = true;
        } else {
            changes.added.push_back(i);
        }
    }
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (!kept[i]) {
            changes.dropped.push_back(i);
        }
    }
    return changes;
}

}  // namespace cny::widgets
