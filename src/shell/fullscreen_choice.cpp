/*
 * Each call looks the window service up afresh and no state is kept here, so the answer follows
 * the window however its mode was last changed.
 */
#include "shell/fullscreen_choice.h"

#include "platform/engine.h"
#include "platform/window_service.h"

bool FullscreenAvailable(const cny::Engine& engine) {
    return engine.services().Get<cny::WindowService>() != nullptr;
}

bool IsFullscreen(const cny::Engine& engine) {
    const auto* window = engine.services().Get<cny::WindowService>();
    return window != nullptr && window->Fullscreen();
}

void ChooseFullscreen(cny::Engine& engine, bool fullscreen) {
    if (auto* window = engine.services().Get<cny::WindowService>()) {
        window->SetFullscreen(fullscreen);
    }
}
