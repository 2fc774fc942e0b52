#pragma once
// The player's folders on a Linux desktop, as the XDG base directories name them: settings (the
// preference store) in $XDG_CONFIG_HOME/APP, progress and the log in $XDG_DATA_HOME/APP
// (~/.config and ~/.local/share when unset).
#include <filesystem>
#include <string>

#include "platform/data_folder.h"

namespace cny::sdl {

class XdgPlayerFolders final : public DataFolderService {
public:
    XdgPlayerFolders(std::filesystem::path dataHome, std::filesystem::path configHome,
                     std::string app);
    // From XDG_DATA_HOME, XDG_CONFIG_HOME and HOME.
    static XdgPlayerFolders FromEnvironment(std::string app);

    std::filesystem::path Locate() const override;
    std::filesystem::path LocateSettings() const override;
    const std::filesystem::path& DataHome() const { return dataHome_; }

    // Moves the files a former version kept together in `oldFolder` to where they now belong (the
    // preference store to the settings folder, the rest to the data folder), then removes the
    // emptied folder. A file that already exists at its new place is never overwritten: the old
    // copy then stays where it was and the log says so. Nothing happens once the folder is gone.
    void AdoptFilesFrom(const std::filesystem::path& oldFolder) const;

private:
    std::filesystem::path dataHome_;
    std::filesystem::path configHome_;
    std::string app_;
};

}  // namespace cny::sdl
