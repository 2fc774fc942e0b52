#include "platform/prefs.h"

#include <nlohmann/json.hpp>

#include "platform/files.h"
#include "platform/log.h"
#include "platform/save_writer.h"

namespace cny {

Prefs::Prefs(std::filesystem::path file, SaveWriter* writer)
    : file_(std::move(file)), writer_(writer) {
    Load();
}

float Prefs::GetFloat(std::string_view key, float defaultValue) const {
    auto found = values_.find(key);
    return found == values_.end() ? defaultValue : found->second;
}

void Prefs::SetFloat(std::string_view key, float value) {
    values_[std::string(key)] = value;
    Save();
}

bool Prefs::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void Prefs::DeleteKey(std::string_view key) {
    auto found = values_.find(key);
    if (found != values_.end()) {
        values_.erase(found);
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
    nlohmann::json document = nlohmann::json::parse(*text, nullptr, false);
    if (!document.is_object()) {
        Log::Warning("The preference file {0} is unreadable; starting with no preferences.",
                     file_.string());
        return;
    }
    for (const auto& [key, value] : document.items()) {
        if (value.is_number()) {
            values_[key] = value.get<float>();
        }
    }
}

void Prefs::Save() const {
    if (file_.empty()) {
        return;
    }
    nlohmann::json document = nlohmann::json::object();
    for (const auto& [key, value] : values_) {
        document[key] = value;
    }
    if (writer_ != nullptr) {
        writer_->Save(file_, document.dump(2));
    } else {
        WriteTextFileAtomic(file_, document.dump(2));
    }
}

}  // namespace cny
