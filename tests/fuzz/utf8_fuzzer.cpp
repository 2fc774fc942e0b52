// The UTF-8 decoder on any bytes: the lenient walk covers every byte once, what it reads as a
// character encodes back to the same bytes, and the strict conversions agree with it.
#include "boards/board_text.h"
#include "fuzz/fuzz_support.h"
#include "platform/utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = cny::fuzz::AsText(data, size);
    std::string covered;
    bool wellFormed = true;
    cny::utf8::ForEachCodePoint(text, [&](const cny::utf8::CodePoint& point) {
        FUZZ_REQUIRE(point.bytes.data() == text.data() + covered.size());
        covered += point.bytes;
        std::string encoded;
        cny::utf8::Append(encoded, point.value);
        if (encoded == point.bytes) {
            return;
        }
        // Only a byte that starts no character may read as anything but itself.
        FUZZ_REQUIRE(point.value == cny::utf8::kReplacementCharacter);
        FUZZ_REQUIRE(point.bytes.size() == 1);
        wellFormed = false;
    });
    FUZZ_REQUIRE(covered == text);

    const std::optional<std::u16string> units = BoardText::ToUtf16(text);
    FUZZ_REQUIRE(units.has_value() == wellFormed);
    if (units) {
        FUZZ_REQUIRE(BoardText::ToUtf8(*units) == std::optional<std::string>(std::string(text)));
    }
    return 0;
}
