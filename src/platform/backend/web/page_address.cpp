#include "platform/backend/web/page_address.h"

#include <emscripten/emscripten.h>

#include <cstdlib>
#include <memory>

namespace cny::web {
namespace {

// A copy of the value made with malloc, to be freed by the caller; null when it is absent.
// clang-format off
EM_JS(char*, QueryParameterCopy, (const char* name), {
    var value = new URLSearchParams(location.search).get(UTF8ToString(name));
    return value === null ? 0 : stringToNewUTF8(value);
});
// clang-format on

}  // namespace

std::string PageQueryParameter(const std::string& name) {
    const std::unique_ptr<char, decltype(&std::free)> value(QueryParameterCopy(name.c_str()),
                                                            &std::free);
    return value ? std::string(value.get()) : std::string();
}

}  // namespace cny::web
