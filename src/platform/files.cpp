/*
 * Reads whole text files and replaces them by way of a temporary file, using POSIX calls. An
 * AtomicFileWriter picks its temporary name on construction, Prepare fills and syncs that file,
 * and Commit renames it and then syncs the folder. The flag prepared_ links these steps and tells
 * the destructor whether a temporary may still need removing. RemoveStaleTemporaries knows
 * leftovers by name alone, so TemporaryNameFor and IsTemporaryName must agree on the pattern.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <random>
#include <sstream>

#include "platform/log.h"

namespace cny {
namespace {

// One write may take only part of the data: if 6 of 10 bytes go out, data moves on by 6 and left
// becomes 4. Empty text succeeds without a call.
bool WriteAll(int fd, std::string_view text) {
    const char* data = text.data();
    size_t left = text.size();
    while (left > 0) {
        ssize_t written = ::write(fd, data, left);
        if (written < 0) {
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

// A rename survives a power loss only once the folder entry itself is synced. This is best effort,
// so failures go unreported; an empty path means the current folder.
void SyncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

constexpr std::string_view kTemporaryMark = ".tmp-";

// ".NAME.tmp-HEX", as TemporaryNameFor makes them.
bool IsTemporaryName(std::string_view name) {
    const std::size_t mark = name.rfind(kTemporaryMark);
    // With mark below 2 there is no NAME between the leading dot and the mark, as in ".tmp-1f" or
    // "..tmp-1f".
    if (!name.starts_with('.') || mark == std::string_view::npos || mark < 2) {
        return false;
    }
    const std::string_view digits = name.substr(mark + kTemporaryMark.size());
    return !digits.empty() && digits.size() <= 8 &&
           digits.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

// The temporary sits beside its target because rename cannot cross file systems.
std::filesystem::path TemporaryNameFor(const std::filesystem::path& target) {
    std::random_device device;
    std::ostringstream name;
    name << "." << target.filename().string() << ".tmp-" << std::hex << device();
    return target.parent_path() / name.str();
}

}  // namespace

std::optional<std::string> ReadTextFile(const std::filesystem::path& path) {
    // A folder opens like a file and then reads as nothing.
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) {
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        return std::nullopt;
    }
    // An empty file arrives here as an empty string, distinct from the nullopt of a file that
    // would not open.
    return text.str();
}

int RemoveStaleTemporaries(const std::filesystem::path& folder) {
    int removed = 0;
    std::error_code error;
    // The error_code overloads end the loop instead of throwing, so a folder that does not exist
    // gives 0.
    for (auto entry = std::filesystem::directory_iterator(folder, error);
         !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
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

AtomicFileWriter::AtomicFileWriter(std::filesystem::path target)
    : target_(std::move(target)), temporary_(TemporaryNameFor(target_)) {}

AtomicFileWriter::~AtomicFileWriter() {
    if (prepared_) {
        std::error_code ignored;
        std::filesystem::remove(temporary_, ignored);
    }
}

bool AtomicFileWriter::Prepare(std::string_view text) {
    std::error_code error;
    if (!target_.parent_path().empty()) {
        std::filesystem::create_directories(target_.parent_path(), error);
    }
    int fd = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::Error("Could not write {0}: {1}", temporary_.string(), std::strerror(errno));
        return false;
    }
    // Set before writing, so the destructor also removes a half-written file. It does not mean
    // success: callers must check the result before Commit.
    prepared_ = true;
    bool ok = WriteAll(fd, text) && ::fsync(fd) == 0;
    int savedErrno = errno;
    // The close stands first in the condition so that the descriptor is released even after a
    // failed write.
    ok = (::close(fd) == 0) && ok;
    if (!ok) {
        Log::Error("Could not write {0}: {1}", temporary_.string(), std::strerror(savedErrno));
    }
    return ok;
}

bool AtomicFileWriter::Commit() {
    if (!prepared_) {
        return false;
    }
    // When the rename fails, prepared_ stays true and the destructor still removes the temporary.
    if (::rename(temporary_.c_str(), target_.c_str()) != 0) {
        Log::Error("Could not replace {0}: {1}", target_.string(), std::strerror(errno));
        return false;
    }
    prepared_ = false;
    SyncFolder(target_.parent_path());
    return true;
}

bool WriteTextFileAtomic(const std::filesystem::path& path, std::string_view text) {
    AtomicFileWriter writer(path);
    return writer.Prepare(text) && writer.Commit();
}

}  // namespace cny
