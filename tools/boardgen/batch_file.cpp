/*
 * Turns a batch file into a list of boards. ReadBatch loads the text and passes it to ParseBatch,
 * which splits it into lines, checks them in order and collects the boards. The first bad line
 * ends the parse, so a caller gets the whole list or an error, never part of a list.
 */
#include "boardgen/batch_file.h"

#include <set>

#include "boardgen/input_file.h"
#include "boardgen/text_checks.h"
#include "platform/log.h"

namespace boardgen {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsBlank(std::string_view line) {
    return line.find_first_not_of(" \t") == std::string_view::npos;
}

}  // namespace

cny::Result<std::vector<BatchBoard>> ParseBatch(std::string_view text, std::string_view source) {
    using Result = cny::Result<std::vector<BatchBoard>>;
    // Left in place, the mark would become part of the first board's id.
    if (text.starts_with(kByteOrderMark)) {
        text.remove_prefix(kByteOrderMark.size());
    }
    std::vector<BatchBoard> boards;
    std::set<std::string, std::less<>> ids;
    std::vector<std::string> lines = SplitText(text, '\n');
    // Counts from 1 and includes blank lines, so the number in an error matches the line in an
    // editor.
    for (std::size_t number = 1; number <= lines.size(); ++number) {
        std::string& line = lines[number - 1];
        // Must come before the blank check, which knows only spaces and tabs: an empty line ending
        // in CRLF would otherwise be taken for a faulty entry.
        if (line.ends_with('\r')) {
            line.pop_back();
        }
        if (IsBlank(line)) {
            continue;
        }
        const auto fail = [&](const std::string& what) {
            return Result::Fail(cny::Log::Format("{0}:{1}: {2}", source, number, what));
        };
        const std::vector<std::string> fields = SplitText(line, '\t');
        if (fields.size() != 2) {
            return fail("expected ID<TAB>W1,W2,...");
        }
        BatchBoard board{fields[0], SplitText(fields[1], ',')};
        if (Fault fault = CheckBoardId(board.id)) {
            return fail(*fault);
        }
        if (Fault fault = CheckLevelWords(board.id, board.words)) {
            return fail(*fault);
        }
        // insert() gives false when the id is already in the set, so the error names the second of
        // the two lines.
        if (!ids.insert(board.id).second) {
            return fail(cny::Log::Format("the id {0} is listed twice", board.id));
        }
        boards.push_back(std::move(board));
    }
    if (boards.empty()) {
        return Result::Fail(cny::Log::Format("{0} lists no boards", source));
    }
    return boards;
}

cny::Result<std::vector<BatchBoard>> ReadBatch(const std::filesystem::path& file) {
    const cny::Result<std::string> text = ReadInputFile(file, "the batch file");
    if (!text) {
        return cny::Result<std::vector<BatchBoard>>::Fail(text.error());
    }
    return ParseBatch(*text, file.string());
}

}  // namespace boardgen
