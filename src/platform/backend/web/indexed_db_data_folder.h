#pragma once
// The player's data folder in the browser: a folder of the page's file system that lives in
// IndexedDB. The page loads it before the game starts and writes it back after every save
// (page/data_folder.js), so a tab closed right after a save keeps it.
#include <filesystem>

#include "platform/data_folder.h"

namespace cny::web {

// Where page/data_folder.js mounts the stored files.
inline constexpr const char* kDataFolderMount = "/data";

class IndexedDbDataFolder final : public DataFolderService {
public:
    std::filesystem::path Locate() const override { return kDataFolderMount; }
};

}  // namespace cny::web
