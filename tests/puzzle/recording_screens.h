/*
 * Turns the game manager's calls into plain strings, so that a test can compare a whole sequence,
 * order included, with a list of expected lines. Two things are kept outside that list: the words
 * of a completed board and the hint availability, each held as the latest value.
 */
#pragma once
// A stand-in for the word puzzle's screens that writes down, one line per call and in order, what
// the game manager tells them.
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "puzzle/game_manager.h"
#include "puzzle/puzzle_screens.h"

namespace puzzle_testing {

class RecordingScreens final : public PuzzleScreens {
public:
    // Records just the category names, joined by commas: categories A and B with a false flag give
    // "Initialize A,B false".
    void Initialize(const std::vector<GameManager::CategoryInfo>& categoryInfos,
                    bool startOnBoardScreen) override {
        std::vector<std::string> names;
        for (const GameManager::CategoryInfo& info : categoryInfos) {
            names.push_back(info.name);
        }
        calls.push_back(fmt::format("Initialize {} {}", fmt::join(names, ","), startOnBoardScreen));
    }
    void UpdateDescriptionText(const std::string& category, std::int32_t numberOfLevels,
                               std::int32_t totalCompletedLevels,
                               std::int32_t nextLevelNumber) override {
        calls.push_back(fmt::format("UpdateDescriptionText {} {} {} {}", category, numberOfLevels,
                                    totalCompletedLevels, nextLevelNumber));
    }
    void UpdateGameUI(const std::string& category, std::int32_t levelNumber,
                      const std::string& icon) override {
        calls.push_back(fmt::format("UpdateGameUI {} {} {}", category, levelNumber, icon));
    }
    void UpdateHintText(std::int32_t hints) override {
        calls.push_back(fmt::format("UpdateHintText {}", hints));
    }
    void BoardCompleted(const std::string& category, std::int32_t levelNumber,
                        const std::string& icon, const std::vector<std::string>& words,
                        Finished finished) override {
        // Indexed by the enum's numeric value, so the names must stay in the order of Finished's
        // values; a value beyond the third would read past the array.
        constexpr const char* kFinished[] = {"Level", "Category", "AllCategories"};
        calls.push_back(fmt::format("BoardCompleted {} {} {} {}", category, levelNumber, icon,
                                    kFinished[static_cast<int>(finished)]));
        completedWords = words;
    }

    // Adds no line to calls, so however often availability is told, the expected sequence stays
    // the same.
    void UpdateHintAvailability(bool available) override { hintAvailable = available; }
    void ShowNotice(const std::string& text) override {
        calls.push_back(fmt::format("ShowNotice {}", text));
    }
    void OfferRestart() override { calls.push_back("OfferRestart"); }

    // Grows for the recorder's whole life; a test interested in later calls alone has to clear it
    // first.
    std::vector<std::string> calls;
    std::vector<std::string> completedWords;  // as the last BoardCompleted gave them
    // Empty until the first call, which keeps "never told" apart from "told false".
    std::optional<bool> hintAvailable;        // the last availability told
};

}  // namespace puzzle_testing
