#include "boards/board_blocking.h"

#include <algorithm>
#include <unordered_set>

#include "boards/board_text.h"

namespace {

// A position: the tiles still open and the words still to find (bit w for word w).
struct Position {
    TracedTiles open;
    std::uint64_t remaining = 0;

    bool operator==(const Position&) const = default;
};

struct PositionHash {
    std::size_t operator()(const Position& position) const {
        return TracedTiles::Hash{}(position.open) ^ (position.remaining * 0x9e3779b97f4a7c15u);
    }
};

class BlockingSearch {
public:
    BlockingSearch(const TraceGrid& grid, const std::vector<std::u16string>& words,
                   BlockingLimits limits, bool findEvery)
        : grid_(grid), words_(words), limits_(limits), findEvery_(findEvery) {}

    BlockingAnalysis Run() {
        if (words_.size() > 64) {
            return {BlockingOutcome::Undecided, {}, {}};
        }
        if (EveryChainIsItsWordsOwn()) {
            return {BlockingOutcome::CannotBlock, {}, {}};
        }
        const std::uint64_t all =
            words_.size() == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << words_.size()) - 1;
        const bool blocked = Explore({grid_.open, all}) || !everyBlocking_.empty();
        if (gaveUp_) {
            return {BlockingOutcome::Undecided, {}, {}};
        }
        if (blocked) {
            return {BlockingOutcome::CanBlock,
                    everyBlocking_.empty() ? moves_ : everyBlocking_.front(), everyBlocking_};
        }
        return {BlockingOutcome::CannotBlock, {}, {}};
    }

private:
    // True when every chain that spells a word covers exactly the tiles that word has in one
    // tracing of the board (as when no two words share a letter). A player then only ever takes
    // a word's own tiles, so the words left keep their tracing at every point and the board
    // cannot be blocked; the search over positions, which grows with the words' subsets, is not
    // needed.
    bool EveryChainIsItsWordsOwn() {
        const TraceResult traced = TraceWords(grid_, words_, limits_.trace);
        if (traced.outcome != TraceOutcome::Traced) {
            return false;
        }
        for (std::size_t w = 0; w < words_.size(); ++w) {
            TracedTiles own;
            for (const std::int32_t tile : traced.chains[w]) {
                own.Insert(tile);
            }
            bool onlyOwn = true;
            ForEachChain(grid_, words_[w], [&](const Chain& chain) {
                onlyOwn = std::all_of(chain.begin(), chain.end(),
                                      [&](std::int32_t tile) { return own.Contains(tile); });
                return onlyOwn;
            });
            if (!onlyOwn) {
                return false;
            }
        }
        return true;
    }

    // True when a blocking chain is reachable from `position` and the search stops at the
    // first; `moves_` then leads to it. When it finds every one, each goes to `everyBlocking_`
    // and the search goes on. The chains of this position are all judged before any is followed,
    // so the reported way to block a board is as short as this position allows. Chains of one
    // word over the same tiles lead to the same position and are judged once.
    bool Explore(const Position& position) {
        if (!visited_.insert(position).second) {
            return false;
        }
        std::vector<std::pair<TakenWord, Position>> safe;
        std::unordered_set<Position, PositionHash> judged;
        for (std::size_t w = 0; w < words_.size() && !gaveUp_; ++w) {
            if ((position.remaining >> w & 1u) == 0) {
                continue;
            }
            bool blocked = false;
            ForEachChain(Within(position.open), words_[w], [&](const Chain& chain) {
                Position next{position.open, position.remaining & ~(std::uint64_t{1} << w)};
                for (const std::int32_t tile : chain) {
                    next.open.Erase(tile);
                }
                if (!judged.insert(next).second) {
                    return true;
                }
                if (Traceable(Within(next.open), next.remaining)) {
                    safe.push_back({{w, chain}, next});
                    return !gaveUp_;
                }
                moves_.push_back({w, chain});
                if (findEvery_) {
                    // Each blocking chain once, with the first (shortest) way found to it.
                    if (blockingChains_
                            .insert({position.open.Without(next.open), std::uint64_t{1} << w})
                            .second) {
                        everyBlocking_.push_back(moves_);
                    }
                    moves_.pop_back();
                    return !gaveUp_;
                }
                blocked = true;
                return false;
            });
            if (blocked) {
                return true;
            }
        }
        for (const auto& [taken, next] : safe) {
            moves_.push_back(taken);
            if (Explore(next)) {
                return true;
            }
            moves_.pop_back();
        }
        return false;
    }

    TraceGrid Within(const TracedTiles& open) const {
        TraceGrid grid = grid_;
        grid.open = open;
        return grid;
    }

    bool Traceable(const TraceGrid& grid, std::uint64_t remaining) {
        if (++traces_ > limits_.maximumTraces) {
            gaveUp_ = true;
            return true;
        }
        std::vector<std::u16string> words;
        for (std::size_t w = 0; w < words_.size(); ++w) {
            if (remaining >> w & 1u) {
                words.push_back(words_[w]);
            }
        }
        const TraceResult result = TraceWords(grid, words, limits_.trace);
        if (result.outcome == TraceOutcome::TooLarge) {
            gaveUp_ = true;
            return true;
        }
        return result.outcome == TraceOutcome::Traced;
    }

    const TraceGrid& grid_;
    const std::vector<std::u16string>& words_;
    BlockingLimits limits_;
    bool findEvery_ = false;
    std::unordered_set<Position, PositionHash> visited_;
    std::vector<std::vector<TakenWord>> everyBlocking_;
    // The blocking chains found: their tiles, and their word's bit.
    std::unordered_set<Position, PositionHash> blockingChains_;
    std::vector<TakenWord> moves_;
    std::int64_t traces_ = 0;
    bool gaveUp_ = false;
};

BlockingAnalysis AnalyseBoard(const WordBoard& board, BlockingLimits limits, bool findEvery) {
    const std::optional<TraceGrid> grid = TraceGrid::Of(board);
    if (!grid) {
        return {BlockingOutcome::Undecided, {}, {}};
    }
    std::vector<std::u16string> words;
    for (const std::string& word : board.words) {
        words.push_back(BoardText::ToUtf16(word).value_or(u""));
    }
    return BlockingSearch(*grid, words, limits, findEvery).Run();
}

}  // namespace

BlockingAnalysis FindBlockingChain(const TraceGrid& grid, const std::vector<std::u16string>& words,
                                   BlockingLimits limits) {
    return BlockingSearch(grid, words, limits, false).Run();
}

BlockingAnalysis FindBlockingChain(const WordBoard& board, BlockingLimits limits) {
    return AnalyseBoard(board, limits, false);
}

BlockingAnalysis FindEveryBlockingChain(const WordBoard& board, BlockingLimits limits) {
    return AnalyseBoard(board, limits, true);
}
