/*
 * Chooses for each frame between painting nothing, repainting the damaged places and painting
 * everything, and keeps what the next choice is made from. PaintWhenReady may hold a frame back,
 * otherwise it hands over to Paint, which compares the new list with the last one and gathers the
 * differing places. The remembered list, view and bounds describe one painted frame and must
 * change together; on a target that keeps its pixels, entry i of the bounds belongs to command i
 * of that list.
 */
#include "platform/backend/sdl/frame_painter.h"

#include "platform/backend/sdl/damaged_area.h"
#include "platform/widgets/draw_list_diff.h"

namespace cny::sdl {
namespace {

bool SameView(const ViewMapping& a, const ViewMapping& b) {
    return a.drawableSize == b.drawableSize && a.viewOffset == b.viewOffset &&
           a.viewSize == b.viewSize;
}

SDL_Rect ViewRect(const ViewMapping& view) {
    return {static_cast<int>(view.viewOffset.x), static_cast<int>(view.viewOffset.y),
            static_cast<int>(view.viewSize.x), static_cast<int>(view.viewSize.y)};
}

}  // namespace

bool FramePainter::Paint(const widgets::DrawList& list, const ViewMapping& view) {
    if (shown_ && SameView(view, shownView_) && *shown_ == list) {
        return false;
    }
    // A layer whose picture changed may be drawn by commands that did not.
    if (!shown_ || target_ == Target::LosesPixels || !SameView(view, shownView_) ||
        shown_->clearColor != list.clearColor || shown_->layers != list.layers) {
        PaintWhole(list, view);
        return true;
    }
    const std::optional<widgets::DrawListChanges> changes =
        widgets::CompareCommands(shown_->commands, list.commands);
    if (!changes) {
        PaintWhole(list, view);
        return true;
    }
    std::vector<std::optional<SDL_Rect>> bounds(list.commands.size());
    DamagedArea damaged(ViewRect(view));
    for (std::size_t i = 0; i < list.commands.size(); ++i) {
        // The index leads into the old list, as a command may have moved within it; its old bounds
        // still hold because the view is known to be equal here.
        if (const auto before = changes->sameAsBefore[i]) {
            bounds[i] = shownBounds_[*before];
        } else {
            bounds[i] = painter_.Bounds(list.commands[i], view);
            if (bounds[i]) {
                damaged.Add(*bounds[i]);
            }
        }
    }
    // Commands that went away still have pixels on the target, so their old places need clearing
    // too.
    for (std::size_t dropped : changes->dropped) {
        if (shownBounds_[dropped]) {
            damaged.Add(*shownBounds_[dropped]);
        }
    }
    // Must come before the area is measured, since it can enlarge it.
    TakeInWhole(list, bounds, damaged);
    const double viewArea = static_cast<double>(view.viewSize.x) * view.viewSize.y;
    // In a view of 100 by 200, 13000 damaged pixels exceed the limit of 12000 and all is painted;
    // 11000 are repainted in place.
    if (static_cast<double>(damaged.Area()) > kMostRepaintedShare * viewArea) {
        PaintWhole(list, view);
        return true;
    }
    painter_.Repaint(list, view, damaged.Rectangles(), bounds);
    shown_ = list;
    shownBounds_ = std::move(bounds);
    return true;
}

FramePainter::Outcome FramePainter::PaintWhenReady(const widgets::DrawList& list,
                                                   const ViewMapping& view, double deadline,
                                                   const std::function<double()>& clock) {
    // A list already shown skips preparing. After six held calls the seventh paints, whatever is
    // still unprepared.
    if (!(shown_ && *shown_ == list) && heldFrames_ < kMostHeldFrames &&
        !painter_.Prepare(list, deadline, clock)) {
        ++heldFrames_;
        return Outcome::Held;
    }
    heldFrames_ = 0;
    return Paint(list, view) ? Outcome::Painted : Outcome::Unchanged;
}

// A command that does not cut cleanly is repainted whole or not at all: where the damaged area
// cuts one, it grows to take all of it in (which may cut others, so until none is cut).
void FramePainter::TakeInWhole(const widgets::DrawList& list,
                               const std::vector<std::optional<SDL_Rect>>& bounds,
                               DamagedArea& damaged) {
    for (bool grown = true; grown;) {
        grown = false;
        for (std::size_t i = 0; i < list.commands.size(); ++i) {
            if (!bounds[i] || Painter::CutsCleanly(list.commands[i])) {
                continue;
            }
            for (const SDL_Rect& rect : damaged.Rectangles()) {
                SDL_Rect both{};
                // Bounds spanning columns 0 to 10 against a rectangle from 5 to 20 overlap only in
                // part, so they are added whole; bounds lying fully inside are left alone.
                if (SDL_IntersectRect(&*bounds[i], &rect, &both) &&
                    !SDL_RectEquals(&both, &*bounds[i])) {
                    damaged.Add(*bounds[i]);
                    grown = true;
                    break;
                }
            }
        }
    }
}

void FramePainter::PaintWhole(const widgets::DrawList& list, const ViewMapping& view) {
    painter_.Paint(list, view);
    shown_ = list;
    shownView_ = view;
    shownBounds_.clear();
    // Without kept pixels the bounds stay empty, which is fine as Paint then never gets as far as
    // reading them.
    if (target_ == Target::KeepsPixels) {
        for (const widgets::DrawCommand& command : list.commands) {
            shownBounds_.push_back(painter_.Bounds(command, view));
        }
    }
}

}  // namespace cny::sdl
