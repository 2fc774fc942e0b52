#pragma once
// A stand-in for the word puzzle's screens that keeps what the game manager last told them (what a
// player would see), and writes down, one line per call and in order, every call, for the few
// checks where the order is itself the behaviour (the steps of scene start).
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "puzzle/game_manager.h"
#include "puzzle/puzzle_screens.h"

namespace puzzle_testing {

class RecordingScreens final : public PuzzleScreens {
public:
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
        rows[category] =
            fmt::format("{} {} {}", numberOfLevels, totalCompletedLevels, nextLevelNumber);
        calls.push_back(fmt::format("UpdateDescriptionText {} {}", category, rows[category]));
    }
    void UpdateGameUI(const std::string& category, std::int32_t levelNumber,
                      const std::string& icon) override {
        topBar = fmt::format("{} {} {}", category, levelNumber, icon);
        calls.push_back("UpdateGameUI " + topBar);
    }
    void UpdateHintText(std::int32_t shown) override {
        hints = shown;
        calls.push_back(fmt::format("UpdateHintText {}", shown));
    }
    void BoardCompleted(const std::string& category, std::int32_t levelNumber,
                        const std::string& icon, const std::vector<std::string>& words,
                        Finished finished) override {
        constexpr const char* kFinished[] = {"Level", "Category", "AllCategories"};
        completed = fmt::format("{} {} {} {}", category, levelNumber, icon,
                                kFinished[static_cast<int>(finished)]);
        calls.push_back("BoardCompleted " + completed);
        completedWords = words;
    }

    void UpdateHintAvailability(bool available) override { hintAvailable = available; }
    void ShowNotice(const std::string& text) override {
        calls.push_back(fmt::format("ShowNotice {}", text));
    }
    void OfferRestart() override {
        ++restartsOffered;
        calls.push_back("OfferRestart");
    }

    // What the screens show now.
    std::map<std::string, std::string> rows;  // per category: "levels completed nextLevel"
    std::string topBar;                       // "category levelNumber icon" of the open board
    std::optional<std::int32_t> hints;        // the hint count shown
    std::string completed;                    // the last level-complete screen, with its finish
    std::vector<std::string> completedWords;  // as the last BoardCompleted gave them
    std::optional<bool> hintAvailable;        // the last availability told
    int restartsOffered = 0;

    std::vector<std::string> calls;
};

}  // namespace puzzle_testing
