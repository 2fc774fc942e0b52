#pragma once
// Whole-file text reads and writes. A write of a player's file never leaves a half-written file:
// the text goes to a temporary file in the same folder, is flushed to disk, and is renamed over
// the old file, so a crash at any moment leaves either the old or the new content.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace cny {

std::optional<std::string> ReadTextFile(const std::filesystem::path& path);
// At most the first `maximumBytes` of the file.
std::optional<std::string> ReadTextFile(const std::filesystem::path& path,
                                        std::size_t maximumBytes);

// Creates `folder` and every folder missing above it, open to the player only (mode 0700, whatever
// the umask): the player's files are nobody else's to read or replace. Folders that exist are
// left as they are. An error when it cannot, or when something else stands there.
std::error_code CreatePlayerFolders(const std::filesystem::path& folder);

// Copies a file found damaged to FILE.bad beside it (replacing an older copy), so that what the
// game could not read is still there for the player; the copy's path, or the error.
std::filesystem::path DamagedCopyName(const std::filesystem::path& file);
std::error_code KeepDamagedCopy(const std::filesystem::path& file);

// Logs an error and returns false when the file cannot be written; the old file is then intact.
bool WriteTextFileAtomic(const std::filesystem::path& path, std::string_view text);

// When a rename into a folder is made durable: at once (a folder flush per file), or later by
// one SyncFolder after the last of many files (each file is still flushed before its rename, so
// a crash leaves every file old or new, never torn; only which of them is new may be lost).
enum class FolderSync { Now, Later };
// Flushes a folder's entries (renames into it) to disk.
void SyncFolder(const std::filesystem::path& folder);

// Removes the temporary files that atomic writes into `folder` left behind when the process died
// between writing and renaming (".NAME.tmp-HEX"); returns how many. Call it before anything
// writes there, or a write in progress would lose its file.
int RemoveStaleTemporaries(const std::filesystem::path& folder);

// The two steps of an atomic write, apart so a test can stop between them. A writer destroyed
// without Commit removes its temporary file. A target that is a symbolic link stays one: the
// file it leads to is the one replaced (a save linked into a synced folder keeps syncing).
class AtomicFileWriter {
public:
    // The name of the temporary to try for a target; each call may give another. Random unless a
    // test fixes it, so that it can plant a file or a link there first.
    using TemporaryNaming = std::function<std::filesystem::path(const std::filesystem::path&)>;

    explicit AtomicFileWriter(std::filesystem::path target);
    AtomicFileWriter(std::filesystem::path target, TemporaryNaming naming);
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    // Writes and flushes the temporary file.
    bool Prepare(std::string_view text);
    // Renames the temporary file over the target.
    bool Commit(FolderSync folderSync = FolderSync::Now);

private:
    std::filesystem::path target_;
    TemporaryNaming naming_;
    std::filesystem::path temporary_;
    bool prepared_ = false;
};

}  // namespace cny
