/*
 * Readies an engine for play and opens its first scene. OpenFirstScene settles the language, then
 * provides the services, then registers the scenes, and loads one last, so that the scene finds
 * all of this in place. The other functions are steps a run takes around it: clearing leftovers,
 * measuring text and filling the draw list.
 */
#include "app/game_start.h"

#include <cstdio>
#include <utility>

#include "app/scene_registry.h"
#include "app/scenes/quiz_scenes.h"
#include "app/scenes/save_failure_notice_view.h"
#include "boards/calendar_date.h"
#include "platform/backend/sdl/font_text_metrics.h"
#include "platform/backend/stand_in/ad_placeholders.h"
#include "platform/files.h"
#include "platform/widgets/draw_list_builder.h"

namespace cny::app {
namespace {

std::string SceneName(const Options& options) {
    return options.scene.empty() ? std::string(DefaultScene()) : options.scene;
}

}  // namespace

void PrintError(const std::string& message) {
    std::fprintf(stderr, "%s\n", message.c_str());
}

bool OpenFirstScene(Engine& engine, const Options& options, std::unique_ptr<HttpClient> http) {
    UseLanguage(engine,
                options.language.value_or(StartingLanguage(engine.prefs(), options.locale)));
    stand_in::InstallStandInAds(engine);
    engine.services().Provide<HttpClient>(std::move(http));
    // ParseCommandLine has already refused a --date that is no day, so for a command-line run
    // nullopt here means that none was given.
    engine.services().Provide<DailyClock>(std::make_unique<DailyClock>(
        options.date ? CalendarDate::Parse(*options.date) : std::nullopt));
    if (!options.questionsUrl.empty()) {
        engine.services().Provide<QuestionFileAddress>(
            std::make_unique<QuestionFileAddress>(QuestionFileAddress{options.questionsUrl}));
    }
    RegisterScenes(engine);
    AddSaveFailureNotice(engine);
    const std::string name = SceneName(options);
    // The check must follow RegisterScenes. It also covers options that were not filled by
    // ParseCommandLine, which refuses unknown names itself.
    if (!engine.HasScene(name)) {
        PrintError(UnknownSceneSentence(name));
        return false;
    }
    return engine.LoadSceneNow(name);
}

void RemoveInterruptedSaves(const Engine& engine) {
    RemoveStaleTemporaries(engine.DataFolder());
    // Both kinds of file may share one folder, which is then swept once.
    if (engine.SettingsFolder() != engine.DataFolder()) {
        RemoveStaleTemporaries(engine.SettingsFolder());
    }
}

// Text is measured with the fonts it will be drawn with, in every mode.
void ProvideTextMetrics(Engine& engine, const std::shared_ptr<sdl::FontLibrary>& fonts) {
    engine.services().Provide<widgets::TextMetrics>(std::make_unique<sdl::FontTextMetrics>(fonts));
}

void DrawScene(Engine& engine, widgets::DrawList& list) {
    widgets::BuildDrawList(engine, list);
}

}  // namespace cny::app
