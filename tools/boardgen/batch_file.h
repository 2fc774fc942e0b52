#pragma once
// A batch file lists boards to generate, one a line: ID<TAB>W1,W2,... Blank lines are skipped;
// every other line must name a sound id and a sound word list, and no id may come twice.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/result.h"

namespace boardgen {

struct BatchBoard {
    std::string id;
    std::vector<std::string> words;
};

// `source` names the file in error lines ("FILE:LINE: ...").
cny::Result<std::vector<BatchBoard>> ParseBatch(std::string_view text, std::string_view source);
cny::Result<std::vector<BatchBoard>> ReadBatch(const std::filesystem::path& file);

}  // namespace boardgen
