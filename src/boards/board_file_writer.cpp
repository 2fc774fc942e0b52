/*
 * Saves a word board as text: the id is checked and turned into a path under the resources, then
 * the board is formatted and handed to an atomic writer, with false returned if a step fails.
 */
#include "boards/board_file_writer.h"

#include "platform/files.h"
#include "platform/log.h"

namespace {

// The id becomes a file name; it must not lead out of the board directory.
bool IsPlainFileName(std::string_view id) {
    // The explicit length 3 keeps the terminating-looking NUL in the searched set; "." and ".."
    // hold no separator, so they are compared whole.
    return !id.empty() && id != "." && id != ".." &&
           id.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

}  // namespace

namespace Utilities {

bool WriteBoardFile(const WordBoard& wordBoard, std::string_view directoryInResources) {
    if (!IsPlainFileName(wordBoard.id)) {
        cny::Log::Error("Could not save the word board \"{0}\": its id is not a file name.",
                        wordBoard.id);
        return false;
    }
    return WriteBoardFileTo(wordBoard, std::filesystem::u8path(GetBoardFileFullPath(
                                           directoryInResources, wordBoard.id)));
}

bool WriteBoardFileTo(const WordBoard& wordBoard, const std::filesystem::path& file,
                      cny::FolderSync folderSync) {
    // Formatting comes first, so a board that cannot be formatted returns before a writer exists.
    const cny::Result<std::string> text = FormatBoardFile(wordBoard);
    if (!text) {
        cny::Log::Error("Could not save the word board \"{0}\": {1}.", wordBoard.id, text.error());
        return false;
    }
    cny::AtomicFileWriter writer(file);
    // Commit runs only if Prepare succeeded.
    return writer.Prepare(*text) && writer.Commit(folderSync);
}

}  // namespace Utilities
