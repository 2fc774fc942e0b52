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
EM_JS(char*, BrowserLanguageCopy, (), {
    var language = navigator.language;
    return language ? stringToNewUTF8(language) : 0;
});
// clang-format on

std::string TakeCopy(char* copy) {
    const std::unique_ptr<char, decltype(&std::free)> value(copy, &std::free);
    return value ? std::string(value.get()) : std::string();
}

}  // namespace

std::string PageQueryParameter(const std::string& name) {
    return TakeCopy(QueryParameterCopy(name.c_str()));
}

std::string BrowserLanguage() {
    return TakeCopy(BrowserLanguageCopy());
}

}  // namespace cny::web
