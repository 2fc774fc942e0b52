/*
 * Copies both texts into JavaScript strings held in Module.cnyStatus, which it creates on first
 * use; a repeated name overwrites its value.
 */
#include "platform/backend/web/page_status.h"

#include <emscripten/emscripten.h>

namespace cny::web {

void ShowOnPage(const std::string& name, const std::string& value) {
    EM_ASM(
        {
            Module['cnyStatus'] = Module['cnyStatus'] || {};
            Module['cnyStatus'][UTF8ToString($0)] = UTF8ToString($1);
        },
        name.c_str(), value.c_str());
}

}  // namespace cny::web
