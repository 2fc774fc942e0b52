/*
 * Tests the writer that saves files in the background: Save hands over a snapshot, a later one for
 * the same file replaces it while it waits, and Flush blocks until nothing is left to write. Some
 * tests hold writes at a gate to fix the order between the two threads, and others use real files.
 * The last test forks a child that saves without end and reports through a pipe, kills it, and
 * compares the files with the last reports.
 */
#include "platform/save_writer.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <mutex>
#include <random>
#include <sstream>
#include <vector>

#include "platform/engine.h"
#include "platform/files.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "support/gate.h"
#include "support/temp_folder.h"

namespace {

using cny::testing::TempFolder;
using namespace std::chrono_literals;

// A file write that records each text, each held at the gate until the test opens it.
class GatedWrites {
public:
    cny::BackgroundSaveWriter::FileWrite Write() {
        // The function keeps a pointer to this object, so the tests declare the GatedWrites before
        // the writer, which is then destroyed first.
        return [this](const std::filesystem::path&, std::string_view text) {
            // Passed before the lock is taken, so Written can still be called while a write is
            // held here.
            gate.Pass();
            std::lock_guard lock(mutex_);
            written_.emplace_back(text);
            return true;
        };
    }
    std::vector<std::string> Written() {
        std::lock_guard lock(mutex_);
        return written_;
    }

    cny::testing::Gate gate;

private:
    std::mutex mutex_;
    std::vector<std::string> written_;
};

TEST(BackgroundSaveWriter, ASaveWaitingBehindAWriteIsReplacedByTheNewerOne) {
    GatedWrites writes;
    cny::BackgroundSaveWriter writer(writes.Write());
    writer.Save("save.dat", "first");
    // Makes sure the first write has begun. Otherwise "second" or "third" could replace "first"
    // while it still waited, and "first" would never be written.
    writes.gate.WaitUntilArrived(1);
    writer.Save("save.dat", "second");
    writer.Save("save.dat", "third");
    writes.gate.Open();
    writer.Flush();
    EXPECT_EQ(writes.Written(), (std::vector<std::string>{"first", "third"}));
}

TEST(BackgroundSaveWriter, FlushReturnsOnlyOnceTheWriteInProgressIsDone) {
    GatedWrites writes;
    cny::BackgroundSaveWriter writer(writes.Write());
    writer.Save("prefs.json", "{}");
    writes.gate.WaitUntilArrived(1);
    // The test's own thread is about to block in Flush, so another one has to open the gate. The
    // pause gives Flush time to return too early, in which case nothing would be recorded yet.
    std::thread opener([&] {
        std::this_thread::sleep_for(50ms);
        writes.gate.Open();
    });
    writer.Flush();
    EXPECT_EQ(writes.Written().size(), 1u);
    opener.join();
}

TEST(BackgroundSaveWriter, EachFileKeepsItsOwnLatestSnapshotAndDestroyingWritesWhatWaits) {
    TempFolder folder;
    {
        cny::BackgroundSaveWriter writer;
        // Nothing is flushed here. Leaving the block destroys the writer, which must first write
        // the last snapshot of both files; earlier ones may be skipped.
        for (int i = 0; i < 50; ++i) {
            writer.Save(folder / "save.dat", "progress " + std::to_string(i));
            writer.Save(folder / "prefs.json", "prefs " + std::to_string(i));
        }
    }
    EXPECT_EQ(cny::ReadTextFile(folder / "save.dat"), "progress 49");
    EXPECT_EQ(cny::ReadTextFile(folder / "prefs.json"), "prefs 49");
}

TEST(BackgroundSaveWriter, CountsSavesThatCannotBeWrittenAndGoesOn) {
    TempFolder folder;
    ASSERT_TRUE(cny::WriteTextFileAtomic(folder / "plain-file", "not a folder"));
    cny::LogCapture log;
    cny::BackgroundSaveWriter writer;
    writer.Save(folder / "plain-file" / "save.dat", "lost");
    writer.Flush();
    EXPECT_EQ(writer.FailedSaves(), 1u);
    writer.Save(folder / "save.dat", "kept");
    writer.Flush();
    // The count covers the writer's whole life: a later success neither raises nor clears it.
    EXPECT_EQ(writer.FailedSaves(), 1u);
    EXPECT_EQ(cny::ReadTextFile(folder / "save.dat"), "kept");
}

TEST(BackgroundSaveWriter, TheNextSceneReadsWhatTheLastOneSavedOnASlowDisk) {
    TempFolder folder;
    cny::EngineOptions options;
    options.dataFolder = folder.path();
    options.saveWriter = [] {
        return std::make_unique<cny::BackgroundSaveWriter>(
            [](const std::filesystem::path& file, std::string_view text) {
                // Slow enough that the second scene would find no file if the scene change did not
                // wait for pending saves.
                std::this_thread::sleep_for(30ms);
                return cny::WriteTextFileAtomic(file, text);
            });
    };
    cny::Engine engine(options);
    std::optional<std::string> readInNextScene;
    engine.RegisterScene("first", [](cny::Engine& built) {
        built.saves().Save(built.DataFolder() / "save.dat", "from the first scene");
    });
    engine.RegisterScene("second", [&](cny::Engine& built) {
        readInNextScene = cny::ReadTextFile(built.DataFolder() / "save.dat");
    });
    ASSERT_TRUE(engine.LoadSceneNow("first"));
    engine.LoadScene("second");
    engine.Step(1.0 / 60);
    EXPECT_EQ(readInNextScene, "from the first scene");
}

// A progress snapshot long enough that a torn write would show: its number at both ends.
std::string Snapshot(int number) {
    // Snapshot(7) is "7;", 8000 times x, then ";7": 8004 characters in all.
    return std::to_string(number) + ";" + std::string(8000, 'x') + ";" + std::to_string(number);
}

// Takes the number before the first semicolon, builds the full snapshot for it and compares the
// whole text. A text cut short or mixed from two saves therefore gives none.
std::optional<int> SnapshotNumber(const std::string& text) {
    const std::size_t split = text.find(';');
    if (split == std::string::npos) {
        return std::nullopt;
    }
    const int number = std::stoi(text.substr(0, split));
    return text == Snapshot(number) ? std::optional(number) : std::nullopt;
}

// Writes straight to the pipe, since a line held in a stream buffer would die with the killed
// process. A report looks like "S12" and a line break.
void Report(int fd, char kind, int number) {
    const std::string line = kind + std::to_string(number) + "\n";
    (void)!::write(fd, line.data(), line.size());
}

// Saves progress and a preference as play does, reporting each save once asked for ("S") and
// each flush once done ("F"), until killed.
[[noreturn]] void PlayAndSave(const std::filesystem::path& folder, int reportFd) {
    cny::Log::SetConsoleEnabled(false);
    cny::EngineOptions options;
    options.dataFolder = folder;
    cny::Engine engine(options);
    for (int number = 1;; ++number) {
        // Both changes are handed over before the "S" report, so a reported number has been asked
        // for in both files.
        engine.prefs().SetFloat("change", static_cast<float>(number));
        engine.saves().Save(folder / "save.dat", Snapshot(number));
        Report(reportFd, 'S', number);
        // Flushing only at every third number leaves stretches with saves still waiting, so a kill
        // can meet either state.
        if (number % 3 == 0) {
            engine.saves().Flush();
            // Reported only after Flush has returned, so from here on both files must hold this
            // number or a later one.
            Report(reportFd, 'F', number);
        }
    }
}

struct Reported {
    int saved = 0;
    int flushed = 0;
};

Reported ReadReports(int fd) {
    std::string text;
    char buffer[4096];
    // The read gives 0 only once every writing end is closed. The parent must have closed its own
    // and the child must be dead, or this loop would wait forever.
    for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) > 0;) {
        text.append(buffer, static_cast<std::size_t>(got));
    }
    Reported reported;
    std::istringstream lines(text);
    // Later lines overwrite earlier ones, so S1, S2, S3, F3, S4 ends as saved 4 and flushed 3.
    for (std::string line; std::getline(lines, line);) {
        (line[0] == 'S' ? reported.saved : reported.flushed) = std::stoi(line.substr(1));
    }
    return reported;
}

