#pragma once
// The authoring-time writer of board files, used by the authoring tool (the game never writes
// boards). It stores exactly the text that Utilities::LoadWordBoard reads back.
#include <filesystem>
#include <string_view>

#include "boards/word_board.h"
#include "platform/files.h"

namespace Utilities {

// Writes the board to GetBoardFileFullPath(directoryInResources, board id); logs an error and
// writes nothing when the id is not a plain file name (it would lead out of the directory).
bool WriteBoardFile(const WordBoard& wordBoard, std::string_view directoryInResources);

// Writes the board to `file`, replacing it atomically. Logs an error and writes nothing when the
// board cannot be held by a board file (see FormatBoardFile) or the file cannot be written;
// returns whether the file was written. With FolderSync::Later the caller flushes the folder once
// after the last of its files.
bool WriteBoardFileTo(const WordBoard& wordBoard, const std::filesystem::path& file,
                      cny::FolderSync folderSync = cny::FolderSync::Now);

}  // namespace Utilities
