/*
 * Keeps numbers by key in two maps that mirror one JSON object on disk. The constructor loads the
 * file once; reads then come from memory, and a change updates the maps before the whole object is
 * formatted and saved again. Entries that are not numbers travel beside the floats as JSON text,
 * so a rewrite carries them along. A key sits in one map at a time, which SetFloat maintains.
 */
#include "platform/prefs.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

#include "platform/files.h"
#include "platform/log.h"
#include "platform/save_writer.h"

namespace cny {
namespace {

constexpr float kLargest = std::numeric_limits<float>::max();

// The float nearest to `value` that is not infinite.
float ClampToFloat(double value) {
    // The test comes before the cast because converting a double outside float range is undefined.
    // 1e39 exceeds the limit of about 3.4e38 and becomes kLargest; -1e39 becomes -kLargest. NaN
    // fails the comparison and passes through, so SetFloat turns it away first.
    if (std::abs(value) > kLargest) {
        return std::signbit(value) ? -kLargest : kLargest;
    }
    return static_cast<float>(value);
}

}  // namespace

std::optional<PrefsEntries> ParsePrefs(std::string_view text) {
    // With exceptions off, malformed text yields a discarded value, which is not an object either,
    // so one test covers both cases.
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (!document.is_object()) {
        return std::nullopt;
    }
    PrefsEntries entries;
    for (const auto& [key, value] : document.items()) {
        if (!value.is_number()) {
            entries.others[key] = value.dump();
            continue;
        }
        const double number = value.get<double>();
        const float stored = ClampToFloat(number);
        if (std::abs(number) > kLargest) {
            Log::Warning(
                "The preference {0} holds {1}, beyond what the game can hold; it reads as {2}.",
                key, value.dump(), stored);
        }
        entries.values[key] = stored;
    }
    return entries;
}

std::string FormatPrefs(const PrefsEntries& entries) {
    nlohmann::json document = nlohmann::json::object();
    for (const auto& [key, text] : entries.others) {
        document[key] = nlohmann::json::parse(text);
    }
    for (const auto& [key, value] : entries.values) {
        document[key] = value;
    }
    return document.dump(2);
}

Prefs::Prefs(std::filesystem::path file, SaveWriter* writer)
    : file_(std::move(file)), writer_(writer) {
    Load();
}

// A key whose entry is not a number is absent from this map, so it also gives the default.
float Prefs::GetFloat(std::string_view key, float defaultValue) const {
    auto found = entries_.values.find(key);
    return found == entries_.values.end() ? defaultValue : found->second;
}

void Prefs::SetFloat(std::string_view key, float value) {
    if (std::isnan(value)) {
        Log::Warning("The preference {0} cannot hold NaN; it keeps its value.", key);
        return;
    }
    if (std::isinf(value)) {
        Log::Warning("The preference {0} cannot hold an infinite value; it is set to {1}.", key,
                     ClampToFloat(value));
    }
    // FormatPrefs writes both maps into one object, so the old text entry must go when its key
    // becomes a number.
    if (const auto other = entries_.others.find(key); other != entries_.others.end()) {
        entries_.others.erase(other);
    }
    entries_.values[std::string(key)] = ClampToFloat(value);
    Save();
}

// Sees numbers only, whereas DeleteKey also removes entries of other types.
bool Prefs::HasKey(std::string_view key) const {
    return entries_.values.find(key) != entries_.values.end();
}

void Prefs::DeleteKey(std::string_view key) {
    bool removed = false;
    if (const auto value = entries_.values.find(key); value != entries_.values.end()) {
        entries_.values.erase(value);
        removed = true;
    }
    if (const auto other = entries_.others.find(key); other != entries_.others.end()) {
        entries_.others.erase(other);
        removed = true;
    }
    // Deleting an unknown key costs no write.
    if (removed) {
        Save();
    }
}

void Prefs::Load() {
    if (file_.empty()) {
        return;
    }
    auto text = ReadTextFile(file_);
    if (!text) {
        return;
    }
    std::optional<PrefsEntries> entries = ParsePrefs(*text);
    if (!entries) {
        Log::Warning("The preference file {0} is unreadable; starting with no preferences.",
                     file_.string());
        return;
    }
    entries_ = std::move(*entries);
}

void Prefs::Save() const {
    if (file_.empty()) {
        return;
    }
    if (writer_ != nullptr) {
        writer_->Save(file_, FormatPrefs(entries_));
    } else {
        WriteTextFileAtomic(file_, FormatPrefs(entries_));
    }
}

}  // namespace cny
