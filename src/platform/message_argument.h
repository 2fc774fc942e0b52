#pragma once
// The argument of a by-name message between components: empty, or one value of any type. Apart
// from the component base so that a scene object's header does not need the whole of it.
#include <any>

namespace cny {

using MessageArgument = std::any;

}  // namespace cny
