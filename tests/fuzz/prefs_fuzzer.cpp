// The preference-file reader on any bytes: every entry it reads is kept, as a float or as it was,
// what is written reads back whole as the same entries, and a file the standard JSON reader
// takes whole loses none of its keys.
#include <nlohmann/json.hpp>

#include <cmath>

#include "fuzz/fuzz_support.h"
#include "platform/prefs.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = cny::fuzz::AsText(data, size);
    const cny::PrefsReading reading = cny::ReadPrefs(text);
    for (const auto& [key, value] : reading.entries.values) {
        FUZZ_REQUIRE(std::isfinite(value));
    }
    if (!reading.damaged) {
        const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
        if (document.is_object()) {
            for (const auto& [key, value] : document.items()) {
                FUZZ_REQUIRE(reading.entries.values.contains(key) ||
                             reading.entries.others.contains(key));
            }
        }
    }
    const cny::PrefsReading again = cny::ReadPrefs(cny::FormatPrefs(reading.entries));
    FUZZ_REQUIRE(!again.damaged);
    FUZZ_REQUIRE(again.entries.values == reading.entries.values);
    FUZZ_REQUIRE(again.entries.others == reading.entries.others);
    return 0;
}
