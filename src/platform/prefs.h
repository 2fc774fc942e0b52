#pragma once
// The preference store: floats by key, kept in one small file in the player's data folder and
// written (atomically) on every change, so a value set in one run is there in the next.
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace cny {

class SaveWriter;

class Prefs {
public:
    // An empty path keeps the values in memory only. Saves go through `writer`, or are written
    // before returning when there is none.
    explicit Prefs(std::filesystem::path file, SaveWriter* writer = nullptr);

    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    void SetFloat(std::string_view key, float value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);

    const std::filesystem::path& File() const { return file_; }

private:
    void Load();
    void Save() const;

    std::filesystem::path file_;
    SaveWriter* writer_;
    std::map<std::string, float, std::less<>> values_;
};

}  // namespace cny
