#pragma once
// Packaged resources: read-only files shipped with the app under "<application data>/Resources",
// addressed by a path without extension ("Boards/華語新年歌_0", "Images/lantern"). The location is
// process-wide because the static board and question loaders reach it.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace cny {

class Resources {
public:
    // The application's data folder (the shipped "assets" folder); resources live in its
    // "Resources" subfolder.
    static void SetApplicationDataPath(std::filesystem::path path);
    // The data an installed game ships beside its executable; taken unless CNY_ASSETS_DIR names
    // another folder (without either, the source tree's assets folder serves a build tree).
    static void SetInstalledDataPath(std::filesystem::path path);
    // The folder `relativeToExecutable` names from an executable's folder, when it holds the
    // game's resources (an install); none in a build tree.
    static std::optional<std::filesystem::path> InstalledDataBeside(
        const std::filesystem::path& executableFolder,
        const std::filesystem::path& relativeToExecutable);
    static const std::filesystem::path& ApplicationDataPath();
    static std::filesystem::path ResourcesRoot();

    // Text resource by path without extension; none when missing or when the path would leave the
    // resources folder.
    static std::optional<std::string> LoadText(std::string_view resourcePath);
    // The file of a picture resource (PNG or JPEG); none when missing.
    static std::optional<std::filesystem::path> FindPicture(std::string_view resourcePath);

private:
    static std::optional<std::filesystem::path> Find(std::string_view resourcePath,
                                                     std::initializer_list<const char*> extensions);
};

}  // namespace cny
