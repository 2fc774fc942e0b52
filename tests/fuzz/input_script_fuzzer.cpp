// The input-script reader on any bytes: it either names the line that is wrong or yields events
// in time order at finite times and positions.
#include <cmath>

#include "fuzz/fuzz_support.h"
#include "platform/backend/headless/input_script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto parsed = cny::headless::InputScript::Parse(cny::fuzz::AsText(data, size));
    if (const auto* error = std::get_if<cny::headless::ScriptError>(&parsed)) {
        FUZZ_REQUIRE(error->message.starts_with("line "));
        return 0;
    }
    const auto& events = std::get<cny::headless::InputScript>(parsed).Events();
    for (std::size_t i = 0; i < events.size(); ++i) {
        FUZZ_REQUIRE(std::isfinite(events[i].seconds) && events[i].seconds >= 0);
        FUZZ_REQUIRE(std::isfinite(events[i].position.x) && std::isfinite(events[i].position.y));
        FUZZ_REQUIRE(i == 0 || events[i - 1].seconds <= events[i].seconds);
    }
    return 0;
}
