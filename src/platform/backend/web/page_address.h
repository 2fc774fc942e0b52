#pragma once
// What the page's own address asks of the game: the parameters of its query
// (cnyplay.html?name=value); and the language the browser prefers.
#include <string>

namespace cny::web {

// The value of the query parameter, decoded; empty when the address does not have it.
std::string PageQueryParameter(const std::string& name);
// The browser's preferred language as a tag ("zh-TW", "en-US"); empty when it names none.
std::string BrowserLanguage();

}  // namespace cny::web
