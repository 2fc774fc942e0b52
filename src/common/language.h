#pragma once
// The language the game's texts are shown in. It follows the system's locale unless the player
// chose one (kept in the preference store); the engine holds this run's language as a service,
// so scene builders and components read it through the engine they already have.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace cny {

class Engine;
class Prefs;

enum class Language { TraditionalChinese, English };

inline constexpr std::array kLanguages = {Language::TraditionalChinese, Language::English};

// Each language named in itself ("繁體中文", "English"), as a language switch lists them.
std::string_view LanguageName(Language language);
// "zh-Hant" or "en", as the command line takes them.
std::string_view LanguageCode(Language language);
std::optional<Language> LanguageFromCode(std::string_view code);

// A POSIX locale ("zh_TW.UTF-8") or a browser's language tag ("zh-TW"): Chinese of any region
// reads Traditional Chinese, anything else (C, POSIX, none) English.
Language LanguageForLocale(std::string_view locale);
// The locale that decides the messages' language: the first of LC_ALL, LC_MESSAGES and LANG that
// is set and not empty, as the C library picks it; empty when none is.
std::string SystemLocale(const std::function<const char*(const char*)>& environment);

// The player's saved choice, if any (an unknown stored value counts as none).
std::optional<Language> SavedLanguage(const Prefs& prefs);
// The saved choice wins over the locale.
Language StartingLanguage(const Prefs& prefs, std::string_view locale);

// The language texts are shown in now; 繁體中文 when none was set on this engine.
Language CurrentLanguage(const Engine& engine);
// For this run only: start-up, a language forced on the command line, tests.
void UseLanguage(Engine& engine, Language language);
// The player's choice: used from now on and saved for later runs. Scenes built after the call
// show it; a scene already built keeps the texts it was built with.
void ChooseLanguage(Engine& engine, Language language);

}  // namespace cny
