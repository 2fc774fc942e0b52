#include "boardgen/console.h"

#include <ostream>

#include "platform/log.h"

namespace boardgen {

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

void ProgressLine::Show(const std::string& text) {
    if (terminal_) {
        // Return to the line start and clear it, so a shorter text leaves nothing behind.
        *terminal_ << "\r\x1b[K" << text << std::flush;
        shown_ = true;
    }
}

void ProgressLine::Finish() {
    if (terminal_ && shown_) {
        *terminal_ << "\r\x1b[K" << std::flush;
        shown_ = false;
    }
}

}  // namespace boardgen
