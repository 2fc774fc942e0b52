#pragma once
// Where the player's files live on this machine when a run names no folder. The platform knows
// (a preference path on desktop, the app's sandbox on a phone); the app gives its own name.
#include <filesystem>

namespace cny {

class DataFolderService {
public:
    virtual ~DataFolderService() = default;
    // The folder of this app for this player; empty when the platform reports none.
    virtual std::filesystem::path Locate() const = 0;
    // The folder of this app's settings (the preference store); the data folder unless the
    // platform keeps settings apart.
    virtual std::filesystem::path LocateSettings() const { return Locate(); }
};

}  // namespace cny
