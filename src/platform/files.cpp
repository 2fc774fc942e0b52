/*
 * Reads whole files into strings and replaces files in two steps. AtomicFileWriter resolves the
 * target's links when built, Prepare fills and flushes a temporary beside the resolved target, and
 * Commit renames it into place; `prepared_` marks a temporary that the destructor still has to
 * delete. TemporaryNameFor and IsTemporaryName must agree on one name pattern, because the second
 * decides what RemoveStaleTemporaries deletes.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <limits>
#include <random>
#include <sstream>
#include <vector>

#include "platform/log.h"

namespace cny {
namespace {

// A write may take only part of the text: with 10 bytes left and 4 accepted, `data` moves on by 4
// and the loop goes round for the other 6.
bool WriteAll(int fd, std::string_view text) {
    const char* data = text.data();
    size_t left = text.size();
    while (left > 0) {
        ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            // Interrupted by a signal before anything was written, so the same bytes are tried
            // again.
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data += written;
        left -= static_cast<size_t>(written);
    }
    return true;
}

constexpr std::string_view kTemporaryMark = ".tmp-";

// ".NAME.tmp-HEX", as TemporaryNameFor makes them.
bool IsTemporaryName(std::string_view name) {
    // The last mark counts, so a target whose own name contains ".tmp-" still parses. At least one
    // character must stand between the leading dot and the mark: ".a.tmp-1f" has its mark at 2 and
    // passes, ".tmp-1f" has it at 0 and does not.
    const std::size_t mark = name.rfind(kTemporaryMark);
    if (!name.starts_with('.') || mark == std::string_view::npos || mark < 2) {
        return false;
    }
    const std::string_view digits = name.substr(mark + kTemporaryMark.size());
    return !digits.empty() && digits.size() <= 8 &&
           digits.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

// The file a chain of symbolic links ends at (which may not exist yet); `path` itself when it is
// no link. A chain too long to be anything but a loop is left to fail at the rename.
std::filesystem::path FollowLinks(std::filesystem::path path) {
    constexpr int kMostLinks = 40;  // as the kernel's own limit
    std::error_code error;
    for (int hop = 0; hop < kMostLinks && std::filesystem::is_symlink(path, error); ++hop) {
        const std::filesystem::path next = std::filesystem::read_symlink(path, error);
        if (error) {
            break;
        }
        // A relative link counts from the folder holding the link, not from the working folder:
        // "saves/a" pointing to "../b" becomes "saves/../b".
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
    return path;
}

// Stays in the target's folder, since a rename cannot cross file systems. For "save.json" and a
// random value of 255 the name is ".save.json.tmp-ff".
std::filesystem::path TemporaryNameFor(const std::filesystem::path& target) {
    std::random_device device;
    std::ostringstream name;
    name << "." << target.filename().string() << ".tmp-" << std::hex << device();
    return target.parent_path() / name.str();
}

}  // namespace

std::optional<std::string> ReadTextFile(const std::filesystem::path& path) {
    return ReadTextFile(path, std::numeric_limits<std::size_t>::max());
}

std::optional<std::string> ReadTextFile(const std::filesystem::path& path,
                                        std::size_t maximumBytes) {
    // A folder opens like a file and then reads as nothing.
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) {
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::string text;
    char chunk[64 * 1024];
    // Each request is cut to what the limit still allows: with a limit of 100000, the first asks
    // for 65536 bytes and the second for 34464. A short last read ends the loop, and gcount()
    // still gives the bytes it brought.
    while (text.size() < maximumBytes && in) {
        in.read(chunk, static_cast<std::streamsize>(
                           std::min<std::size_t>(sizeof chunk, maximumBytes - text.size())));
        text.append(chunk, static_cast<std::size_t>(in.gcount()));
    }
    // Reaching the end sets only the eof and fail bits; bad means a real read error. An empty file
    // therefore gives an empty string, not nullopt.
    if (in.bad()) {
        return std::nullopt;
    }
    return text;
}

int RemoveStaleTemporaries(const std::filesystem::path& folder) {
    int removed = 0;
    std::error_code error;
    for (auto entry = std::filesystem::directory_iterator(folder, error);
         !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
        // Kept apart from `error`, so one file that cannot be examined or removed does not end the
        // walk.
        std::error_code ignored;
        if (entry->is_regular_file(ignored) && IsTemporaryName(entry->path().filename().string()) &&
            std::filesystem::remove(entry->path(), ignored)) {
            ++removed;
        }
    }
    if (removed > 0) {
        Log::Info("Removed {0} temporary files left by interrupted saves in {1}", removed,
                  folder.string());
    }
    return removed;
}

std::error_code CreatePlayerFolders(const std::filesystem::path& folder) {
    std::error_code error;
    std::vector<std::filesystem::path> missing;
    // Collects missing folders from the deepest upwards. A relative path ends at an empty parent;
    // the root is its own parent, hence the break.
    for (std::filesystem::path at = folder; !at.empty() && !std::filesystem::exists(at, error);
         at = at.parent_path()) {
        missing.push_back(at);
        if (at == at.parent_path()) {
            break;
        }
    }
    // Outermost first, as mkdir makes one level only. EEXIST is accepted because another process
    // may have made the folder meanwhile; the check below still catches a non-folder.
    for (auto at = missing.rbegin(); at != missing.rend(); ++at) {
        if (::mkdir(at->c_str(), 0700) != 0 && errno != EEXIST) {
            return {errno, std::generic_category()};
        }
    }
    if (!std::filesystem::is_directory(folder, error) && !error) {
        error = std::make_error_code(std::errc::not_a_directory);
    }
    return error;
}

std::filesystem::path DamagedCopyName(const std::filesystem::path& file) {
    std::filesystem::path copy = file;
    copy += ".bad";
    return copy;
}

std::error_code KeepDamagedCopy(const std::filesystem::path& file) {
    std::error_code error;
    std::filesystem::copy_file(file, DamagedCopyName(file),
                               std::filesystem::copy_options::overwrite_existing, error);
    return error;
}

AtomicFileWriter::AtomicFileWriter(std::filesystem::path target)
    : AtomicFileWriter(std::move(target), TemporaryNameFor) {}

// Links are followed before any temporary is named, so the temporary lies beside the real file and
// the rename leaves the link alone.
AtomicFileWriter::AtomicFileWriter(std::filesystem::path target, TemporaryNaming naming)
    : target_(FollowLinks(std::move(target))), naming_(std::move(naming)) {}

AtomicFileWriter::~AtomicFileWriter() {
    // Still set when Commit was not called or its rename failed.
    if (prepared_) {
        std::error_code ignored;
        std::filesystem::remove(temporary_, ignored);
    }
}

bool AtomicFileWriter::Prepare(std::string_view text) {
    if (!target_.parent_path().empty()) {
        CreatePlayerFolders(target_.parent_path());
    }
    // A fresh file of our own: never one that exists, nor a link someone placed under its name.
    constexpr int kMostNames = 8;
    int fd = -1;
    // Only a name already taken is worth another try; any other error would meet the next name
    // too. The limit ends the loop when `naming_` keeps giving the same taken name.
    for (int tries = 0; fd < 0 && tries < kMostNames; ++tries) {
        temporary_ = naming_(target_);
        fd = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0 && errno != EEXIST) {
            break;
        }
    }
    if (fd < 0) {
        Log::Error("Could not write {0}: {1}", temporary_.string(), std::strerror(errno));
        return false;
    }
    // Set before writing, so the destructor also removes a partly written file. It does not say
    // the text is complete: go on to Commit only when this method returned true.
    prepared_ = true;
    bool ok = WriteAll(fd, text) && ::fsync(fd) == 0;
    // Saved here because close may change errno. The close stands first in the next expression so
    // that it runs even after a failed write.
    int savedErrno = errno;
    ok = (::close(fd) == 0) && ok;
    if (!ok) {
        Log::Error("Could not write {0}: {1}", temporary_.string(), std::strerror(savedErrno));
    }
    return ok;
}

bool AtomicFileWriter::Commit(FolderSync folderSync) {
    if (!prepared_) {
        return false;
    }
    if (::rename(temporary_.c_str(), target_.c_str()) != 0) {
        Log::Error("Could not replace {0}: {1}", target_.string(), std::strerror(errno));
        return false;
    }
    prepared_ = false;
    // With Later, the caller owes one SyncFolder call once its renames are done.
    if (folderSync == FolderSync::Now) {
        SyncFolder(target_.parent_path());
    }
    return true;
}

bool WriteTextFileAtomic(const std::filesystem::path& path, std::string_view text) {
    AtomicFileWriter writer(path);
    return writer.Prepare(text) && writer.Commit();
}

void SyncFolder(const std::filesystem::path& folder) {
    // A bare file name has an empty parent path, which stands for the working folder.
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace cny
