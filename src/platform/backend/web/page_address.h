#pragma once
// What the page's own address asks of the game: the parameters of its query
// (cnyplay.html?name=value).
#include <string>

namespace cny::web {

// The value of the query parameter, decoded; empty when the address does not have it.
std::string PageQueryParameter(const std::string& name);

}  // namespace cny::web
