#pragma once
// The part of a render target that must be painted again: a few rectangles in target pixels,
// merged where they overlap, so no pixel is painted twice for one change and the painter walks
// its list only a few times.
#include <SDL.h>

#include <vector>

namespace cny::sdl {

class DamagedArea {
public:
    // Rectangles are kept inside `bounds`.
    explicit DamagedArea(const SDL_Rect& bounds) : bounds_(bounds) {}

    void Add(const SDL_Rect& rect);

    // Disjoint rectangles covering everything added, at most kMostRectangles of them.
    const std::vector<SDL_Rect>& Rectangles() const { return rectangles_; }
    bool Empty() const { return rectangles_.empty(); }
    // Square pixels covered.
    long long Area() const;

    // Beyond this many, the two rectangles whose union grows least are merged.
    static constexpr std::size_t kMostRectangles = 8;

private:
    void MergeOverlapping(SDL_Rect rect);
    void MergeCheapestPair();

    SDL_Rect bounds_;
    std::vector<SDL_Rect> rectangles_;
};

}  // namespace cny::sdl
