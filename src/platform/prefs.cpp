#include "platform/prefs.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdlib>
#include <limits>

#include "platform/files.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/save_writer.h"
#include "platform/utf8.h"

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

// The text with every byte that starts no well-formed character replaced by U+FFFD, as the
// writer can only write characters.
std::string WellFormed(std::string_view text) {
    std::string out;
    utf8::ForEachCodePoint(text, [&out](const utf8::CodePoint& point) {
        if (point.value == utf8::kReplacementCharacter) {
            utf8::Append(out, point.value);
        } else {
            out += point.bytes;
        }
    });
    return out;
}

// The game's reader takes a few number forms JSON does not ("01", "1."); they are written as
// the number they stand for.
nlohmann::json ToNumber(const std::string& text) {
    nlohmann::json number = nlohmann::json::parse(text, nullptr, false);
    return number.is_discarded() ? nlohmann::json(std::strtod(text.c_str(), nullptr)) : number;
}

// A value read by the game's JSON reader, for the writer; its depth is bounded by that reader.
nlohmann::json ToDocument(const JsonNode& node) {
    switch (node.kind()) {
        case JsonNode::Kind::Null:
            return nullptr;
        case JsonNode::Kind::Boolean:
            return node.AsBool();
        case JsonNode::Kind::Number:
            return ToNumber(node.NumberText());
        case JsonNode::Kind::String:
            return WellFormed(node.AsString());
        case JsonNode::Kind::Array: {
            nlohmann::json array = nlohmann::json::array();
            for (const JsonNode& element : node.Elements()) {
                array.push_back(ToDocument(element));
            }
            return array;
        }
        case JsonNode::Kind::Object: {
            nlohmann::json object = nlohmann::json::object();
            for (const auto& [key, value] : node.Members()) {
                object[WellFormed(key)] = ToDocument(value);
            }
            return object;
        }
    }
    return nullptr;
}

std::string Dump(const nlohmann::json& document, int indent = -1) {
    return document.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

void AddEntry(PrefsEntries& entries, const std::string& key, const JsonNode& value) {
    entries.values.erase(key);
    entries.others.erase(key);
    if (value.kind() != JsonNode::Kind::Number) {
        entries.others[key] = Dump(ToDocument(value));
        return;
    }
    // strtod, unlike from_chars, tells a number too large (±HUGE_VAL) from one too small (0).
    const double number = std::strtod(value.NumberText().c_str(), nullptr);
    const float stored = ClampToFloat(number);
    if (std::abs(number) > kLargest) {
        Log::Warning(
            "The preference {0} holds {1}, beyond what the game can hold; it reads as {2}.", key,
            value.NumberText(), stored);
        // Beyond double range too, it has no text to keep but the clamped float's.
        if (const nlohmann::json kept = ToNumber(value.NumberText());
            std::isfinite(kept.get<double>())) {
            entries.others[key] = Dump(kept);
        }
    }
    entries.values[key] = stored;
}

}  // namespace

PrefsReading ReadPrefs(std::string_view text) {
    const JsonMembers read = ReadJsonMembers(text);
    PrefsReading reading;
    reading.damaged = !read.whole;
    for (const auto& [key, value] : read.members) {
        AddEntry(reading.entries, WellFormed(key), value);
    }
    return reading;
}

std::string FormatPrefs(const PrefsEntries& entries) {
    nlohmann::json document = nlohmann::json::object();
    for (const auto& [key, value] : entries.values) {
        document[key] = value;
    }
    // Last: a number beyond float range is written as it was read.
    for (const auto& [key, text] : entries.others) {
        if (nlohmann::json value = nlohmann::json::parse(text, nullptr, false);
            !value.is_discarded()) {
            document[key] = std::move(value);
        }
    }
    return Dump(document, 2);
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
    std::optional<std::string> text = ReadTextFile(file_, kMaximumPrefsBytes + 1);
    if (!text) {
        return;
    }
    const bool tooLong = text->size() > kMaximumPrefsBytes;
    if (tooLong) {
        text->resize(kMaximumPrefsBytes);
    }
    PrefsReading reading = ReadPrefs(*text);
    entries_ = std::move(reading.entries);
    if (tooLong || reading.damaged) {
        SetAsideDamagedFile();
    }
}

// The damaged file is copied, not moved: should the copy of what was read fail to be written,
// the next run still finds it.
void Prefs::SetAsideDamagedFile() {
    if (const std::error_code error = KeepDamagedCopy(file_)) {
        Log::Warning(
            "The preference file {0} is damaged and could not be copied aside: {1}; the {2} "
            "preferences that could be read are kept.",
            file_.string(), error.message(), entries_.values.size() + entries_.others.size());
    } else {
        damagedCopy_ = DamagedCopyName(file_);
        Log::Warning(
            "The preference file {0} is damaged; the {1} preferences that could be read are kept, "
            "and the file as it was is in {2}.",
            file_.string(), entries_.values.size() + entries_.others.size(), damagedCopy_.string());
    }
    Save();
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
