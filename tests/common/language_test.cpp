/*
 * Checks how the display language is determined, from the raw locale variables to the choice kept
 * between runs. SystemLocale picks a locale string, LanguageForLocale maps it to a language, and
 * StartingLanguage lets a saved choice override that. ChooseLanguage changes the running engine
 * and its stored preferences, while UseLanguage changes the running engine alone. The tests for
 * these two start a second runner on the same data folder to see what was kept.
 */
#include "common/language.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "common/preference_keys.h"
#include "platform/backend/headless/headless_runner.h"
#include "platform/prefs.h"
#include "support/temp_folder.h"

namespace cny {
namespace {

// One locale string and the language it must give. The name becomes the suffix of the generated
// test's name, so it must be unique and made of letters, digits or underscores.
struct LocaleCase {
    const char* name;
    const char* locale;
    Language expected;
};

class LanguageForLocaleTest : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(LanguageForLocaleTest, ChineseLocalesReadTraditionalChineseAndOthersEnglish) {
    EXPECT_EQ(LanguageForLocale(GetParam().locale), GetParam().expected);
}

// The cases vary the letter case, the separator after the language part, and what follows it. A
// bare "zh" counts as Chinese, but "zha_CN" does not, so testing for the prefix "zh" alone would
// be too loose.
INSTANTIATE_TEST_SUITE_P(
    Locales, LanguageForLocaleTest,
    ::testing::Values(LocaleCase{"TaiwanUtf8", "zh_TW.UTF-8", Language::TraditionalChinese},
                      LocaleCase{"Mainland", "zh_CN", Language::TraditionalChinese},
                      LocaleCase{"HongKongWithModifier", "zh_HK.UTF-8@stroke",
                                 Language::TraditionalChinese},
                      LocaleCase{"LanguageOnly", "zh", Language::TraditionalChinese},
                      LocaleCase{"BrowserTag", "zh-TW", Language::TraditionalChinese},
                      LocaleCase{"BrowserTagUpperCase", "ZH-hant", Language::TraditionalChinese},
                      LocaleCase{"AmericanEnglish", "en_US.UTF-8", Language::English},
                      LocaleCase{"C", "C", Language::English},
                      LocaleCase{"Posix", "POSIX", Language::English},
                      LocaleCase{"Empty", "", Language::English},
                      LocaleCase{"French", "fr_FR", Language::English},
                      LocaleCase{"ZhuangIsNotChinese", "zha_CN", Language::English}),
    [](const auto& info) { return std::string(info.param.name); });

// A set of environment variables and the locale string expected from it; a variable left out of
// the map is unset.
struct EnvironmentCase {
    const char* name;
    std::map<std::string, std::string> variables;
    const char* expected;
};

class SystemLocaleTest : public ::testing::TestWithParam<EnvironmentCase> {};

TEST_P(SystemLocaleTest, TakesTheFirstSetOfLcAllLcMessagesAndLang) {
    const auto& variables = GetParam().variables;
    // Stands in for the process environment, so the cases do not depend on the machine running
    // them. Like getenv, it returns null for an unset variable; the other pointers stay valid
    // because the map belongs to the test parameter.
    const auto environment = [&variables](const char* name) -> const char* {
        const auto found = variables.find(name);
        return found == variables.end() ? nullptr : found->second.c_str();
    };
    EXPECT_EQ(SystemLocale(environment), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Environments, SystemLocaleTest,
    ::testing::Values(
        EnvironmentCase{"LcAllWins",
                        {{"LC_ALL", "zh_TW.UTF-8"}, {"LC_MESSAGES", "en_US"}, {"LANG", "fr_FR"}},
                        "zh_TW.UTF-8"},
        EnvironmentCase{
            "LcMessagesBeforeLang", {{"LC_MESSAGES", "en_US"}, {"LANG", "zh_TW"}}, "en_US"},
        EnvironmentCase{"EmptyCountsAsUnset", {{"LC_ALL", ""}, {"LANG", "zh_HK"}}, "zh_HK"},
        EnvironmentCase{"LangAlone", {{"LANG", "C"}}, "C"}, EnvironmentCase{"Nothing", {}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StartingLanguage, ASavedChoiceWinsOverTheLocale) {
    Prefs prefs("");
    EXPECT_EQ(StartingLanguage(prefs, "zh_TW.UTF-8"), Language::TraditionalChinese);
    EXPECT_EQ(StartingLanguage(prefs, "en_US"), Language::English);

    // ChooseLanguage takes an engine rather than bare preferences, so the saved choice is made
    // through a runner. Each choice is tested against a locale that would give the other language.
    HeadlessRunner runner;
    ChooseLanguage(runner.engine(), Language::English);
    EXPECT_EQ(StartingLanguage(runner.engine().prefs(), "zh_TW.UTF-8"), Language::English);
    ChooseLanguage(runner.engine(), Language::TraditionalChinese);
    EXPECT_EQ(StartingLanguage(runner.engine().prefs(), "fr_FR"), Language::TraditionalChinese);
}

TEST(StartingLanguage, AnUnknownStoredValueLeavesItToTheLocale) {
    Prefs prefs("");
    // The language is stored as a number, and 7 belongs to no language. SavedLanguage must report
    // no choice rather than cast it, which lets zh_TW decide.
    prefs.SetFloat(PreferenceKeys::kLanguage, 7);
    EXPECT_EQ(SavedLanguage(prefs), std::nullopt);
    EXPECT_EQ(StartingLanguage(prefs, "zh_TW"), Language::TraditionalChinese);
}

TEST(ChooseLanguage, IsUsedAtOnceAndKeptForTheNextRun) {
    // The folder is declared outside the block so that it outlives the first runner, which is
    // destroyed before the second one opens the same data.
    testing::TempFolder folder;
    {
        HeadlessRunner runner(HeadlessOptions{.dataFolder = folder.path()});
        EXPECT_EQ(CurrentLanguage(runner.engine()), Language::TraditionalChinese);
        ChooseLanguage(runner.engine(), Language::English);
        EXPECT_EQ(CurrentLanguage(runner.engine()), Language::English);
    }
    HeadlessRunner next(HeadlessOptions{.dataFolder = folder.path()});
    EXPECT_EQ(SavedLanguage(next.engine().prefs()), Language::English);
}

TEST(UseLanguage, IsForThisRunOnly) {
    testing::TempFolder folder;
    {
        HeadlessRunner runner(HeadlessOptions{.dataFolder = folder.path()});
        UseLanguage(runner.engine(), Language::English);
        EXPECT_EQ(CurrentLanguage(runner.engine()), Language::English);
    }
    // The second run finds no saved language, although English was current in the first.
    HeadlessRunner next(HeadlessOptions{.dataFolder = folder.path()});
    EXPECT_EQ(SavedLanguage(next.engine().prefs()), std::nullopt);
}

TEST(LanguageCode, NamesEachLanguageForTheCommandLine) {
    for (Language language : kLanguages) {
        EXPECT_EQ(LanguageFromCode(LanguageCode(language)), language);
    }
    // The round trip above would still pass if the codes were renamed, so the literal codes are
    // pinned here; an unknown code gives no language.
    EXPECT_EQ(LanguageFromCode("zh-Hant"), Language::TraditionalChinese);
    EXPECT_EQ(LanguageFromCode("en"), Language::English);
    EXPECT_EQ(LanguageFromCode("de"), std::nullopt);
    EXPECT_EQ(LanguageName(Language::TraditionalChinese), "繁體中文");
    EXPECT_EQ(LanguageName(Language::English), "English");
}

}  // namespace
}  // namespace cny
