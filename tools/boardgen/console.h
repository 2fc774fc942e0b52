#pragma once
// Where a command writes: results to `out`, error lines to `err`, and, on a terminal only, a
// progress line. While a command runs, the developer log is routed to `err` as
// "boardgen: error: ..." lines, so the library's own messages and the tool's read alike.
#include <iosfwd>
#include <string>

namespace boardgen {

// Exit codes of every command.
enum ExitCode : int {
    kExitSuccess = 0,
    kExitFailure = 1,   // a board failed, a fault was found, or a file could not be written
    kExitBadInput = 2,  // the input itself is wrong; nothing was written
};

struct Console {
    std::ostream& out;
    std::ostream& err;
    std::ostream* progress = nullptr;  // a terminal, or none
    // --quiet: no progress and no summaries, only faults and errors.
    bool quiet = false;
};

class LogToConsole {
public:
    explicit LogToConsole(std::ostream& err);
    ~LogToConsole();
    LogToConsole(const LogToConsole&) = delete;
    LogToConsole& operator=(const LogToConsole&) = delete;

private:
    int sinkId_;
};

// Keeps one progress line on a terminal: each update rewrites it, Finish clears it.
class ProgressLine {
public:
    explicit ProgressLine(std::ostream* terminal) : terminal_(terminal) {}
    ~ProgressLine() { Finish(); }
    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;

    void Show(const std::string& text);
    void Finish();

private:
    std::ostream* terminal_;
    bool shown_ = false;
};

}  // namespace boardgen
