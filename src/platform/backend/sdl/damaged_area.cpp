/*
 * Keeps a short list of disjoint rectangles that covers everything added. Each new rectangle is
 * clipped to the bounds, joined with those it overlaps, and, if the list is then too long, the
 * cheapest pair is joined as well. Unions may cover pixels nobody added, which trades some extra
 * painting for a shorter list.
 */
#include "platform/backend/sdl/damaged_area.h"

#include <limits>

namespace cny::sdl {
namespace {

long long AreaOf(const SDL_Rect& rect) {
    return static_cast<long long>(rect.w) * rect.h;
}

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect both{};
    SDL_UnionRect(&a, &b, &both);
    return both;
}

}  // namespace

void DamagedArea::Add(const SDL_Rect& rect) {
    SDL_Rect inside{};
    // Empty rectangles and those wholly outside the bounds add nothing.
    if (!SDL_IntersectRect(&rect, &bounds_, &inside)) {
        return;
    }
    MergeOverlapping(inside);
    if (rectangles_.size() > kMostRectangles) {
        MergeCheapestPair();
    }
}

// A union can reach rectangles the added one did not, so merging goes on until nothing overlaps.
void DamagedArea::MergeOverlapping(SDL_Rect rect) {
    for (bool merged = true; merged;) {
        merged = false;
        for (auto it = rectangles_.begin(); it != rectangles_.end(); ++it) {
            if (SDL_HasIntersection(&*it, &rect)) {
                rect = Union(*it, rect);
                rectangles_.erase(it);
                merged = true;
                // The erase made the iterator invalid and the rectangle has grown, so the search
                // starts over from the front.
                break;
            }
        }
    }
    rectangles_.push_back(rect);
}

void DamagedArea::MergeCheapestPair() {
    std::size_t first = 0;
    std::size_t second = 1;
    long long leastGrowth = std::numeric_limits<long long>::max();
    for (std::size_t i = 0; i < rectangles_.size(); ++i) {
        for (std::size_t j = i + 1; j < rectangles_.size(); ++j) {
            // Growth is the area the union covers beyond the two: 10×10 squares with a gap of 10
            // between them join to 30×10, so 300 - 200 = 100.
            const long long growth = AreaOf(Union(rectangles_[i], rectangles_[j])) -
                                     AreaOf(rectangles_[i]) - AreaOf(rectangles_[j]);
            if (growth < leastGrowth) {
                leastGrowth = growth;
                first = i;
                second = j;
            }
        }
    }
    const SDL_Rect merged = Union(rectangles_[first], rectangles_[second]);
    // The second index is the larger one, so erasing it first leaves the first index valid.
    rectangles_.erase(rectangles_.begin() + static_cast<std::ptrdiff_t>(second));
    rectangles_.erase(rectangles_.begin() + static_cast<std::ptrdiff_t>(first));
    // The union may now touch other rectangles, so it goes back in through the overlap check.
    MergeOverlapping(merged);
}

long long DamagedArea::Area() const {
    long long area = 0;
    for (const SDL_Rect& rect : rectangles_) {
        area += AreaOf(rect);
    }
    return area;
}

}  // namespace cny::sdl
