#include "platform/backend/web/browser_sharing.h"

#include <emscripten.h>

namespace cny::web {
namespace {

// 1 when the share sheet was asked for, 2 when the clipboard was written to, 0 when neither can
// be. Both answer later (and may be refused by the player); the game does not wait for them.
EM_JS(int, ShareFromPage, (const char* text), {
    var value = UTF8ToString(text);
    if (navigator.share) {
        navigator.share({text : value}).catch(function(){});
        return 1;
    }
    if (navigator.clipboard && navigator.clipboard.writeText) {
        navigator.clipboard.writeText(value).catch(function(){});
        return 2;
    }
    return 0;
});

}  // namespace

TextSharing::Outcome BrowserSharing::Share(const std::string& text) {
    switch (ShareFromPage(text.c_str())) {
        case 1:
            return Outcome::Shared;
        case 2:
            return Outcome::Copied;
        default:
            return Outcome::Failed;
    }
}

}  // namespace cny::web
