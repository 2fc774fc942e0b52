#pragma once
// Sharing in the browser: the page's share sheet where the browser offers one (phones), else its
// clipboard.
#include "platform/text_sharing.h"

namespace cny::web {

class BrowserSharing final : public TextSharing {
public:
    Outcome Share(const std::string& text) override;
};

}  // namespace cny::web
