/*
 * Puts the text on SDL's clipboard and reports it as copied, or logs SDL's error and reports
 * failure.
 */
#include "platform/backend/sdl/clipboard_sharing.h"

#include <SDL.h>

#include "platform/log.h"

namespace cny::sdl {

TextSharing::Outcome ClipboardSharing::Share(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) {
        Log::Warning("The clipboard did not take the text: {0}", SDL_GetError());
        return Outcome::Failed;
    }
    return Outcome::Copied;
}

}  // namespace cny::sdl
