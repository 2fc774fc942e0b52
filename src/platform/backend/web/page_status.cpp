/*
 * Publishes named texts on Module: cnyStatus keeps the latest value under each name, and onStatus,
 * when the page has set it, hears every call, repeats included.
 */
#include "platform/backend/web/page_status.h"

#include <emscripten/emscripten.h>

namespace cny::web {

void ShowOnPage(const std::string& name, const std::string& value) {
    EM_ASM(
        {
            var name = UTF8ToString($0);
            var value = UTF8ToString($1);
            Module['cnyStatus'] = Module['cnyStatus'] || {};
            Module['cnyStatus'][name] = value;
            if (Module['onStatus'])
                Module['onStatus'](name, value);
        },
        name.c_str(), value.c_str());
}

}  // namespace cny::web
