#pragma once
// The player's data folder as SDL reports it for an organisation and an app (on Linux
// $XDG_DATA_HOME/ORGANISATION/APP, created if missing).
#include <filesystem>
#include <string>

#include "platform/data_folder.h"

namespace cny::sdl {

class PrefPathDataFolder final : public DataFolderService {
public:
    PrefPathDataFolder(std::string organisation, std::string app);

    std::filesystem::path Locate() const override;

private:
    std::string organisation_;
    std::string app_;
};

}  // namespace cny::sdl
