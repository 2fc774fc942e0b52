#pragma once
// Sharing on the desktop: the text goes to the clipboard, for the player to paste.
#include "platform/text_sharing.h"

namespace cny::sdl {

class ClipboardSharing final : public TextSharing {
public:
    Outcome Share(const std::string& text) override;
};

}  // namespace cny::sdl
