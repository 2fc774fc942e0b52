/*
 * Routes the log to the tool's error stream, draws the progress line and refuses paths inside the
 * installed game's data. LogToConsole works by lifetime, swapping the log's console output for a
 * sink and back, while ProgressLine keeps the last text so that Finish can still print it where
 * there is no terminal.
 */
#include "boardgen/console.h"

#include <algorithm>
#include <ostream>

#include "platform/log.h"

namespace boardgen {

// The sink keeps a reference to `err`, so the stream must outlive this object.
LogToConsole::LogToConsole(std::ostream& err) {
    cny::Log::SetConsoleEnabled(false);
    // The log calls its sinks one at a time, so lines from worker threads never interleave.
    sinkId_ = cny::Log::AddSink([&err](const cny::LogEntry& entry) {
        const char* level = entry.level == cny::LogLevel::Error     ? "error: "
                            : entry.level == cny::LogLevel::Warning ? "warning: "
                                                                    : "";
        err << "boardgen: " << level << entry.text << '\n';
    });
}

LogToConsole::~LogToConsole() {
    cny::Log::RemoveSink(sinkId_);
    cny::Log::SetConsoleEnabled(true);
}

void ProgressLine::Show(const std::string& text, double elapsedSeconds) {
    // Kept even when nothing is drawn, since Finish prints it when there is no terminal.
    last_ = text;
    // The first text is drawn at once. After a draw at 1.0 s, a text at 1.1 s is skipped and one
    // at 1.25 s is drawn.
    if (terminal_ && (!shown_ || elapsedSeconds - drawnAt_ >= kRedrawSeconds)) {
        // Return to the line start and clear it, so a shorter text leaves nothing behind.
        *terminal_ << "\r\x1b[K" << text << std::flush;
        shown_ = true;
        drawnAt_ = elapsedSeconds;
    }
}

// Safe to repeat, as the destructor does after an explicit call: shown_ and last_ are reset, so a
// second call writes nothing.
void ProgressLine::Finish() {
    if (terminal_ && shown_) {
        *terminal_ << "\r\x1b[K" << std::flush;
        shown_ = false;
    } else if (!terminal_ && plain_ && !last_.empty()) {
        *plain_ << last_ << '\n';
    }
    last_.clear();
}

std::optional<std::string> RefuseInstalledData(const Console& console,
                                               const std::filesystem::path& path) {
    if (!console.installedData) {
        return std::nullopt;
    }
    std::error_code error;
    const std::filesystem::path data =
        std::filesystem::weakly_canonical(*console.installedData, error);
    // weakly_canonical also accepts a path whose last parts do not exist yet, as with an output
    // folder still to be created.
    const std::filesystem::path target =
        std::filesystem::weakly_canonical(std::filesystem::absolute(path, error), error);
    // Compares whole path components, so data in "/a/game" covers "/a/game/x" and "/a/game" itself
    // but not "/a/game2".
    const auto [dataEnd, targetAt] =
        std::mismatch(data.begin(), data.end(), target.begin(), target.end());
    if (error || dataEnd != data.end()) {
        return std::nullopt;
    }
    return cny::Log::Format(
        "{0} is in the installed game's data ({1}), which its package owns; write elsewhere "
        "(--out DIR) and install the boards with the package",
        path.string(), data.string());
}

}  // namespace boardgen
