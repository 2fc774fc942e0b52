#pragma once
// Who writes the player's files. Each save is atomic (see files.h); a writer may return before
// the file is on disk, so that a frame that saves does not wait for the disk. Callers flush
// where the player could lose the app (quitting, going to the background) or before a scene
// change, so the next scene reads what the last one saved.
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace cny {

class SaveWriter {
public:
    virtual ~SaveWriter() = default;
    // Replaces the file's content with `text`.
    virtual void Save(const std::filesystem::path& file, std::string text) = 0;
    // Returns once every save asked for so far is written, or has failed.
    virtual void Flush() = 0;
    // Saves that could not be written so far (each is logged as it fails).
    virtual std::size_t FailedSaves() const = 0;
};

// Writes on the caller's thread before returning; for builds without threads.
class ImmediateSaveWriter final : public SaveWriter {
public:
    void Save(const std::filesystem::path& file, std::string text) override;
    void Flush() override {}
    std::size_t FailedSaves() const override { return failures_; }

private:
    std::size_t failures_ = 0;
};

// One thread that writes the latest snapshot of each file: a save that arrives while an older
// one of the same file is still waiting replaces it, so a slow disk delays saves but never
// queues them up. Destroying the writer flushes it.
class BackgroundSaveWriter final : public SaveWriter {
public:
    // Writes one file's text; false when it could not. Atomic writes of files.h when none.
    using FileWrite = std::function<bool(const std::filesystem::path&, std::string_view)>;

    explicit BackgroundSaveWriter(FileWrite write = {});
    ~BackgroundSaveWriter() override;
    BackgroundSaveWriter(const BackgroundSaveWriter&) = delete;
    BackgroundSaveWriter& operator=(const BackgroundSaveWriter&) = delete;

    void Save(const std::filesystem::path& file, std::string text) override;
    void Flush() override;
    std::size_t FailedSaves() const override { return failures_.load(); }

private:
    void WriteUntilStopped();

    FileWrite write_;
    std::mutex mutex_;
    std::condition_variable work_;
    std::condition_variable idle_;
    std::map<std::filesystem::path, std::string> waiting_;
    bool writing_ = false;
    bool stopping_ = false;
    std::atomic<std::size_t> failures_{0};
    // Last, so that everything it uses exists before it starts.
    std::thread thread_;
};

}  // namespace cny
