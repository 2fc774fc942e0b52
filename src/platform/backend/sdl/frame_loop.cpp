#include "platform/backend/sdl/frame_loop.h"

#include "platform/log.h"

namespace cny::sdl {
namespace {

double SecondsAt(Uint64 counter) {
    return static_cast<double>(counter) / static_cast<double>(SDL_GetPerformanceFrequency());
}

// GPU renderers paint into a kept back buffer. A browser's canvas is no window: it starts from
// nothing whenever it is drawn on, and the page shows it whole, so a texture would only add a
// copy.
bool UsesBackBuffer(const Painter& painter, SDL_Renderer* renderer) {
#if defined(__EMSCRIPTEN__)
    static_cast<void>(painter);
    static_cast<void>(renderer);
    return false;
#else
    return !painter.Software() && KeptBackBuffer::Supported(renderer);
#endif
}

}  // namespace

FrameLoop::FrameLoop(Engine& engine, GameWindow& window, Painter& painter, SceneDrawer drawer,
                     HiddenWindow hidden)
    : engine_(engine),
      window_(window),
      painter_(painter, painter.Software() || UsesBackBuffer(painter, window.Renderer())
                            ? FramePainter::Target::KeepsPixels
                            : FramePainter::Target::LosesPixels),
      drawer_(std::move(drawer)),
      lifecycle_(hidden) {
    if (UsesBackBuffer(painter, window.Renderer())) {
        backBuffer_.emplace(window.Renderer());
    }
    UpdateView();
}

void FrameLoop::HandleEvent(const SDL_Event& event) {
    if (event.type == SDL_QUIT || window_.DestroyedBy(event)) {
        closed_ = true;
        return;
    }
    if (event.type == SDL_WINDOWEVENT) {
        // Shown again, resized, uncovered: what the window shows may no longer be the last frame.
        repaint_ = true;
    }
    if (event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET) {
        if (backBuffer_) {
            backBuffer_->Lose();
        }
        repaint_ = true;
    }
    if (lifecycle_.Handle(event)) {
        repaint_ = true;
        if (lifecycle_.Paused()) {
            // The system may end an app in the background without a word.
            engine_.saves().Flush();
        } else {
            // Time in the background is not game time: the first frame back is an ordinary one.
            lastFrame_ = 0;
        }
    }
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        UpdateView();
    }
    if (const auto focused = lifecycle_.FocusChange(event)) {
        engine_.NotifyApplicationFocus(*focused);
    }
    if (IsFullscreenToggle(event)) {
        window_.ToggleFullscreen();
    }
    gamepads_.Handle(event);
    translator_.Translate(event, engine_.input());
}

void FrameLoop::UpdateView() {
    translator_.SetView(window_.View());
    engine_.input().SetScreenSize(translator_.View().viewSize);
}

bool FrameLoop::RunFrame(Pacing pacing) {
    SDL_Event event;
    // In the background nothing is drawn; block until the system says something (a caller that
    // paces the frames, the browser, must never be blocked: it calls again when it is back).
    if (lifecycle_.Paused() && pacing == Pacing::SleepOutRefresh && !closed_ &&
        SDL_WaitEventTimeout(&event, 500)) {
        HandleEvent(event);
    }
    // Everything queued, taken without SDL_PollEvent: the wait after a frame that was not
    // presented leaves SDL's end-of-poll marker in the queue, and polling would stop at it and
    // leave the event that ended the wait for the frame after.
    SDL_PumpEvents();
    while (!closed_ && SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
        HandleEvent(event);
    }
    if (closed_ || engine_.QuitRequested()) {
        engine_.saves().Flush();
        return false;
    }
    if (lifecycle_.Paused()) {
        return true;
    }
    const Uint64 frameStart = SDL_GetPerformanceCounter();
    UpdateView();
    engine_.Step(SecondsSinceLastFrame());
    OpenRequestedUrls();

    list_.Clear();
    drawer_(engine_, list_);
    ++framesRun_;
    // A frame that would look like the one on screen is neither painted nor presented. A browser
    // canvas that is not drawn on in a frame goes on showing what it showed; one that is drawn on
    // starts from nothing, so there a changed frame is painted whole (UsesBackBuffer).
    if (repaint_) {
        painter_.Forget();
        repaint_ = false;
    }
    const bool buffered = backBuffer_.has_value();
    if (buffered && !backBuffer_->Bind(glm::ivec2(translator_.View().drawableSize))) {
        painter_.Forget();
    }
    // A new scene's first frames are made over a few; the browser's caller presents every
    // frame it asks for, so there each is painted in full at once.
    const bool paint =
        pacing == Pacing::ByCaller
            ? painter_.Paint(list_, translator_.View())
            : painter_.PaintWhenReady(list_, translator_.View(),
                                      SecondsAt(frameStart) + FramePainter::kPreparedWithinSeconds,
                                      [] { return SecondsAt(SDL_GetPerformanceCounter()); }) ==
                  FramePainter::Outcome::Painted;
    if (buffered) {
        backBuffer_->Unbind();
    }
    if (paint) {
        if (buffered) {
            backBuffer_->Show();
        }
        SDL_RenderPresent(window_.Renderer());
        ++framesDrawn_;
    }
    if (pacing == Pacing::SleepOutRefresh) {
        Pace(frameStart, paint);
    }
    return !engine_.QuitRequested();
}

void FrameLoop::Run(std::int64_t maximumFrames) {
    while (RunFrame()) {
        if (maximumFrames > 0 && framesRun_ >= maximumFrames) {
            break;
        }
    }
}

double FrameLoop::SecondsSinceLastFrame() {
    const Uint64 now = SDL_GetPerformanceCounter();
    const double seconds = lastFrame_ == 0 ? 1.0 / window_.RefreshRate()
                                           : static_cast<double>(now - lastFrame_) /
                                                 static_cast<double>(SDL_GetPerformanceFrequency());
    lastFrame_ = now;
    return seconds;
}

// With working vsync presenting already waited for the display and nothing is left to sleep;
// without it (software rendering, virtual displays that claim vsync but do not wait) the loop
// sleeps out the rest of the refresh interval instead of spinning. After a frame that was not
// presented it sleeps until then or until the player does something, whichever comes first
// (the event stays queued for the next frame).
void FrameLoop::Pace(Uint64 frameStart, bool presented) const {
    const double interval = 1.0 / window_.RefreshRate();
    const double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) /
                         static_cast<double>(SDL_GetPerformanceFrequency());
    if (spent >= interval) {
        return;
    }
    const auto rest = static_cast<Uint32>((interval - spent) * 1000.0);
    if (presented) {
        SDL_Delay(rest);
    } else {
        SDL_WaitEventTimeout(nullptr, static_cast<int>(rest));
    }
}

void FrameLoop::OpenRequestedUrls() {
    const auto& urls = engine_.OpenedUrls();
    for (; urlsOpened_ < urls.size(); ++urlsOpened_) {
        if (SDL_OpenURL(urls[urlsOpened_].c_str()) != 0) {
            Log::Warning("Cannot open {0}: {1}", urls[urlsOpened_], SDL_GetError());
        }
    }
}

}  // namespace cny::sdl
