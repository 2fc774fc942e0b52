/*
 * Opens the first scene once per table row and checks which language the engine ends up in. A row
 * combines a locale, an optional saved choice and an optional forced language; the saved one is
 * stored through ChooseLanguage before the scene opens. The stored preference is then compared
 * with the row's own, so a language taken from the locale or the command line must leave it alone.
 */
#include "app/game_start.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "app/scenes/start_menu.h"
#include "common/language.h"
#include "platform/backend/curl/curl_http_client.h"
#include "platform/backend/headless/headless_runner.h"
#include "shell/advertising.h"
#include "support/temp_folder.h"

namespace cny::app {
namespace {

struct StartCase {
    // Ends the generated test's name, so it has to be unique in the table and keep to letters and
    // digits.
    const char* name;
    std::string locale;
    std::optional<Language> saved;
    std::optional<Language> forced;
    Language expected;
};

class GameStartLanguageTest : public ::testing::TestWithParam<StartCase> {};

// The language a run opens its first scene in: --language, else the player's choice, else the
// locale.
TEST_P(GameStartLanguageTest, TheFirstSceneOpensInTheRunsLanguage) {
    const StartCase& c = GetParam();
    // The reset at the end is skipped when the ASSERT below fails, so this one keeps a row from
    // depending on how the one before it ended.
    AdmobController::ResetAppRunForTesting();
    testing::TempFolder data;
    HeadlessRunner runner(HeadlessOptions{data.path()});
    if (c.saved) {
        ChooseLanguage(runner.engine(), *c.saved);
    }
    Options options;
    options.scene = kStartMenuScene;
    options.locale = c.locale;
    options.language = c.forced;
    ASSERT_TRUE(OpenFirstScene(runner.engine(), options, std::make_unique<CurlHttpClient>()));
    EXPECT_EQ(CurrentLanguage(runner.engine()), c.expected);
    // With English saved and Traditional Chinese forced, the run is in Chinese while the
    // preference still reads English.
    EXPECT_EQ(SavedLanguage(runner.engine().prefs()), c.saved) << "the run saves no choice";
    AdmobController::ResetAppRunForTesting();
}

INSTANTIATE_TEST_SUITE_P(
    Runs, GameStartLanguageTest,
    ::testing::Values(StartCase{"TaiwaneseLocale", "zh_TW.UTF-8", std::nullopt, std::nullopt,
                                Language::TraditionalChinese},
                      StartCase{"AmericanLocale", "en_US.UTF-8", std::nullopt, std::nullopt,
                                Language::English},
                      StartCase{"NoLocale", "", std::nullopt, std::nullopt, Language::English},
                      StartCase{"SavedChoiceWinsOverTheLocale", "zh_TW.UTF-8", Language::English,
                                std::nullopt, Language::English},
                      StartCase{"CommandLineWinsOverTheSavedChoice", "en_US", Language::English,
                                Language::TraditionalChinese, Language::TraditionalChinese}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace cny::app
