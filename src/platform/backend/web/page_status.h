#pragma once
// What the game tells its page, for scripts on the page and the browser tests: short texts under
// names, readable as Module.cnyStatus[name]; the page hears each as it comes when it has
// Module.onStatus(name, value).
#include <string>

namespace cny::web {

void ShowOnPage(const std::string& name, const std::string& value);

}  // namespace cny::web
