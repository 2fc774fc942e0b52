// The preference-file reader on any bytes: every entry of a readable file is kept, as a float or
// as it was, and what is written reads back as the same entries.
#include <nlohmann/json.hpp>

#include "fuzz/fuzz_support.h"
#include "platform/prefs.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = cny::fuzz::AsText(data, size);
    const std::optional<cny::PrefsEntries> entries = cny::ParsePrefs(text);
    if (!entries) {
        return 0;
    }
    const nlohmann::json document = nlohmann::json::parse(text);
    for (const auto& [key, value] : document.items()) {
        FUZZ_REQUIRE(entries->values.contains(key) != entries->others.contains(key));
    }
    const std::optional<cny::PrefsEntries> again = cny::ParsePrefs(cny::FormatPrefs(*entries));
    FUZZ_REQUIRE(again.has_value());
    FUZZ_REQUIRE(again->values == entries->values);
    FUZZ_REQUIRE(again->others == entries->others);
    return 0;
}
