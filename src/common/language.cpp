/*
 * Chooses between the two languages and keeps the choice. StartingLanguage prefers the saved
 * language to the one the locale suggests; UseLanguage places a language in the engine's services,
 * where CurrentLanguage finds it, and ChooseLanguage also writes it to the preferences.
 */
#include "common/language.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "common/preference_keys.h"
#include "platform/engine.h"
#include "platform/prefs.h"

namespace cny {
namespace {

// This run's language, one per engine.
struct LanguageInUse {
    Language language;
};

// How the preference store, which holds floats, keeps each language.
float StoredValue(Language language) {
    return language == Language::TraditionalChinese ? 1.0f : 2.0f;
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               // std::tolower is undefined for negative values, which a plain char can hold.
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

}  // namespace

std::string_view LanguageName(Language language) {
    return language == Language::TraditionalChinese ? "繁體中文" : "English";
}

std::string_view LanguageCode(Language language) {
    return language == Language::TraditionalChinese ? "zh-Hant" : "en";
}

std::optional<Language> LanguageFromCode(std::string_view code) {
    for (Language language : kLanguages) {
        if (code == LanguageCode(language)) {
            return language;
        }
    }
    return std::nullopt;
}

// Any Chinese locale counts, whatever its region: "zh", "zh_TW.UTF-8" and "zh-CN" match, while
// "zha" does not. The prefix check guarantees two characters, and the size test guards the read of
// the third.
Language LanguageForLocale(std::string_view locale) {
    const bool chinese = StartsWithIgnoringCase(locale, "zh") &&
                         (locale.size() == 2 || locale[2] == '_' || locale[2] == '-' ||
                          locale[2] == '.' || locale[2] == '@');
    return chinese ? Language::TraditionalChinese : Language::English;
}

// Follows the POSIX precedence, with an empty variable treated like an unset one. With none set
// the result is empty, which LanguageForLocale turns into English.
std::string SystemLocale(const std::function<const char*(const char*)>& environment) {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = environment(variable);
        if (value != nullptr && *value != '\0') {
            return value;
        }
    }
    return {};
}

std::optional<Language> SavedLanguage(const Prefs& prefs) {
    if (!prefs.HasKey(PreferenceKeys::kLanguage)) {
        return std::nullopt;
    }
    const float stored = prefs.GetFloat(PreferenceKeys::kLanguage);
    for (Language language : kLanguages) {
        // Exact comparison works because 1 and 2 have exact float representations. Any other
        // stored number counts as no choice, so StartingLanguage falls back to the locale.
        if (stored == StoredValue(language)) {
            return language;
        }
    }
    return std::nullopt;
}

Language StartingLanguage(const Prefs& prefs, std::string_view locale) {
    return SavedLanguage(prefs).value_or(LanguageForLocale(locale));
}

Language CurrentLanguage(const Engine& engine) {
    const auto* inUse = engine.services().Get<LanguageInUse>();
    // Applies until UseLanguage has been called for this engine.
    return inUse != nullptr ? inUse->language : Language::TraditionalChinese;
}

void UseLanguage(Engine& engine, Language language) {
    engine.services().Provide(std::make_unique<LanguageInUse>(LanguageInUse{language}));
}

// Takes effect for this run and is remembered; UseLanguage alone leaves the saved choice as it
// was.
void ChooseLanguage(Engine& engine, Language language) {
    UseLanguage(engine, language);
    engine.prefs().SetFloat(PreferenceKeys::kLanguage, StoredValue(language));
}

}  // namespace cny
