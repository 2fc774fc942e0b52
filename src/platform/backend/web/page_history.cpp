/*
 * Leaves by calling Module's leavePage, which the page must define beforehand.
 */
#include "platform/backend/web/page_history.h"

#include <emscripten/emscripten.h>

namespace cny::web {

void PageHistory::Leave() {
    EM_ASM({ Module['leavePage'](); });
}

}  // namespace cny::web
