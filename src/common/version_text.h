#pragma once
// What every program we ship prints for --version, as GNU programs do: its name and version, then
// the copyright and the licence it is under (the ones packaging/copyright states).
#include <string>
#include <string_view>

namespace cny {

// "cnyplay (CNY Play) 0.1.0", then the copyright and licence lines, each ending in a newline.
std::string VersionText(std::string_view program, std::string_view version);

}  // namespace cny
