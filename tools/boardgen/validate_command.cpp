/*
 * Checks board files one by one, prints what is wrong with each and turns the result into an exit
 * code. The catalogue, if named, is loaded first into a map by id, then the paths are expanded to
 * files; a failure in either ends the run before any board is checked. Each file is then read,
 * parsed, checked and compared with its level. The ids read on the way are gathered in one set,
 * which afterwards shows the levels that have no board.
 */
#include "boardgen/validate_command.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <ostream>
#include <set>

#include "boardgen/board_check.h"
#include "boardgen/catalogue.h"
#include "boardgen/command_line.h"
#include "boardgen/input_file.h"
#include "boards/board_blocking.h"
#include "boards/word_board.h"
#include "platform/log.h"

namespace boardgen {
namespace {

using Levels = std::map<std::string, LevelBoard, std::less<>>;

struct BoardFiles {
    // In the order of the arguments; a file reached through two of them is listed, checked and
    // counted twice.
    std::vector<std::filesystem::path> files;
    // Set by any folder argument, even an empty one; it turns on the search for levels without a
    // board.
    bool includesFolder = false;
};

// The files that the paths name, folders expanded to their .csv files in name order.
cny::Result<BoardFiles> CollectBoardFiles(const std::vector<std::string>& paths) {
    BoardFiles collected;
    for (const std::string& text : paths) {
        const std::filesystem::path path(text);
        std::error_code error;
        if (std::filesystem::is_directory(path, error)) {
            collected.includesFolder = true;
            std::vector<std::filesystem::path> inFolder;
            // Lists the folder itself, not its subfolders. A failed step ends the loop and leaves
            // its reason in `error`, which is tested after it.
            for (auto entry = std::filesystem::directory_iterator(path, error);
                 !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
                // Kept apart from `error` so that one entry whose type cannot be read is passed
                // over instead of ending the listing.
                std::error_code ignored;
                if (entry->is_regular_file(ignored) && entry->path().extension() == ".csv") {
                    inFolder.push_back(entry->path());
                }
            }
            if (error) {
                return cny::Result<BoardFiles>::Fail(
                    cny::Log::Format("cannot list the folder {0}: {1}", text, error.message()));
            }
            // Directory iteration has no set order; sorting makes the output the same from run to
            // run.
            std::sort(inFolder.begin(), inFolder.end());
            collected.files.insert(collected.files.end(), inFolder.begin(), inFolder.end());
        } else if (std::filesystem::exists(path, error)) {
            collected.files.push_back(path);
        } else {
            return cny::Result<BoardFiles>::Fail(
                cny::Log::Format("no such board file or folder: {0}", text));
        }
    }
    return collected;
}

std::vector<std::string> CatalogueFaults(const WordBoard& board, const Levels& levels) {
    const auto level = levels.find(board.id);
    if (level == levels.end()) {
        return {cny::Log::Format("no catalogue level has the id {0}", board.id)};
    }
    // Compares the lists element by element, so the same words in another order are a fault too.
    if (board.words != level->second.words) {
        return {cny::Log::Format("the words {0} differ from {1}, the words of level {2} of {3}",
                                 JoinWords(board.words), JoinWords(level->second.words),
                                 level->second.index + 1, level->second.category)};
    }
    return {};
}

std::string DescribeChain(const WordBoard& board, const TakenWord& taken) {
    std::string tiles;
    for (const std::int32_t tile : taken.chain) {
        tiles += (tiles.empty() ? "" : ", ") + DescribeTile(board, tile);
    }
    return board.words[taken.word] + " over " + tiles;
}

struct BlockingReport {
    std::vector<std::string> lines;  // one per blocking chain
    // When set, `lines` holds the reason for giving up instead of blocking chains.
    bool undecided = false;
};

// Every way a wrong chain blocks a sound board: none when none can.
BlockingReport DescribeBlocking(const WordBoard& board) {
    const BlockingAnalysis analysis = FindEveryBlockingChain(board);
    switch (analysis.outcome) {
        case BlockingOutcome::CannotBlock:
            return {};
        case BlockingOutcome::Undecided:
            return {{"the dead-end guard cannot decide every chain of it in time, so the game "
                     "could not tell whether a chain blocks it"},
                    true};
        case BlockingOutcome::CanBlock:
            break;
    }
    BlockingReport report;
    for (const std::vector<TakenWord>& moves : analysis.everyBlocking) {
        std::string text = "a wrong chain can block it: ";
        // The last move is the one that blocks; those before it only lead up to it. Two moves read
        // "after" the first, then the second "leaves the other words untraceable". A list needs at
        // least one move, because back() reads the last.
        for (std::size_t i = 0; i + 1 < moves.size(); ++i) {
            text += "after " + DescribeChain(board, moves[i]) + "; ";
        }
        report.lines.push_back(text + DescribeChain(board, moves.back()) +
                               " leaves the other words untraceable");
    }
    return report;
}

struct FileReport {
    std::vector<std::string> faults;
    BlockingReport blocking;  // only for a board without faults
};

// The faults of one board file; the board's id is added to `seenIds` when it could be read.
FileReport CheckFile(const std::filesystem::path& file, const Levels* levels,
                     std::set<std::string, std::less<>>& seenIds) {
    const cny::Result<std::string> text = ReadInputFile(file, "the board file");
    if (!text) {
        return {{text.error()}, {}};
    }
    const cny::Result<WordBoard> parsed = Utilities::ParseBoardFile(*text);
    if (!parsed) {
        return {{parsed.error()}, {}};
    }
    const WordBoard& board = *parsed;
    // Recorded before the checks, so a faulty board still counts as present for its level. A file
    // that could not be read or parsed never gets here, and its level may be reported as missing
    // as well.
    seenIds.insert(board.id);
    FileReport report;
    // An alias into the report, so what is added below is returned with it.
    std::vector<std::string>& faults = report.faults;
    faults = CheckBoard(board).faults;
    if (faults.empty()) {
        report.blocking = DescribeBlocking(board);
        if (report.blocking.undecided) {
            // An undecided board counts as faulty, not as blockable: its line moves to the faults,
            // and the emptied report keeps it out of the blockable count.
            faults = std::move(report.blocking.lines);
            report.blocking = {};
        }
    }
    // Tested even when the board has other faults. The stem drops the extension, so "abc.csv" must
    // hold the id "abc".
    if (file.stem().string() != board.id) {
        faults.push_back(cny::Log::Format(
            "the id {0} is not the file's name, so the game would not find this board", board.id));
    }
    if (levels) {
        for (std::string& fault : CatalogueFaults(board, *levels)) {
            faults.push_back(std::move(fault));
        }
    }
    return report;
}

}  // namespace

AcceptedOptions ValidateOptions() {
    return {{"--catalogue"}, {}};
}

int ValidateCommand(std::span<const std::string> arguments, Console& console) {
    const auto parsed = ParseArguments(arguments, ValidateOptions());
    if (!parsed) {
        cny::Log::Error("{0}", parsed.error());
        return kExitBadInput;
    }
    if (parsed->positional.empty()) {
        cny::Log::Error("validate needs at least one board file or folder");
        return kExitBadInput;
    }
    // Stays empty without a catalogue, which differs from a catalogue without levels: with the
    // latter, every parsed board gets a fault.
    std::optional<Levels> levels;
    if (const std::optional<std::string> cataloguePath = parsed->Value("--catalogue")) {
        const auto catalogue = ReadCatalogue(*cataloguePath);
        // Passes a reading error on in the second result, so the one test below covers both steps.
        const auto boards = catalogue
                                ? CatalogueBoards(*catalogue)
                                : cny::Result<std::vector<LevelBoard>>::Fail(catalogue.error());
        if (!boards) {
            cny::Log::Error("{0}", boards.error());
            return kExitBadInput;
        }
        levels.emplace();
        for (const LevelBoard& level : *boards) {
            // Should an id come twice, emplace keeps the first level.
            levels->emplace(level.id, level);
        }
    }
    const auto collected = CollectBoardFiles(parsed->positional);
    if (!collected) {
        cny::Log::Error("{0}", collected.error());
        return kExitBadInput;
    }

    std::size_t faultCount = 0;
    std::size_t blockableCount = 0;
    std::set<std::string, std::less<>> seenIds;
    for (const std::filesystem::path& file : collected->files) {
        const FileReport report = CheckFile(file, levels ? &*levels : nullptr, seenIds);
        for (const std::string& fault : report.faults) {
            console.out << file.string() << ": " << fault << '\n';
            ++faultCount;
        }
        for (const std::string& line : report.blocking.lines) {
            console.out << file.string() << ": " << line << '\n';
        }
        // Counts boards, not chains: a board with three blocking chains prints three lines and
        // adds one.
        blockableCount += report.blocking.lines.empty() ? 0 : 1;
    }
    // Needs a folder, since single files named by hand are not expected to cover the whole
    // catalogue.
    if (levels && collected->includesFolder) {
        for (const auto& [id, level] : *levels) {
            if (!seenIds.contains(id)) {
                console.out << "catalogue: no board file for " << id << ", level "
                            << level.index + 1 << " of " << level.category << '\n';
                ++faultCount;
            }
        }
    }
    const std::size_t fileCount = collected->files.size();
    // Quiet drops just the two totals; the lines for faults and blocking chains are already
    // printed.
    if (console.quiet) {
        return faultCount == 0 ? kExitSuccess : kExitFailure;
    }
    console.out << blockableCount << " of " << fileCount
                << (fileCount == 1 ? " board file" : " board files")
                << " can be blocked by a wrong chain (the game refuses such a chain)\n";
    console.out << fileCount << (fileCount == 1 ? " board file" : " board files") << " checked, "
                << faultCount << (faultCount == 1 ? " fault\n" : " faults\n");
    // Blockable boards do not change the exit code: three of them and no fault still give success.
    return faultCount == 0 ? kExitSuccess : kExitFailure;
}

}  // namespace boardgen
