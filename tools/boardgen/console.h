#pragma once
// Where a command writes: results to `out`, error lines to `err`, and, on a terminal only, a
// progress line. While a command runs, the developer log is routed to `err` as
// "boardgen: error: ..." lines, so the library's own messages and the tool's read alike.
#include <filesystem>
#include <iosfwd>
#include <optional>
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
    // The data of the installed game, which boardgen reads but never writes (the package owns
    // it); none in a build tree.
    std::optional<std::filesystem::path> installedData;
};

// A line that refuses `path` when it lies in the installed game's data; none when it may be
// written.
std::optional<std::string> RefuseInstalledData(const Console& console,
                                               const std::filesystem::path& path);

class LogToConsole {
public:
    explicit LogToConsole(std::ostream& err);
    ~LogToConsole();
    LogToConsole(const LogToConsole&) = delete;
    LogToConsole& operator=(const LogToConsole&) = delete;

private:
    int sinkId_;
};

// Keeps one progress line on a terminal, rewritten at most four times a second of the run's
// time (a thousand quick boards do not cost a thousand redraws); Finish clears it. Where the
// output is no terminal, Finish instead writes the last state once as a plain line to `plain`
// (none: nothing, as with --quiet).
class ProgressLine {
public:
    static constexpr double kRedrawSeconds = 0.25;

    ProgressLine(std::ostream* terminal, std::ostream* plain)
        : terminal_(terminal), plain_(plain) {}
    ~ProgressLine() { Finish(); }
    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;

    // `elapsedSeconds`: the run's time when `text` was made.
    void Show(const std::string& text, double elapsedSeconds);
    void Finish();

private:
    std::ostream* terminal_;
    std::ostream* plain_;
    std::string last_;
    bool shown_ = false;
    double drawnAt_ = 0.0;
};

}  // namespace boardgen
