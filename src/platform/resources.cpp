/*
 * Maps resource names without extension to files under one process-wide data folder. That folder
 * starts from the environment variable or the built-in default, and startup code can replace it
 * through the setters. Lookups check the name, join it to the "Resources" subfolder and try a list
 * of extensions in order. Failure shows as an empty optional, not an exception from the file
 * checks.
 */
#include "platform/resources.h"

#include <cstdlib>

#include "platform/files.h"

#ifndef CNY_DEFAULT_ASSETS_DIR
// Used when the build defines no folder; being relative, it resolves against the working
// directory.
#define CNY_DEFAULT_ASSETS_DIR "assets"
#endif

namespace cny {
namespace {

// A developer's CNY_ASSETS_DIR names the data for every run, installed or not.
const char* DataPathFromEnvironment() {
    const char* fromEnvironment = std::getenv("CNY_ASSETS_DIR");
    // A variable that is set but empty counts as unset.
    return fromEnvironment != nullptr && *fromEnvironment != '\0' ? fromEnvironment : nullptr;
}

std::filesystem::path& DataPath() {
    // Initialised on first use, so the default is ready however early a static loader asks. Later
    // changes come through the returned reference.
    static std::filesystem::path path = [] {
        const char* fromEnvironment = DataPathFromEnvironment();
        return std::filesystem::path(fromEnvironment ? fromEnvironment : CNY_DEFAULT_ASSETS_DIR);
    }();
    return path;
}

// Resource paths come from content (and, for question pictures, from downloaded files), so a path
// may only name something inside the resources folder.
bool StaysInside(const std::filesystem::path& relative) {
    // On Windows a path such as "C:x" is relative yet has a root name, and joining it could
    // replace the base folder.
    if (relative.empty() || relative.is_absolute() || relative.has_root_name()) {
        return false;
    }
    for (const auto& part : relative) {
        // Refuses ".." anywhere, even in "a/../b", which would end up inside.
        if (part == "..") {
            return false;
        }
    }
    return true;
}

}  // namespace

// Unlike SetInstalledDataPath, this overrides the environment variable as well.
void Resources::SetApplicationDataPath(std::filesystem::path path) {
    DataPath() = std::move(path);
}

void Resources::SetInstalledDataPath(std::filesystem::path path) {
    if (DataPathFromEnvironment() == nullptr) {
        DataPath() = std::move(path);
    }
}

std::optional<std::filesystem::path> Resources::InstalledDataBeside(
    const std::filesystem::path& executableFolder,
    const std::filesystem::path& relativeToExecutable) {
    const std::filesystem::path folder =
        (executableFolder / relativeToExecutable).lexically_normal();
    std::error_code error;
    if (!std::filesystem::is_directory(folder / "Resources", error)) {
        return std::nullopt;
    }
    return folder;
}

const std::filesystem::path& Resources::ApplicationDataPath() {
    return DataPath();
}

std::filesystem::path Resources::ResourcesRoot() {
    return DataPath() / "Resources";
}

std::optional<std::filesystem::path> Resources::Find(
    std::string_view resourcePath, std::initializer_list<const char*> extensions) {
    std::filesystem::path relative = std::filesystem::u8path(resourcePath);
    if (!StaysInside(relative)) {
        return std::nullopt;
    }
    const std::filesystem::path base = ResourcesRoot() / relative;
    for (const char* extension : extensions) {
        std::filesystem::path candidate = base;
        // Appends to the last name as it stands: "lantern" becomes "lantern.png", and a dot
        // already in the name survives, which replace_extension would cut.
        candidate += extension;
        std::error_code error;
        if (std::filesystem::is_regular_file(candidate, error)) {
            return candidate;
        }
    }
    return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view resourcePath) {
    // The order decides when several files share a name: a .csv wins over a .txt.
    auto file = Find(resourcePath, {".csv", ".txt", ".json", ".xml", ".bytes"});
    if (!file) {
        return std::nullopt;
    }
    return ReadTextFile(*file);
}

std::optional<std::filesystem::path> Resources::FindPicture(std::string_view resourcePath) {
    return Find(resourcePath, {".png", ".jpg", ".jpeg"});
}

}  // namespace cny
