#pragma once
// What the game tells its page, for scripts on the page and the browser tests: short texts under
// names, readable as Module.cnyStatus[name].
#include <string>

namespace cny::web {

void ShowOnPage(const std::string& name, const std::string& value);

}  // namespace cny::web
