#pragma once
// Paints each frame's draw list into a target that still shows the last frame painted through
// it, and there only where the two lists differ: the places of the commands that changed, came or
// went are cleared and painted again, clipped to them, which gives the same pixels as painting
// the whole list. When most of the view changed, or the view itself, it paints everything.
//
// Only targets that keep their pixels between frames allow this (software renderers do, and so
// does a kept back buffer; a GPU's own back buffer is undefined after presenting): on others every
// changed frame is painted whole.
#include <SDL.h>

#include <functional>
#include <optional>
#include <vector>

#include "platform/backend/sdl/damaged_area.h"
#include "platform/backend/sdl/painter.h"
#include "platform/backend/sdl/view_mapping.h"
#include "platform/widgets/draw_list.h"

namespace cny::sdl {

class FramePainter {
public:
    enum class Target { KeepsPixels, LosesPixels };
    FramePainter(Painter& painter, Target target) : painter_(painter), target_(target) {}

    // Brings the target up to `list`; false when it already showed it, so there is nothing new
    // to present.
    bool Paint(const widgets::DrawList& list, const ViewMapping& view);
    enum class Outcome { Painted, Unchanged, Held };
    // Paint, once the painter has ready what the list needs: a list with texts or pictures not
    // made yet (a scene's first frames) is prepared until `clock` (seconds) passes `deadline`,
    // the target meanwhile showing the last frame (or nothing yet), for at most kMostHeldFrames
    // calls in a row; then it is painted. So no frame spends long making them all at once.
    Outcome PaintWhenReady(const widgets::DrawList& list, const ViewMapping& view, double deadline,
                           const std::function<double()>& clock);
    // The target no longer shows the last frame (resized, uncovered, presented and lost): the
    // next frame is painted whole.
    void Forget() { shown_.reset(); }

    // Share of the view's area above which a frame is painted whole.
    static constexpr double kMostRepaintedShare = 0.6;
    // How far into a frame a new scene's texts and pictures may be made, leaving the rest of
    // 8 ms to painting.
    static constexpr double kPreparedWithinSeconds = 0.005;
    // A tenth of a second at 60 Hz: the longest the last frame stands in for a new one.
    static constexpr int kMostHeldFrames = 6;

private:
    void TakeInWhole(const widgets::DrawList& list,
                     const std::vector<std::optional<SDL_Rect>>& bounds, DamagedArea& damaged);
    void PaintWhole(const widgets::DrawList& list, const ViewMapping& view);

    Painter& painter_;
    Target target_;
    // What the target shows, with the target bounds of each of its commands.
    std::optional<widgets::DrawList> shown_;
    std::vector<std::optional<SDL_Rect>> shownBounds_;
    ViewMapping shownView_;
    int heldFrames_ = 0;
};

}  // namespace cny::sdl
