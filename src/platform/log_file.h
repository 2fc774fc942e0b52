#pragma once
// The log of the last few runs in the player's data folder, for a bug report: a first line that
// says which program wrote it, when and on what system, then every message of this run from the
// chosen level up, each with its date and time, goes to NAME.log; the runs before it are in
// NAME.1.log, NAME.2.log, ... (the oldest is dropped), and a run that logs without end stops at
// a size cap.
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/log.h"

namespace cny {

struct LogFileOptions {
    std::string name = "cnyplay";
    // This run's file and the ones of the runs before it.
    int keptRuns = 5;
    std::size_t maximumBytes = 1 << 20;
    // What the first line names as the writer, such as "CNY Play 0.1.0".
    std::string program = "cnyplay";
    // Messages below it stay out of the file (debug messages unless asked for).
    LogLevel least = LogLevel::Info;
};

class LogFile {
public:
    // Null, with a warning on the other sinks, when the folder cannot take the file.
    static std::unique_ptr<LogFile> Open(const std::filesystem::path& folder,
                                         const LogFileOptions& options = {});
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    struct State;
    LogFile(std::filesystem::path path, std::shared_ptr<State> state);

    std::filesystem::path path_;
    std::shared_ptr<State> state_;
    int sinkId_;
};

}  // namespace cny
