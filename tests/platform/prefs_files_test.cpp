/*
 * Exercises preferences, data folders, atomic file replacement and resource lookup against a real
 * file system. A test typically puts files into its own temporary folder, acts through an engine,
 * a preference store or a file writer, and then reads the result back, often through a fresh
 * object so that the answer comes from disk and not from memory. Tests that need a second process
 * fork one and skip where that is refused. The umask and the resources path belong to the whole
 * process, so the tests that change them save the old value first and put it back last.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <functional>
#include <limits>
#include <map>
#include <optional>

#include "platform/engine.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/log_file.h"
#include "platform/prefs.h"
#include "platform/resources.h"
#include "support/temp_folder.h"

namespace {

using cny::testing::TempFolder;

// Runs `body` in a child process and returns its exit status (or -signal when killed); none where
// no process can be started (WebAssembly under node).
template <typename Body>
std::optional<int> InChildProcess(Body body) {
    // The child gets a copy of the parent's memory, so `body` can use what it captured by
    // reference, but nothing it changes there reaches the parent. Only files and the exit status
    // come back.
    pid_t child = fork();
    if (child < 0) {
        return std::nullopt;
    }
    if (child == 0) {
        body();
        // Returning instead would let the child run the rest of the caller's test as well, and
        // exit() would flush copied output buffers a second time. Objects local to `body` are
        // already destroyed here; those of the caller are not destroyed in the child.
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // Exit codes run from 0 to 255, so a negated signal number can't be mistaken for one: a child
    // ended by SIGKILL gives -SIGKILL, one that finished `body` gives 0.
    return WIFSIGNALED(status) ? -WTERMSIG(status) : WEXITSTATUS(status);
}

// Sets the data folder alone and leaves the other options at their defaults, so the engines of two
// processes are set up alike.
cny::EngineOptions OptionsFor(const TempFolder& folder) {
    cny::EngineOptions options;
    options.dataFolder = folder.path();
    return options;
}

TEST(Prefs, AValueSetInOneProcessIsReadInTheNext) {
    TempFolder folder;
    // The engine lives and dies inside the child, so the value can reach the parent only through
    // the file in `folder`.
    const std::optional<int> status = InChildProcess([&] {
        cny::Engine engine(OptionsFor(folder));
        engine.prefs().SetFloat("CS_Game1HighScore", 4200.5f);
    });
    if (!status) {
        GTEST_SKIP() << "no child processes here";
    }
    // Anything but 0 means the child did not get through `body`, and the reads below would then
    // say nothing about storage.
    ASSERT_EQ(*status, 0);

    cny::Engine engine(OptionsFor(folder));
    EXPECT_TRUE(engine.prefs().HasKey("CS_Game1HighScore"));
    EXPECT_FLOAT_EQ(engine.prefs().GetFloat("CS_Game1HighScore"), 4200.5f);
    // A key never set is reported as missing and reads as the fallback passed in, here 1.
    EXPECT_FALSE(engine.prefs().HasKey("SoundVolume"));
    EXPECT_FLOAT_EQ(engine.prefs().GetFloat("SoundVolume", 1.0f), 1.0f);
}

TEST(Prefs, AnUnreadableFileStartsEmptyInsteadOfFailing) {
    TempFolder folder;
    // The brace is followed by no quoted key, so there is no entry to rescue from this text.
    ASSERT_TRUE(cny::WriteTextFileAtomic(folder / "prefs.json", "{not json"));
    cny::Prefs prefs(folder / "prefs.json");
    EXPECT_FALSE(prefs.HasKey("x"));
    prefs.SetFloat("x", 1);
    // The second store reads the file while the first is still alive, which shows that SetFloat
    // itself writes and needs no separate save call.
    EXPECT_FLOAT_EQ(cny::Prefs(folder / "prefs.json").GetFloat("x"), 1.0f);
}

// A player's preferences, and what has become of the file around them.
std::string DeeplyNested(int depth) {
    // A depth of 3 gives "[[[]]]". The brackets balance, so only the depth can trouble a parser.
    // The depth must not be negative, since the cast would turn it into an enormous length.
    return std::string(static_cast<std::size_t>(depth), '[') +
           std::string(static_cast<std::size_t>(depth), ']');
}

// `what` labels the case in a failure message, and `text` is the whole file, later compared with
// the copy set aside.
struct DamagedPrefs {
    const char* what;
    std::string text;
};

// Each file is one the game once lost the player's best score and language to, or could not
// start with: what can still be read is kept, the file as it was is kept beside it, and the file
// written in its place reads whole.
TEST(Prefs, ADamagedFileKeepsEveryValueThatCanBeReadAndIsSetAside) {
    // Ends after a comma, so each case can append its own third entry. The damage comes after both
    // values, which stay readable in front of it.
    const std::string kept = R"({"Language": 2, "CS_Game1HighScore": 4000, )";
    const DamagedPrefs files[] = {
        {"cut short", kept + R"("MusicVol)"},
        {"nested 100,000 deep", kept + R"("x": )" + DeeplyNested(100'000) + "}"},
        {"an unclosed bracket per byte", kept + R"("x": )" + std::string(2'000'000, '[')},
        {"longer than a preference file can be",
         kept + R"("x": ")" + std::string(cny::kMaximumPrefsBytes, 'a') + R"("})"},
        {"trailing bytes after the object", kept + R"("MusicVolume": 0.5} ,)"},
    };
    for (const DamagedPrefs& file : files) {
        SCOPED_TRACE(file.what);
        TempFolder folder;
        ASSERT_TRUE(cny::WriteTextFileAtomic(folder / "prefs.json", file.text));
        // The capture must exist before the store is built, because the file is read, and the
        // warning given, during construction.
        cny::LogCapture log;
        cny::Prefs prefs(folder / "prefs.json");
        EXPECT_EQ(prefs.GetFloat("Language"), 2.0f);
        EXPECT_EQ(prefs.GetFloat("CS_Game1HighScore"), 4000.0f);
        EXPECT_EQ(prefs.DamagedCopy(), folder / "prefs.json.bad");
        // Compared with the full text, so even the file beyond the size limit has to be kept whole
        // and not cut at the limit.
        EXPECT_EQ(cny::ReadTextFile(folder / "prefs.json.bad"), file.text);
        EXPECT_EQ(log.Texts(cny::LogLevel::Warning).size(), 1u);

        // Brings the five cases to the same end: the last file already holds 0.5 under this key
        // and has it replaced, while the others gain it.
        prefs.SetFloat("MusicVolume", 0.0f);
        const cny::PrefsReading written = cny::ReadPrefs(*cny::ReadTextFile(folder / "prefs.json"));
        EXPECT_FALSE(written.damaged);
        // The whole map is compared, so a number wrongly picked out of the damaged part would fail
        // here as well as a lost one.
        EXPECT_EQ(written.entries.values,
                  (std::map<std::string, float, std::less<>>{
                      {"CS_Game1HighScore", 4000.0f}, {"Language", 2.0f}, {"MusicVolume", 0.0f}}));
        // DamagedCopy speaks of the file this store has just read. The rewritten one is whole, so
        // the next start has no damage to report.
        EXPECT_TRUE(cny::Prefs(folder / "prefs.json").DamagedCopy().empty());
    }
}

// A lone surrogate escape, which no UTF-8 can hold, reads as U+FFFD; nothing else is lost.
TEST(Prefs, AStringNoTextCanHoldKeepsTheFileAndEveryValue) {
    TempFolder folder;
    ASSERT_TRUE(cny::WriteTextFileAtomic(
        folder / "prefs.json", R"({"Language": 2, "Name": "\uD800", "CS_Game1HighScore": 4000})"));
    cny::Prefs prefs(folder / "prefs.json");
    // Setting any value rewrites the file, so the reading below sees what the store saved and not
    // the text put there at the start.
    prefs.SetFloat("MusicVolume", 0.0f);
    const cny::PrefsReading written = cny::ReadPrefs(*cny::ReadTextFile(folder / "prefs.json"));
    EXPECT_FALSE(written.damaged);
    // The three numbers are Language, CS_Game1HighScore and the new MusicVolume. Name is a string
    // and is counted among the others.
    EXPECT_EQ(written.entries.values.size(), 3u);
    EXPECT_EQ(written.entries.values.at("CS_Game1HighScore"), 4000.0f);
    // The other entries are held as JSON text, so the string keeps its quotation marks.
    EXPECT_EQ(written.entries.others,
              (std::map<std::string, std::string, std::less<>>{{"Name", "\"\uFFFD\""}}));
}

// A platform that answers with a fixed folder and counts how often it was asked.
class FixedDataFolder final : public cny::DataFolderService {
public:
    explicit FixedDataFolder(std::filesystem::path folder) : folder_(std::move(folder)) {}
    std::filesystem::path Locate() const override {
        ++timesAsked;
        return folder_;
    }
    // Mutable because Locate is const in the interface and still has to count its calls.
    mutable int timesAsked = 0;

private:
    std::filesystem::path folder_;
};

TEST(DataFolder, ANamedFolderIsUsedWithoutAskingThePlatform) {
    TempFolder named;
    TempFolder platforms;
    const FixedDataFolder platform(platforms / "app");
    // `platform` is declared before the engine and so outlives it, which matters because the
    // engine is given only its address.
    cny::Engine engine(cny::EngineOptions{named.path(), nullptr, std::nullopt, &platform});
    EXPECT_EQ(engine.DataFolder(), named.path());
    EXPECT_EQ(platform.timesAsked, 0);
}

TEST(DataFolder, WithoutANameThePlatformsFolderIsUsedAndCreated) {
    TempFolder platforms;
    // Neither "org" nor "app" exists yet, so the engine has to create more than one level. The
    // class overrides Locate alone, and the settings folder is therefore taken from it too.
    const FixedDataFolder platform(platforms / "org" / "app");
    cny::Engine engine(cny::EngineOptions{{}, nullptr, std::nullopt, &platform});
    EXPECT_EQ(engine.DataFolder(), platforms / "org" / "app");
    EXPECT_TRUE(std::filesystem::is_directory(platforms / "org" / "app"));
    // Once for the data and once for the settings, which this platform keeps together.
    EXPECT_EQ(platform.timesAsked, 2);
    EXPECT_EQ(engine.SettingsFolder(), platforms / "org" / "app");
}

// A platform that keeps settings apart from progress.
class SplitFolders final : public cny::DataFolderService {
public:
    explicit SplitFolders(const std::filesystem::path& root) : root_(root) {}
    std::filesystem::path Locate() const override { return root_ / "data"; }
    std::filesystem::path LocateSettings() const override { return root_ / "config"; }

private:
    std::filesystem::path root_;
};

TEST(DataFolder, ThePreferenceStoreLivesInTheSettingsFolderUnlessTheRunNamesOne) {
    TempFolder platforms;
    const SplitFolders platform(platforms.path());
    {
        // The inner scope destroys this engine before the files are looked for, so nothing is
        // still waiting to be written.
        cny::Engine engine(cny::EngineOptions{{}, nullptr, std::nullopt, &platform});
        EXPECT_EQ(engine.DataFolder(), platforms / "data");
        engine.prefs().SetFloat("SoundVolume", 0.5f);
    }
    EXPECT_TRUE(std::filesystem::exists(platforms / "config" / "prefs.json"));
    EXPECT_FALSE(std::filesystem::exists(platforms / "data" / "prefs.json"));

    // A folder named for the run takes the preferences too, although the platform still offers a
    // separate place for settings.
    TempFolder named;
    cny::Engine engine(cny::EngineOptions{named.path(), nullptr, std::nullopt, &platform});
    engine.prefs().SetFloat("SoundVolume", 0.5f);
    // This engine is still alive when the file is looked for, so the flush comes first and the
    // check does not depend on a write that is still pending.
    engine.saves().Flush();
    EXPECT_TRUE(std::filesystem::exists(named / "prefs.json"));
}

TEST(DataFolder, WithNeitherTheRunHasNoneAndKeepsPreferencesInMemory) {
    // Default options name no folder and give no platform service, so the value read below can
    // only come from memory.
    cny::Engine engine;
    EXPECT_TRUE(engine.DataFolder().empty());
    engine.prefs().SetFloat("SoundVolume", 0.5f);
    EXPECT_FLOAT_EQ(engine.prefs().GetFloat("SoundVolume"), 0.5f);
}

TEST(Prefs, AValueBeyondFloatRangeIsClampedWithAWarningAndSurvivesTheNextSave) {
    TempFolder folder;
    ASSERT_TRUE(cny::WriteTextFileAtomic(folder / "prefs.json", R"({"a": 1e39, "b": -1e300})"));
    cny::LogCapture log;
    cny::Prefs prefs(folder / "prefs.json");
    // The largest float is about 3.4e38. 1e39 lies above it and -1e300 far below its negative, so
    // each is pulled to the nearer end and each gives one warning.
    EXPECT_EQ(prefs.GetFloat("a"), std::numeric_limits<float>::max());
    EXPECT_EQ(prefs.GetFloat("b"), -std::numeric_limits<float>::max());
    EXPECT_EQ(log.Texts(cny::LogLevel::Warning).size(), 2u);
    prefs.SetFloat("c", 1);
    // Setting "c" has rewritten the whole file by now, so this second store shows that saving an
    // unrelated key leaves both readings unchanged.
    const cny::Prefs reread(folder / "prefs.json");
    EXPECT_EQ(reread.GetFloat("a"), std::numeric_limits<float>::max());
    EXPECT_EQ(reread.GetFloat("b"), -std::numeric_limits<float>::max());
}

// The game reads such a number as the largest float, but until it sets the value itself the file
// keeps what was there.
TEST(Prefs, ANumberBeyondFloatRangeIsWrittenBackAsItWasUntilTheGameSetsIt) {
    TempFolder folder;
    ASSERT_TRUE(cny::WriteTextFileAtomic(folder / "prefs.json", R"({"a": 1e39, "b": -1e300})"));
    cny::Prefs prefs(folder / "prefs.json");
    prefs.SetFloat("c", 1);
    cny::PrefsReading written = cny::ReadPrefs(*cny::ReadTextFile(folder / "prefs.json"));
    // Numbers too large for a float are kept as text beside the real values. The spelling may
    // change, 1e39 coming back as 1e+39, but not the number.
    EXPECT_EQ(written.entries.others,
              (std::map<std::string, std::string, std::less<>>{{"a", "1e+39"}, {"b", "-1e+300"}}));
    prefs.SetFloat("a", 5);
    written = cny::ReadPrefs(*cny::ReadTextFile(folder / "prefs.json"));
    EXPECT_EQ(written.entries.values.at("a"), 5.0f);
    // Setting the key has to move it out of the kept text, or the same name would be held twice
    // with two different values.
    EXPECT_EQ(written.entries.others.count("a"), 0u);
}

TEST(Prefs, EntriesThatAreNoNumberAreWrittenBackAsTheyWere) {
    TempFolder folder;
    ASSERT_TRUE(cny::WriteTextFileAtomic(
        folder / "prefs.json",
        R"({"name": "阿明", "list": [1, {"x": null}], "on": true, "n": 2})"));
    cny::Prefs prefs(folder / "prefs.json");
    // Only numbers count as keys here, so a string entry is carried along in the file without
    // being visible to HasKey.
    EXPECT_FALSE(prefs.HasKey("name"));
    prefs.SetFloat("n", 3);
    const cny::PrefsReading reading = cny::ReadPrefs(*cny::ReadTextFile(folder / "prefs.json"));
    ASSERT_FALSE(reading.damaged);
    const cny::PrefsEntries* entries = &reading.entries;
    EXPECT_EQ(entries->values, (std::map<std::string, float, std::less<>>{{"n", 3.0f}}));
    // What is kept is the value and not its layout: the blanks inside the list are gone, and the
    // Chinese name is written as plain UTF-8 without escapes.
    EXPECT_EQ(entries->others,
              (std::map<std::string, std::string, std::less<>>{
                  {"list", R"([1,{"x":null}])"}, {"name", "\"阿明\""}, {"on", "true"}}));
}

TEST(Prefs, EveryFloatWrittenReadsBackEqual) {
    // 0.1 and 1/3 have no exact binary form and would come back changed if written with too few
    // digits. The limits cover the largest values, which must not be taken for out of range, and
    // the smallest normal and subnormal ones.
    const float values[] = {0.1f,
                            -0.0f,
                            4200.5f,
                            1.0f / 3.0f,
                            std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::lowest(),
                            std::numeric_limits<float>::min(),
                            std::numeric_limits<float>::denorm_min()};
    TempFolder folder;
    for (const float value : values) {
        // Each step uses two short-lived stores: the first writes and is gone before the second
        // reads, so no value can be answered from memory.
        cny::Prefs(folder / "prefs.json").SetFloat("v", value);
        EXPECT_EQ(cny::Prefs(folder / "prefs.json").GetFloat("v"), value) << value;
    }
}

TEST(Prefs, ANonFiniteValueIsNotStoredAsItIs) {
    TempFolder folder;
    cny::Prefs prefs(folder / "prefs.json");
    prefs.SetFloat("v", 2);
    cny::LogCapture log;
    // JSON has no way to write NaN or infinity. NaN has no nearest number, so the 2 set before
    // stays, while minus infinity becomes the lowest float. Each of the two gives one warning.
    prefs.SetFloat("v", std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(cny::Prefs(folder / "prefs.json").GetFloat("v"), 2.0f);
    prefs.SetFloat("v", -std::numeric_limits<float>::infinity());
    EXPECT_EQ(cny::Prefs(folder / "prefs.json").GetFloat("v"),
              std::numeric_limits<float>::lowest());
    EXPECT_EQ(log.Texts(cny::LogLevel::Warning).size(), 2u);
}

// Whatever the umask, the folders the game makes for the player's files are the player's alone;
// folders that were there stay as they were.
TEST(DataFolder, EveryFolderTheGameMakesIsOpenToThePlayerOnly) {
    // One way in which the game comes to create folders. `make` gets a path two levels below a
    // folder that exists, so a parent has to be created as well.
    struct Maker {
        const char* what;
        std::function<void(const std::filesystem::path&)> make;
    };
    const Maker makers[] = {
        {"the engine's data folder",
         [](const std::filesystem::path& folder) {
             const FixedDataFolder platform(folder);
             cny::Engine engine(cny::EngineOptions{{}, nullptr, std::nullopt, &platform});
         }},
        {"the log's folder",
         [](const std::filesystem::path& folder) { cny::LogFile::Open(folder); }},
        {"a saved file's folder",
         [](const std::filesystem::path& folder) {
             cny::WriteTextFileAtomic(folder / "save.dat", "{}");
         }},
    };
    // With a umask of 0 nothing is masked out, so a folder made with default permissions would be
    // open to everyone. Only a mode asked for explicitly can pass the check below.
    const mode_t umaskBefore = ::umask(0);
    for (const Maker& maker : makers) {
        SCOPED_TRACE(maker.what);
        TempFolder root;
        // Gives the existing folder group access on top of the owner's, so that it differs from
        // what new folders get and tightening it by mistake would show.
        std::filesystem::permissions(root.path(), std::filesystem::perms::owner_all |
                                                      std::filesystem::perms::group_read |
                                                      std::filesystem::perms::group_exec);
        maker.make(root / "share" / "cnyplay");
        // The parent is checked along with the last folder, because a recursive creation could
        // easily restrict only the last level.
        for (const std::filesystem::path& made : {root / "share", root / "share" / "cnyplay"}) {
            EXPECT_EQ(std::filesystem::status(made).permissions(),
                      std::filesystem::perms::owner_all)
                << made;
        }
        EXPECT_EQ(std::filesystem::status(root.path()).permissions(),
                  std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                      std::filesystem::perms::group_exec);
    }
    ::umask(umaskBefore);
}

// A save that is a link into another folder (one a sync tool watches, say) stays a link, and the
// file it leads to gets the new text, written as atomically as any other.
TEST(AtomicWrite, ASymbolicLinkStaysALinkAndItsTargetIsReplaced) {
    TempFolder folder;
    std::filesystem::create_directories(folder / "synced");
    ASSERT_TRUE(cny::WriteTextFileAtomic(folder / "synced" / "save.dat", "old"));
    // Builds a chain of two links, save.dat to link.dat to synced/save.dat. The inner target is
    // relative and has to be resolved from the folder the link lies in.
    std::filesystem::create_symlink("synced/save.dat", folder / "link.dat");
    std::filesystem::create_symlink(folder / "link.dat", folder / "save.dat");

    ASSERT_TRUE(cny::WriteTextFileAtomic(folder / "save.dat", "new"));
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "save.dat"));
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "link.dat"));
    EXPECT_EQ(cny::ReadTextFile(folder / "synced" / "save.dat"), "new");
    // A rename is atomic only within one file system, so the temporary belongs beside the final
    // target, and that is the folder searched for leftovers.
    EXPECT_EQ(cny::RemoveStaleTemporaries(folder / "synced"), 0) << "no temporary left behind";
}

TEST(AtomicWrite, AProcessKilledBetweenWritingAndRenamingLeavesTheOldFile) {
    TempFolder folder;
    const auto file = folder / "save.dat";
    ASSERT_TRUE(cny::WriteTextFileAtomic(file, "old progress"));

    const std::optional<int> status = InChildProcess([&] {
        // Prepare without Commit leaves the new text outside the save. SIGKILL can't be caught, so
        // the writer's destructor gets no chance to tidy up, just as in a power cut or forced
        // stop.
        cny::AtomicFileWriter writer(file);
        writer.Prepare("new progress that never lands");
        raise(SIGKILL);
    });
    if (!status) {
        GTEST_SKIP() << "no child processes here";
    }
    // Tells a child killed at the intended point from one that failed earlier or ran to its end,
    // which would give 0.
    ASSERT_EQ(*status, -SIGKILL);

    EXPECT_EQ(cny::ReadTextFile(file), "old progress");
    // Whatever the killed writer left in the folder must not stand in the way of the next save.
    ASSERT_TRUE(cny::WriteTextFileAtomic(file, "next progress"));
    EXPECT_EQ(cny::ReadTextFile(file), "next progress");
}

TEST(AtomicWrite, ReplacesTheWholeFileAndLeavesNoTemporaryBehind) {
    TempFolder folder;
    const auto file = folder / "nested" / "save.dat";
    ASSERT_TRUE(cny::WriteTextFileAtomic(file, "a much longer first version"));
    // The second text is shorter on purpose: writing over the old file in place would leave the
    // end of the first version behind it.
    ASSERT_TRUE(cny::WriteTextFileAtomic(file, "short"));
    EXPECT_EQ(cny::ReadTextFile(file), "short");
    int entries = 0;
    for (auto& entry : std::filesystem::directory_iterator(folder / "nested")) {
        (void)entry;
        ++entries;
    }
    EXPECT_EQ(entries, 1);
}

TEST(AtomicWrite, TemporariesLeftByInterruptedWritesAreRemovedAndNothingElse) {
    TempFolder folder;
    // Only the first two fit the pattern: a dot, a name, ".tmp-" and one to eight hexadecimal
    // digits. The others miss one part each, such as the leading dot, the name, or the digits,
    // which may be absent, not hexadecimal or nine in number.
    for (const char* name :
         {".save.dat.tmp-1a2b3c4d", ".prefs.json.tmp-0", "save.dat", ".other", "save.dat.tmp-12",
          ".save.dat.tmp-xyz", ".save.dat.tmp-123456789", ".tmp-12", ".save.dat.tmp-"}) {
        ASSERT_TRUE(cny::WriteTextFileAtomic(folder / name, "x")) << name;
    }
    // The name fits the pattern but belongs to a folder, and only files are removed.
    std::filesystem::create_directory(folder / ".folder.tmp-12");
    cny::LogCapture log;
    EXPECT_EQ(cny::RemoveStaleTemporaries(folder.path()), 2);
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        left.push_back(entry.path().filename().string());
    }
    // Directory iteration has no fixed order, so the names are sorted before they are compared.
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{".folder.tmp-12", ".other", ".save.dat.tmp-",
                                              ".save.dat.tmp-123456789", ".save.dat.tmp-xyz",
                                              ".tmp-12", "save.dat", "save.dat.tmp-12"}));
    // Both removals are told in a single log line.
    EXPECT_EQ(log.Texts(cny::LogLevel::Info).size(), 1u);
}

// Names handed out in turn, the last one for ever; each name asked for is recorded.
cny::AtomicFileWriter::TemporaryNaming NamesInTurn(std::vector<std::filesystem::path> names,
                                                   std::vector<std::filesystem::path>& asked) {
    return [names = std::move(names), &asked](const std::filesystem::path&) {
        // The number of names asked so far is the index of the next. With four names the calls
        // take 0, 1, 2, 3 and then 3 again, so the list never runs out.
        asked.push_back(names[std::min(asked.size(), names.size() - 1)]);
        return asked.back();
    };
}

// Someone who can write into the save's folder plants a file, a link to a file elsewhere and a
// link to nowhere under the names the writer will pick for its temporary.
struct PlantedNames {
    // Must stay the first member: the paths below are built from it, and members are initialised
    // in the order they are declared.
    TempFolder folder;
    std::filesystem::path save = folder / "save.dat";
    std::filesystem::path file = folder / ".planted-file";
    std::filesystem::path link = folder / ".planted-link";
    std::filesystem::path dangling = folder / ".planted-dangling";
    std::filesystem::path elsewhere = folder / "elsewhere" / "secret";
    std::filesystem::path nowhere = folder / "elsewhere" / "missing";

    PlantedNames() {
        // EXPECT is used because a constructor can't be left by the return inside a fatal ASSERT.
        EXPECT_TRUE(cny::WriteTextFileAtomic(save, "old progress"));
        EXPECT_TRUE(cny::WriteTextFileAtomic(file, "planted"));
        EXPECT_TRUE(cny::WriteTextFileAtomic(elsewhere, "someone else's"));
        std::filesystem::create_symlink(elsewhere, link);
        // The folder "elsewhere" exists by now, so a writer that followed this link could really
        // create the missing file. That is what ExpectUntouched looks for.
        std::filesystem::create_symlink(nowhere, dangling);
    }

    // Every planted name is as it was, and nothing was made through a link.
    void ExpectUntouched() const {
        EXPECT_EQ(cny::ReadTextFile(file), "planted");
        EXPECT_TRUE(std::filesystem::is_symlink(link));
        // read_symlink gives the link's own target, which shows that the link was not replaced by
        // another, while ReadTextFile follows it to the file behind.
        EXPECT_EQ(std::filesystem::read_symlink(link), elsewhere);
        EXPECT_EQ(cny::ReadTextFile(elsewhere), "someone else's");
        EXPECT_TRUE(std::filesystem::is_symlink(dangling));
        EXPECT_FALSE(std::filesystem::exists(nowhere));
    }
};

TEST(AtomicWrite, ATemporaryNameAlreadyTakenIsNeitherFollowedNorOverwrittenButPassedOver) {
    PlantedNames planted;
    const std::filesystem::path free = planted.folder / ".free";
    std::vector<std::filesystem::path> asked;
    {
        // The first three names are taken, each in a different way, so the writer has to ask a
        // fourth time before it can create its temporary.
        cny::AtomicFileWriter writer(
            planted.save, NamesInTurn({planted.file, planted.link, planted.dangling, free}, asked));
        ASSERT_TRUE(writer.Prepare("new progress"));
        ASSERT_TRUE(writer.Commit());
    }
    EXPECT_EQ(asked, (std::vector<std::filesystem::path>{planted.file, planted.link,
                                                         planted.dangling, free}));
    EXPECT_EQ(cny::ReadTextFile(planted.save), "new progress");
    EXPECT_FALSE(std::filesystem::exists(free)) << "the temporary became the save";
    planted.ExpectUntouched();
}

TEST(AtomicWrite, WhenEveryNameTriedIsTakenTheSaveFailsAndLeavesEveryFileAsItWas) {
    PlantedNames planted;
    for (const std::filesystem::path& taken : {planted.file, planted.link, planted.dangling}) {
        std::vector<std::filesystem::path> asked;
        cny::LogCapture log;
        {
            // With a single name in the list every attempt gets the same taken one, so the writer
            // must give up after a limited number of tries instead of going on for ever.
            cny::AtomicFileWriter writer(planted.save, NamesInTurn({taken}, asked));
            EXPECT_FALSE(writer.Prepare("new progress")) << taken;
            EXPECT_FALSE(writer.Commit()) << taken;
        }  // the writer goes without removing what it did not make
        EXPECT_GT(asked.size(), 1u) << "another name is tried after " << taken;
        // Prepare and Commit both report failure, but the log gets only one error for the save.
        EXPECT_EQ(log.Texts(cny::LogLevel::Error).size(), 1u) << taken;
        EXPECT_EQ(cny::ReadTextFile(planted.save), "old progress") << taken;
        planted.ExpectUntouched();
    }
}

TEST(AtomicWrite, AFailedWriteReportsFalse) {
    TempFolder folder;
    ASSERT_TRUE(cny::WriteTextFileAtomic(folder / "plain-file", "not a folder"));
    cny::LogCapture log;
    // A plain file stands where a folder is needed, so the write fails whatever permissions the
    // test runs with.
    EXPECT_FALSE(cny::WriteTextFileAtomic(folder / "plain-file" / "save.dat", "x"));
    EXPECT_EQ(log.Texts(cny::LogLevel::Error).size(), 1u);
    EXPECT_EQ(cny::ReadTextFile(folder / "plain-file"), "not a folder");
}

TEST(Resources, TextAndPicturesByPathWithoutExtensionStayInsideTheResourcesFolder) {
    TempFolder folder;
    // The path is shared by the whole process, so it is put back at the end for the tests that
    // follow.
    const auto saved = cny::Resources::ApplicationDataPath();
    cny::Resources::SetApplicationDataPath(folder.path());
    std::filesystem::create_directories(folder / "Resources/Boards");
    std::filesystem::create_directories(folder / "Resources/Images");
    cny::WriteTextFileAtomic(folder / "Resources/Boards/demo_0.csv", "Demo_0,2,AB_CD,11A11B11D11C");
    cny::WriteTextFileAtomic(folder / "Resources/Images/lantern.png", "png");
    cny::WriteTextFileAtomic(folder / "secret.txt", "outside");

    EXPECT_EQ(cny::Resources::LoadText("Boards/demo_0"), "Demo_0,2,AB_CD,11A11B11D11C");
    EXPECT_EQ(cny::Resources::LoadText("Boards/missing"), std::nullopt);
    EXPECT_EQ(cny::Resources::FindPicture("Images/lantern"),
              folder / "Resources/Images/lantern.png");
    // The planted secret.txt lies one level above Resources, where this path leads. The absolute
    // path below is a second way out, since joining it to a base folder with std::filesystem drops
    // the base.
    EXPECT_EQ(cny::Resources::LoadText("../secret"), std::nullopt);
    EXPECT_EQ(cny::Resources::LoadText("/etc/hostname"), std::nullopt);
    cny::Resources::SetApplicationDataPath(saved);
}

// An installed game takes the data beside it, but a developer's CNY_ASSETS_DIR still wins.
TEST(Resources, InstalledDataServesUnlessTheEnvironmentNamesAnotherFolder) {
    const auto saved = cny::Resources::ApplicationDataPath();
    // Neither folder has to exist, because only the chosen path is compared and nothing is loaded
    // from it.
    const std::filesystem::path developers = "/developer/assets";
    const std::filesystem::path installed = "/opt/cnyplay/share/cnyplay";

    cny::Resources::SetApplicationDataPath(developers);
    ASSERT_EQ(setenv("CNY_ASSETS_DIR", developers.c_str(), 1), 0);
    cny::Resources::SetInstalledDataPath(installed);
    EXPECT_EQ(cny::Resources::ApplicationDataPath(), developers);

    ASSERT_EQ(unsetenv("CNY_ASSETS_DIR"), 0);
    // The same call as before now takes effect, because the variable that held it back is gone.
    cny::Resources::SetInstalledDataPath(installed);
    EXPECT_EQ(cny::Resources::ApplicationDataPath(), installed);
    cny::Resources::SetApplicationDataPath(saved);
}

}  // namespace
