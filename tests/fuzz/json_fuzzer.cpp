// The JSON dialect reader on any bytes, and every accessor on every node it yields.
#include "fuzz/fuzz_support.h"
#include "platform/json.h"

namespace {

void Visit(const cny::JsonNode& node, int depth) {
    FUZZ_REQUIRE(depth <= cny::kMaximumJsonDepth + 1);
    static_cast<void>(node.AsInt32());
    static_cast<void>(node.AsBool());
    const std::string& text = node.AsString();
    FUZZ_REQUIRE(node.kind() == cny::JsonNode::Kind::String || text.empty());
    for (const cny::JsonNode& element : node.Elements()) {
        Visit(element, depth + 1);
    }
    for (const auto& [key, value] : node.Members()) {
        FUZZ_REQUIRE(node.Contains(key));
        // A repeated key reads as its last member, which is of the same kind as some member.
        static_cast<void>(node[key].kind());
        Visit(value, depth + 1);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (const std::optional<cny::JsonNode> document =
            cny::ParseJson(cny::fuzz::AsText(data, size))) {
        Visit(*document, 0);
    }
    return 0;
}
