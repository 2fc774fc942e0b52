/*
 * Turns generation outcomes into text in three forms: an aligned table, a JSON document and a
 * one-line progress message. ToReportEntry copies what the generator knows, and the caller adds
 * the rest before formatting. The formatters just return strings and write nothing themselves. The
 * table measures its columns over all rows first, then pads them in a second pass.
 */
#include "boardgen/run_report.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>

#include "boardgen/text_checks.h"

namespace boardgen {
namespace {

// ToRow, the header row and the padding loop all depend on this count and on the same column
// order.
constexpr std::size_t kColumns = 7;
using Row = std::array<std::string, kColumns>;

// Pads by display columns rather than bytes, since ids may hold wide characters. The min keeps the
// unsigned subtraction from wrapping: text wider than `width` gets no padding.
std::string PadRight(const std::string& text, std::size_t width) {
    return text + std::string(width - std::min(width, DisplayWidth(text)), ' ');
}

std::string PadLeft(const std::string& text, std::size_t width) {
    return std::string(width - std::min(width, DisplayWidth(text)), ' ') + text;
}

Row ToRow(const ReportEntry& entry) {
    return {entry.id,
            fmt::format("{0}x{0}", entry.size),
            fmt::format("{}", entry.words.size()),
            fmt::format("{:.2f}", entry.milliseconds),
            fmt::format("{}", entry.restarts),
            fmt::format("{}", entry.seed),
            entry.succeeded ? "ok" : "FAILED"};
}

}  // namespace

// Leaves `file`, `category`, `level` and `pinnedSeed` at their defaults, because an outcome does
// not hold them.
ReportEntry ToReportEntry(const GenerationOutcome& outcome) {
    ReportEntry entry;
    entry.id = outcome.id;
    entry.size = outcome.board.size;
    entry.words = outcome.board.words;
    entry.milliseconds = outcome.milliseconds;
    entry.restarts = outcome.restarts;
    entry.seed = outcome.seed;
    entry.succeeded = outcome.succeeded;
    return entry;
}

std::string FormatSummaryTable(const RunReport& report) {
    // The headings are an ordinary row, so they count towards the column widths: a seed column of
    // short numbers is still at least four wide.
    std::vector<Row> rows{{"id", "size", "words", "ms", "restarts", "seed", "result"}};
    for (const ReportEntry& entry : report.entries) {
        rows.push_back(ToRow(entry));
    }
    std::array<std::size_t, kColumns> widths{};
    for (const Row& row : rows) {
        for (std::size_t c = 0; c < kColumns; ++c) {
            widths[c] = std::max(widths[c], DisplayWidth(row[c]));
        }
    }
    std::string table;
    for (const Row& row : rows) {
        // The id is aligned left and the middle columns right. The last column is added without
        // padding, so lines have no trailing spaces.
        std::string line = PadRight(row[0], widths[0]);
        for (std::size_t c = 1; c < kColumns - 1; ++c) {
            line += "  " + PadLeft(row[c], widths[c]);
        }
        line += "  " + row[kColumns - 1];
        table += line + "\n";
    }
    const auto failed = std::count_if(report.entries.begin(), report.entries.end(),
                                      [](const ReportEntry& entry) { return !entry.succeeded; });
    // Summed in 64 bits, as the counts of the single boards are 32-bit.
    std::int64_t restarts = 0;
    for (const ReportEntry& entry : report.entries) {
        restarts += entry.restarts;
    }
    // The time is the run's wall time, not the sum of the ms column, which can be larger when
    // boards run in parallel.
    table += fmt::format("{} {}, {} failed, {} restarts, {:.1f} ms in all\n", report.entries.size(),
                         report.entries.size() == 1 ? "board" : "boards", failed, restarts,
                         report.wallMilliseconds);
    return table;
}

// Uses ordered_json so that keys appear in the order they are assigned here.
std::string FormatStatsJson(const RunReport& report) {
    nlohmann::ordered_json boards = nlohmann::ordered_json::array();
    for (const ReportEntry& entry : report.entries) {
        nlohmann::ordered_json board;
        board["id"] = entry.id;
        // Optional fields are left out rather than written as null, so plain runs carry no
        // catalogue keys.
        if (entry.category) {
            board["category"] = *entry.category;
        }
        if (entry.level) {
            board["level"] = *entry.level;
        }
        board["size"] = entry.size;
        board["words"] = entry.words;
        board["ms"] = entry.milliseconds;
        board["restarts"] = entry.restarts;
        board["seed"] = entry.seed;
        // Tied to the category because a pinned seed has meaning only in catalogue runs; elsewhere
        // a false would mislead.
        if (entry.category) {
            board["pinned_seed"] = entry.pinnedSeed;
        }
        board["result"] = entry.succeeded ? "ok" : "failed";
        if (!entry.file.empty()) {
            board["file"] = entry.file;
        }
        boards.push_back(std::move(board));
    }
    nlohmann::ordered_json document;
    document["command"] = report.command;
    document["jobs"] = report.jobs;
    // Unlike the optional board fields, this key is always present: null says that attempts never
    // restart.
    document["restart_ms"] = report.restartMilliseconds
                                 ? nlohmann::ordered_json(*report.restartMilliseconds)
                                 : nlohmann::ordered_json(nullptr);
    document["wall_ms"] = report.wallMilliseconds;
    document["boards"] = std::move(boards);
    return document.dump(2) + "\n";
}

std::string FormatProgressLine(const GenerationProgress& progress) {
    return fmt::format("{}/{} boards  {:.1f} s  {} restarts", progress.done, progress.total,
                       progress.elapsedSeconds, progress.restarts);
}

}  // namespace boardgen
