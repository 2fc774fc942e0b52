#pragma once
// Whole-file text reads and writes. A write of a player's file never leaves a half-written file:
// the text goes to a temporary file in the same folder, is flushed to disk, and is renamed over
// the old file, so a crash at any moment leaves either the old or the new content.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace cny {

std::optional<std::string> ReadTextFile(const std::filesystem::path& path);

// Logs an error and returns false when the file cannot be written; the old file is then intact.
bool WriteTextFileAtomic(const std::filesystem::path& path, std::string_view text);

// Removes the temporary files that atomic writes into `folder` left behind when the process died
// between writing and renaming (".NAME.tmp-HEX"); returns how many. Call it before anything
// writes there, or a write in progress would lose its file.
int RemoveStaleTemporaries(const std::filesystem::path& folder);

// The two steps of an atomic write, apart so a test can stop between them. A writer destroyed
// without Commit removes its temporary file.
class AtomicFileWriter {
public:
    explicit AtomicFileWriter(std::filesystem::path target);
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    // Writes and flushes the temporary file.
    bool Prepare(std::string_view text);
    // Renames the temporary file over the target.
    bool Commit();

private:
    std::filesystem::path target_;
    std::filesystem::path temporary_;
    bool prepared_ = false;
};

}  // namespace cny
