#pragma once
// The three quiz scenes the start menu opens. Each runs Brisvale::BVLGameController on its own
// screens and keeps its best score under its name followed by "HighScore".
//   "CS_Game1"        one player, the New Year songs, three lives, a follow-up after each answer.
//   "CS_Game2"        one to four players taking turns through three categories chosen on a
//                     category wheel.
//   "CS_GameVertical" one player, ten questions mixed from every question file (or from the
//                     configured web address), with a progress strip and picture close-ups.
// Their questions are read from the XML question files in <application data>/quiz when the scene
// is built, so content changes need no rebuild.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "common/texts.h"
#include "platform/color.h"
#include "platform/engine.h"
#include "quiz/quiz_types.h"

namespace cny::app {

inline constexpr const char* kQuizGame1Scene = "CS_Game1";
inline constexpr const char* kQuizGame2Scene = "CS_Game2";
inline constexpr const char* kQuizVerticalScene = "CS_GameVertical";

// One packaged question file: the category it makes on the wheel (name, icon, slice colour).
struct QuizCategory {
    TextKey name;
    const char* icon;
    Color color;
    const char* file;
};
// Every packaged question file, in the wheel's order; CS_GameVertical mixes them all.
inline constexpr QuizCategory kQuizCategories[] = {
    {TextKey::CategorySongs, "Images/quiz/category_songs", Color::FromHex(0xE53935),
     "cny_songs.xml"},
    {TextKey::CategoryCustoms, "Images/quiz/red_packet", Color::FromHex(0xF9A825),
     "cny_customs.xml"},
    {TextKey::CategoryFoods, "Images/quiz/dumpling", Color::FromHex(0xD84315), "cny_foods.xml"},
    {TextKey::CategoryZodiac, "Images/quiz/category_zodiac", Color::FromHex(0xAD1457),
     "cny_zodiac.xml"},
    {TextKey::CategoryRiddles, "Images/quiz/category_riddles", Color::FromHex(0x2E7D32),
     "cny_riddles.xml"},
    {TextKey::CategoryRegions, "Images/quiz/category_regions", Color::FromHex(0x1565C0),
     "cny_regions.xml"},
};

// A run's choice of where CS_GameVertical downloads its question file from, provided as an
// engine service; without it the scene keeps to its configured address.
struct QuestionFileAddress {
    std::string url;
};

void BuildQuizGame1(Engine& engine);
void BuildQuizGame2(Engine& engine);
void BuildQuizVertical(Engine& engine);

// <application data>/quiz/<file name>
std::filesystem::path QuizFilePath(std::string_view fileName);
// The text of a question file; empty, with an error logged, when it cannot be read.
std::string ReadQuizFile(std::string_view fileName);
// The questions of a question file; none, with an error logged, when it cannot be read.
std::vector<Brisvale::Types::Question> LoadQuizQuestions(std::string_view fileName);

}  // namespace cny::app
