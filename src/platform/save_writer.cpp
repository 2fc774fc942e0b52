/*
 * Writes saved text either at once or on a worker thread. In the threaded writer, Save leaves a
 * snapshot in a map keyed by file and wakes the worker, which takes one entry at a time. The mutex
 * guards that map and both state flags.
 */
#include "platform/save_writer.h"

#include "platform/files.h"

namespace cny {

void ImmediateSaveWriter::Save(const std::filesystem::path& file, std::string text) {
    if (!WriteTextFileAtomic(file, text)) {
        ++failures_;
    }
}

BackgroundSaveWriter::BackgroundSaveWriter(FileWrite write)
    : write_(write ? std::move(write) : FileWrite(WriteTextFileAtomic)),
      thread_([this] { WriteUntilStopped(); }) {}

BackgroundSaveWriter::~BackgroundSaveWriter() {
    {
        // Set under the lock, so the worker cannot miss it between testing its condition and
        // falling asleep.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    work_.notify_one();
    thread_.join();
}

void BackgroundSaveWriter::Save(const std::filesystem::path& file, std::string text) {
    {
        std::lock_guard lock(mutex_);
        waiting_[file] = std::move(text);
    }
    work_.notify_one();
}

void BackgroundSaveWriter::Flush() {
    std::unique_lock lock(mutex_);
    // The entry being written has already left the map, so an empty map alone does not mean idle.
    idle_.wait(lock, [this] { return waiting_.empty() && !writing_; });
}

// Stops only once nothing waits, so the last snapshots reach the disk.
void BackgroundSaveWriter::WriteUntilStopped() {
    std::unique_lock lock(mutex_);
    while (true) {
        work_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
        if (waiting_.empty()) {
            return;
        }
        auto next = waiting_.extract(waiting_.begin());
        writing_ = true;
        // Unlocked during the write, so Save need not wait for the disk.
        lock.unlock();
        const bool written = write_(next.key(), next.mapped());
        lock.lock();
        writing_ = false;
        if (!written) {
            ++failures_;
        }
        if (waiting_.empty()) {
            idle_.notify_all();
        }
    }
}

}  // namespace cny
