#include "platform/log_file.h"

#include <chrono>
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
    std::error_code ignored;
    std::filesystem::remove(RunFile(folder, options.name, options.keptRuns - 1), ignored);
    for (int runsAgo = options.keptRuns - 2; runsAgo >= 0; --runsAgo) {
        std::filesystem::rename(RunFile(folder, options.name, runsAgo),
                                RunFile(folder, options.name, runsAgo + 1), ignored);
    }
}

std::string TimeOfDay() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto milliseconds =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() %
        1000;
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d.%03d", local.tm_hour, local.tm_min,
                  local.tm_sec, static_cast<int>(milliseconds));
    return text;
}

}  // namespace

struct LogFile::State {
    std::mutex mutex;
    std::ofstream stream;
    std::size_t written = 0;
    std::size_t maximumBytes = 0;
    bool full = false;

    void Write(const LogEntry& entry) {
        std::lock_guard lock(mutex);
        if (full) {
            return;
        }
        std::string line = TimeOfDay() + " [" + LevelName(entry.level) + "] " + entry.text + "\n";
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
    const std::filesystem::path path = RunFile(folder, options.name, 0);
    state->stream.open(path, std::ios::out | std::ios::trunc);
    if (!state->stream) {
        Log::Warning("Cannot write the log file {0}", path.string());
        return nullptr;
    }
    return std::unique_ptr<LogFile>(new LogFile(path, std::move(state)));
}

LogFile::LogFile(std::filesystem::path path, std::shared_ptr<State> state)
    : path_(std::move(path)),
      state_(std::move(state)),
      sinkId_(Log::AddSink([state = state_](const LogEntry& entry) { state->Write(entry); })) {}

LogFile::~LogFile() {
    Log::RemoveSink(sinkId_);
}

}  // namespace cny
