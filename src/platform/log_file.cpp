/*
 * Keeps a log file for each run by adding a sink to Log. LogFile::Open shifts the earlier files
 * back, starts a new one and writes its heading, and only then builds the LogFile, whose
 * constructor registers the sink; so no message can come before the heading. From then on
 * State::Write adds a line per message until the size cap is reached, and the destructor takes the
 * sink out again.
 */
#include "platform/log_file.h"

#include <sys/utsname.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <mutex>

#include "platform/files.h"
#include "platform/log.h"

namespace cny {
namespace {

std::filesystem::path RunFile(const std::filesystem::path& folder, const std::string& name,
                              int runsAgo) {
    return folder / (runsAgo == 0 ? name + ".log" : name + "." + std::to_string(runsAgo) + ".log");
}

// Shifts every kept file one run back, dropping the oldest.
void RotateRuns(const std::filesystem::path& folder, const LogFileOptions& options) {
    // Errors are dropped because a missing file is normal here: the first runs have few or no
    // older logs.
    std::error_code ignored;
    std::filesystem::remove(RunFile(folder, options.name, options.keptRuns - 1), ignored);
    // Goes from the oldest to the newest so that each new name is already free. With keptRuns 5,
    // file 4 is removed, then 3 becomes 4, 2 becomes 3, 1 becomes 2 and NAME.log becomes 1. With
    // keptRuns 1 the loop does not run.
    for (int runsAgo = options.keptRuns - 2; runsAgo >= 0; --runsAgo) {
        std::filesystem::rename(RunFile(folder, options.name, runsAgo),
                                RunFile(folder, options.name, runsAgo + 1), ignored);
    }
}

// "2027-01-03 17:58:02", local time, for `zone` also " +0100".
std::string LocalTime(std::chrono::system_clock::time_point when, bool zone) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm local{};
    localtime_r(&seconds, &local);
    // The longer form takes 25 characters and the terminating zero.
    char text[40];
    std::strftime(text, sizeof text, zone ? "%Y-%m-%d %H:%M:%S %z" : "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

// "2027-01-03 17:58:02.153": a message's time, to the millisecond.
std::string Timestamp() {
    // One clock reading serves both the seconds and the fraction; two readings could fall on
    // either side of a full second.
    const auto now = std::chrono::system_clock::now();
    const auto milliseconds =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() %
        1000;
    char fraction[8];
    std::snprintf(fraction, sizeof fraction, ".%03d", static_cast<int>(milliseconds));
    return LocalTime(now, false) + fraction;
}

// "Linux 6.1.0-18-amd64 x86_64".
std::string SystemDescription() {
    utsname system{};
    if (uname(&system) != 0) {
        return "a system that does not say its name";
    }
    return std::string(system.sysname) + " " + system.release + " " + system.machine;
}

}  // namespace

struct LogFile::State {
    std::mutex mutex;
    std::ofstream stream;
    std::size_t written = 0;
    std::size_t maximumBytes = 0;
    LogLevel least = LogLevel::Info;
    bool full = false;

    void Write(const LogEntry& entry) {
        // Read without the lock, as the level is set before the sink is registered and not changed
        // afterwards.
        if (entry.level < least) {
            return;
        }
        std::lock_guard lock(mutex);
        if (full) {
            return;
        }
        std::string line = Timestamp() + " [" + LevelName(entry.level) + "] " + entry.text + "\n";
        // A line that ends exactly at the cap is still written; the first one to pass it is
        // replaced by the notice, so the file can exceed the cap by part of the notice. After that
        // even a short message is dropped.
        if (written + line.size() > maximumBytes) {
            line = "(the log of this run stops here: it reached its size limit)\n";
            full = true;
        }
        written += line.size();
        // Flushed line by line: the lines before a crash are the ones a bug report needs.
        stream << line << std::flush;
    }
};

std::unique_ptr<LogFile> LogFile::Open(const std::filesystem::path& folder,
                                       const LogFileOptions& options) {
    // Without a folder of the player's the log is kept nowhere: a name on its own would put it
    // in whatever folder the game was started from.
    if (folder.empty()) {
        Log::Warning("There is no data folder; this run keeps no log file.");
        return nullptr;
    }
    CreatePlayerFolders(folder);
    RotateRuns(folder, options);
    auto state = std::make_shared<State>();
    state->maximumBytes = options.maximumBytes;
    state->least = options.least;
    const std::filesystem::path path = RunFile(folder, options.name, 0);
    // Truncating matters when the rename above failed and the last run's file still has this name.
    state->stream.open(path, std::ios::out | std::ios::trunc);
    if (!state->stream) {
        Log::Warning("Cannot write the log file {0}", path.string());
        return nullptr;
    }
    const std::string heading = options.program + ": log of " +
                                LocalTime(std::chrono::system_clock::now(), true) + " on " +
                                SystemDescription() + "\n";
    state->stream << heading << std::flush;
    // The heading counts towards the cap as well.
    state->written = heading.size();
    return std::unique_ptr<LogFile>(new LogFile(path, std::move(state)));
}

// The sink copies the member state_, since the parameter has been moved from by then; state_ must
// therefore stay declared before sinkId_.
LogFile::LogFile(std::filesystem::path path, std::shared_ptr<State> state)
    : path_(std::move(path)),
      state_(std::move(state)),
      sinkId_(Log::AddSink([state = state_](const LogEntry& entry) { state->Write(entry); })) {}

LogFile::~LogFile() {
    Log::RemoveSink(sinkId_);
}

}  // namespace cny
