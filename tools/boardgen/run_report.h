#pragma once
// What a generating run tells the designer: a summary table on stdout, the same as JSON for
// --stats (with each board's seed, so a board can be pinned to it), and a progress line that
// long runs keep up to date on a terminal.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "boardgen/generation.h"

namespace boardgen {

struct ReportEntry {
    std::string id;
    std::int32_t size = 0;
    std::vector<std::string> words;
    double milliseconds = 0;
    std::int32_t restarts = 0;
    std::int32_t seed = 0;
    bool succeeded = false;
    std::string file;  // where the board was written; empty when it was not
    // Catalogue runs only.
    std::optional<std::string> category;
    std::optional<std::int32_t> level;  // index within the category, from 0
    bool pinnedSeed = false;
};

struct RunReport {
    std::string command;
    std::size_t jobs = 1;
    std::optional<std::int64_t> restartMilliseconds;  // none: attempts never restart
    double wallMilliseconds = 0;
    std::vector<ReportEntry> entries;
};

ReportEntry ToReportEntry(const GenerationOutcome& outcome);

// Columns id, size, words, ms, restarts, seed, result; then one line of totals.
std::string FormatSummaryTable(const RunReport& report);
std::string FormatStatsJson(const RunReport& report);
// "12/60 boards  1.3 s  4 restarts", without a line break.
std::string FormatProgressLine(const GenerationProgress& progress);

}  // namespace boardgen