// The number a file holds: 0 when there is none yet, nullopt when it is not a whole snapshot.
std::optional<int> SavedNumber(const std::filesystem::path& file) {
    if (!std::filesystem::exists(file)) {
        return 0;
    }
    const std::optional<std::string> text = cny::ReadTextFile(file);
    return text ? SnapshotNumber(*text) : std::nullopt;
}

// Answers as SavedNumber does: 0 without a file, and none when the text is not a JSON object with
// a "change" entry.
std::optional<int> PreferenceNumber(const std::filesystem::path& file) {
    if (!std::filesystem::exists(file)) {
        return 0;
    }
    const std::optional<std::string> text = cny::ReadTextFile(file);
    const std::optional<cny::JsonNode> document = text ? cny::ParseJson(*text) : std::nullopt;
    if (!document || !document->IsObject() || !document->Contains("change")) {
        return std::nullopt;
    }
    return (*document)["change"].AsInt32();
}

TEST(BackgroundSaveWriter, AProcessKilledMidSaveLeavesTheOldOrTheNewStateEveryTime) {
    // The fixed seed repeats the same delays from run to run, between 0.2 and 20 milliseconds, so
    // kills fall at many different points of the child's work.
    std::mt19937 random(20261224);
    std::uniform_int_distribution<int> killAfterMicroseconds(200, 20000);
    for (int round = 0; round < 150; ++round) {
        TempFolder folder;
        int reports[2];
        // Created before the fork so that both processes share it.
        ASSERT_EQ(::pipe(reports), 0);
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(reports[0]);
            // Does not return, so the child cannot go on into the parent's part of the loop.
            PlayAndSave(folder.path(), reports[1]);
        }
        ::close(reports[1]);
        std::this_thread::sleep_for(std::chrono::microseconds(killAfterMicroseconds(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        const Reported reported = ReadReports(reports[0]);
        ::close(reports[0]);

        SCOPED_TRACE("round " + std::to_string(round) + ", saved " +
                     std::to_string(reported.saved) + ", flushed " +
                     std::to_string(reported.flushed));
        for (const auto& [name, number] :
             {std::pair{"save.dat", SavedNumber(folder / "save.dat")},
              std::pair{"prefs.json", PreferenceNumber(folder / "prefs.json")}}) {
            ASSERT_TRUE(number.has_value()) << name << " holds no whole state";
            EXPECT_GE(*number, reported.flushed) << name << " lost a flushed change";
            // A change not yet reported may already be on disk.
            EXPECT_LE(*number, reported.saved + 1) << name;
        }
    }
}

}  // namespace
