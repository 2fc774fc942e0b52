#pragma once
// The start-up steps every way of running the game shares: the scenes with the adverts'
// stand-ins and an HTTP client in place, text measured with the fonts it is drawn with, and the
// scene's draw list.
#include <memory>
#include <string>

#include "app/options.h"
#include "platform/backend/sdl/font_library.h"
#include "platform/engine.h"
#include "platform/http.h"
#include "platform/widgets/draw_list.h"

namespace cny::app {

void PrintError(const std::string& message);

// Registers the scenes and opens the options' first one, with the stand-ins for the adverts,
// `http` for question files and the options' question-file address in place; false, with a
// sentence printed, when it is unknown.
bool OpenFirstScene(Engine& engine, const Options& options, std::unique_ptr<HttpClient> http);

// Removes what saves interrupted in an earlier run left in the player's folders; before
// anything writes there.
void RemoveInterruptedSaves(const Engine& engine);

void ProvideTextMetrics(Engine& engine, const std::shared_ptr<sdl::FontLibrary>& fonts);

void DrawScene(Engine& engine, widgets::DrawList& list);

}  // namespace cny::app
