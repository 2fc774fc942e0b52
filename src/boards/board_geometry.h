#pragma once
// The fixed facts of a square grid that the search asks about at every step: which tiles exist,
// which are interior, and which touch each other. Computed once per generation attempt.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "boards/tile_set.h"

template <std::size_t Words>
struct BoardGeometry {
    using Tiles = TileSet<Words>;

    explicit BoardGeometry(std::int32_t sideLength)
        : size(sideLength),
          tileCount(sideLength * sideLength),
          all(Tiles::FirstTiles(tileCount)),
          touching(static_cast<std::size_t>(tileCount)) {
        for (std::int32_t row = 0; row < size; ++row) {
            for (std::int32_t column = 0; column < size; ++column) {
                const std::int32_t tile = row * size + column;
                if (row > 0 && row < size - 1 && column > 0 && column < size - 1) {
                    interior.Insert(tile);
                }
                if (column > 0) {
                    notFirstColumn.Insert(tile);
                }
                if (column < size - 1) {
                    notLastColumn.Insert(tile);
                }
                Tiles& around = touching[static_cast<std::size_t>(tile)];
                for (std::int32_t r = std::max(row - 1, 0); r <= std::min(row + 1, size - 1); ++r) {
                    for (std::int32_t c = std::max(column - 1, 0);
                         c <= std::min(column + 1, size - 1); ++c) {
                        if (r != row || c != column) {
                            around.Insert(r * size + c);
                        }
                    }
                }
            }
        }
    }

    // The tiles of `tiles` and those one horizontal or vertical step away, within the grid.
    Tiles StepOrthogonally(const Tiles& tiles) const {
        const auto rowStep = static_cast<unsigned>(size);
        return (tiles | tiles.ShiftedForward(rowStep) | tiles.ShiftedBack(rowStep) |
                (tiles.ShiftedForward(1) & notFirstColumn) |
                (tiles.ShiftedBack(1) & notLastColumn)) &
               all;
    }
    // The same with diagonal steps too.
    Tiles StepAnyWay(const Tiles& tiles) const {
        const auto rowStep = static_cast<unsigned>(size);
        const Tiles alongRow = tiles | (tiles.ShiftedForward(1) & notFirstColumn) |
                               (tiles.ShiftedBack(1) & notLastColumn);
        return (alongRow | alongRow.ShiftedForward(rowStep) | alongRow.ShiftedBack(rowStep)) & all;
    }
    // Whether two tiles of `tiles` touch diagonally while neither of the two tiles that both
    // touch orthogonally is in `tiles`.
    bool HasDiagonalOnlyContact(const Tiles& tiles) const {
        if (size < 2) {
            return false;
        }
        const auto rowStep = static_cast<unsigned>(size);
        const Tiles below = tiles.ShiftedBack(rowStep);  // tiles whose lower neighbour is in
        const Tiles belowRight = tiles.ShiftedBack(rowStep + 1) & notLastColumn;
        const Tiles belowLeft = tiles.ShiftedBack(rowStep - 1) & notFirstColumn;
        const Tiles right = tiles.ShiftedBack(1) & notLastColumn;
        const Tiles left = tiles.ShiftedForward(1) & notFirstColumn;
        const Tiles open = tiles.Without(below);
        return !((open & belowRight).Without(right).Empty() &&
                 (open & belowLeft).Without(left).Empty());
    }
    // The number of groups of `tiles` that touch each other, diagonal steps included.
    std::int32_t CountTouchingGroups(Tiles tiles) const {
        std::int32_t groups = 0;
        for (; !tiles.Empty(); ++groups) {
            Tiles start;
            start.Insert(tiles.First());
            tiles = tiles.Without(TouchingArea(start, tiles));
        }
        return groups;
    }

    // The tiles of `within` that `start` reaches by horizontal and vertical steps through
    // `within`, and the same with diagonal steps too.
    Tiles OrthogonalArea(const Tiles& start, const Tiles& within) const {
        return Grow(start, within, [this](const Tiles& tiles) { return StepOrthogonally(tiles); });
    }
    Tiles TouchingArea(const Tiles& start, const Tiles& within) const {
        return Grow(start, within, [this](const Tiles& tiles) { return StepAnyWay(tiles); });
    }

    std::int32_t size;
    std::int32_t tileCount;
    Tiles all;
    Tiles notFirstColumn;
    Tiles notLastColumn;
    // Rows and columns 1 to size − 2.
    Tiles interior;
    // For every tile, the up to eight tiles whose row and column each differ by at most 1.
    std::vector<Tiles> touching;

private:
    template <typename Step>
    static Tiles Grow(const Tiles& start, const Tiles& within, Step step) {
        Tiles reached = start;
        while (true) {
            const Tiles next = step(reached) & within;
            if (next == reached) {
                return reached;
            }
            reached = next;
        }
    }
};
