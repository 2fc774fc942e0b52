#pragma once
// The log of the last few runs in the player's data folder, for a bug report: every message of
// this run goes to NAME.log, the runs before it to NAME.1.log, NAME.2.log, ... (the oldest is
// dropped), and a run that logs without end stops at a size cap.
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace cny {

struct LogFileOptions {
    std::string name = "cnyplay";
    // This run's file and the ones of the runs before it.
    int keptRuns = 5;
    std::size_t maximumBytes = 1 << 20;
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
