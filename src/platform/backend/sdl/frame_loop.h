#pragma once
// The windowed frame loop: SDL events to input, one engine step, one painted frame, presented at
// the display's refresh. A frame whose draw list equals the one on screen is not painted, and the
// loop then sleeps until input or the next frame is due, so a still screen costs little; a
// changed frame is painted only where it changed (GPU renderers paint into a kept back buffer
// for it). While a phone app is in the background it waits for events instead. It keeps the
// desktop's habits: F11 or Alt+Enter fill the screen, and the scene hears when the window loses
// the focus.
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <optional>

#include "platform/backend/sdl/app_lifecycle.h"
#include "platform/backend/sdl/frame_painter.h"
#include "platform/backend/sdl/game_window.h"
#include "platform/backend/sdl/gamepads.h"
#include "platform/backend/sdl/input_translator.h"
#include "platform/backend/sdl/kept_back_buffer.h"
#include "platform/backend/sdl/painter.h"
#include "platform/engine.h"
#include "platform/widgets/draw_list.h"

namespace cny::sdl {

// Fills a draw list with what the engine's scene shows (for the view size the engine's input
// reports).
using SceneDrawer = std::function<void(Engine& engine, widgets::DrawList& list)>;

class FrameLoop {
public:
    // A browser page passes HiddenWindow::IsBackground: hidden, it is out of the player's sight.
    FrameLoop(Engine& engine, GameWindow& window, Painter& painter, SceneDrawer drawer,
              HiddenWindow hidden = HiddenWindow::StaysForeground);

    // Who waits for the display between frames: the loop itself, or its caller when frames are
    // already timed (the browser calls once per display frame).
    enum class Pacing { SleepOutRefresh, ByCaller };

    // One pass of the loop; false once the window was closed or the game asked to quit.
    bool RunFrame(Pacing pacing = Pacing::SleepOutRefresh);
    // Until the window closes or the game quits, or after `maximumFrames` frames when positive.
    void Run(std::int64_t maximumFrames = 0);

    bool Paused() const { return lifecycle_.Paused(); }
    // Frames painted and presented; frames run counts every engine step.
    std::int64_t FramesDrawn() const { return framesDrawn_; }
    std::int64_t FramesRun() const { return framesRun_; }

private:
    void HandleEvent(const SDL_Event& event);
    void UpdateView();
    void OpenRequestedUrls();
    void Pace(Uint64 frameStart, bool presented) const;
    double SecondsSinceLastFrame();

    Engine& engine_;
    GameWindow& window_;
    FramePainter painter_;
    // GPU renderers paint into it, and so only where a frame changed; none in software or in a
    // browser.
    std::optional<KeptBackBuffer> backBuffer_;
    SceneDrawer drawer_;
    InputTranslator translator_;
    AppLifecycle lifecycle_;
    Gamepads gamepads_;
    widgets::DrawList list_;
    // Set when the window may no longer show the last frame painted.
    bool repaint_ = true;
    Uint64 lastFrame_ = 0;
    bool closed_ = false;
    std::size_t urlsOpened_ = 0;
    std::int64_t framesDrawn_ = 0;
    std::int64_t framesRun_ = 0;
};

}  // namespace cny::sdl
