#pragma once
// The preference store: floats by key, kept in one small file in the player's data folder and
// written (atomically) on every change, so a value set in one run is there in the next.
#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace cny {

class SaveWriter;

// What a preference file holds: the numbers, as the floats the game reads, and every other
// entry as its JSON text, written back as it was so that nothing a newer or older build stored
// is lost. A number beyond float range reads as the largest float of its sign, with a warning,
// and is kept in `others` too, so that it is written back as it was until the game sets it.
struct PrefsEntries {
    std::map<std::string, float, std::less<>> values;
    std::map<std::string, std::string, std::less<>> others;
};

// The most a preference file is read of; a longer one is damaged (it is a few hundred bytes).
inline constexpr std::size_t kMaximumPrefsBytes = std::size_t{1} << 20;

// Every entry a preference file's text still gives, and whether any part of it could not be
// read (not one JSON object, nested too deep, or cut short: then the entries before the fault).
struct PrefsReading {
    PrefsEntries entries;
    bool damaged = false;
};
PrefsReading ReadPrefs(std::string_view text);
// A file text that ReadPrefs reads back whole as the same entries.
std::string FormatPrefs(const PrefsEntries& entries);

class Prefs {
public:
    // An empty path keeps the values in memory only. Saves go through `writer` (which counts the
    // writes that failed; the values stay in memory meanwhile), or are written before returning
    // when there is none.
    explicit Prefs(std::filesystem::path file, SaveWriter* writer = nullptr);

    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    // A value no file can hold is not stored as it is: infinities are clamped to the largest
    // float of their sign, and NaN leaves the key as it was; both with a warning.
    void SetFloat(std::string_view key, float value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);

    const std::filesystem::path& File() const { return file_; }
    // Where the file found damaged at the start of this run was copied to (FILE.bad, beside it);
    // empty when it was whole. What could still be read of it is kept and written back.
    const std::filesystem::path& DamagedCopy() const { return damagedCopy_; }

private:
    void Load();
    void SetAsideDamagedFile();
    void Save() const;

    std::filesystem::path file_;
    std::filesystem::path damagedCopy_;
    SaveWriter* writer_;
    PrefsEntries entries_;
};

}  // namespace cny
