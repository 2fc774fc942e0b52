#pragma once
// The names of the parts a quiz scene builds. The components are handed their parts; the names
// are what the builders call them, one spelling for every scene, and what tests and tools find
// them by.
#include <initializer_list>
#include <string>
#include <string_view>

namespace Brisvale::part_names {

// The object holding the controller and the quiz's sound source.
inline constexpr const char* kGameControllerTag = "GameController";

// The label of a part that shows one text: a counter, a button's caption, the question.
inline constexpr const char* kText = "Text";

// On the game screen.
inline constexpr const char* kTimerIcon = "TimerIcon";
inline constexpr const char* kTimerBar = "Bar";
inline constexpr const char* kPlayersObject = "PlayersObject";
inline constexpr const char* kProgressObject = "ProgressObject";
inline constexpr const char* kProgressTab = "Tab";
// A player's lives bar may stand in a track of this name, hidden with it.
inline constexpr const char* kLivesTrack = "LivesTrack";

// Below the question panel (and "Image" and "Video" below the full-size picture too).
inline constexpr const char* kFollowup = "Followup";
inline constexpr const char* kButtonContinue = "ButtonContinue";
inline constexpr const char* kButtonShare = "ButtonShare";
inline constexpr const char* kImage = "Image";
inline constexpr const char* kVideo = "Video";
// The question panel's "Image" may stand in a frame of this name, which clips its close-up.
inline constexpr const char* kPictureFrame = "PictureFrame";
// Labels of the question panel: how the last answer went, and whose turn it is.
inline constexpr const char* kAnswerResult = "AnswerResult";
inline constexpr const char* kTurnText = "TurnText";

// Below the start screen: the players slider and its handle's label.
inline constexpr const char* kNumberOfPlayers = "NumberOfPlayers";
inline constexpr const char* kHandleSlideArea = "HandleSlideArea";
inline constexpr const char* kHandle = "Handle";

// Below the game-over and victory screens.
inline constexpr const char* kTextTitle = "TextTitle";
inline constexpr const char* kScoreTexts = "ScoreTexts";
inline constexpr const char* kTextScore = "TextScore";
inline constexpr const char* kTextHighScore = "TextHighScore";
inline constexpr const char* kTextProgress = "TextProgress";
inline constexpr const char* kRankingTable = "Players";       // below kScoreTexts
inline constexpr const char* kWinnerIcon = "WinnerIcon";      // in each row of the table
inline constexpr const char* kRightAnswers = "RightAnswers";  // in each row, beside the points
inline constexpr const char* kTextResult = "TextResult";

// The category wheel: its screen, the turning holder (the spin clip's target), the wheel and the
// template slice below it, and a slice's parts.
inline constexpr const char* kCategoryWheel = "CategoryWheel";
inline constexpr const char* kWheelHolder = "WheelHolder";
inline constexpr const char* kWheel = "Wheel";
inline constexpr const char* kCategorySlice = "Category";
inline constexpr const char* kSliceFill = "Slice";
inline constexpr const char* kSliceIcon = "Icon";
// A label of the wheel screen naming the category to play once the wheel has stopped.
inline constexpr const char* kChosenCategory = "ChosenCategory";

// The path of a part below another, name by name: PartPath({kScoreTexts, kTextScore}).
inline std::string PartPath(std::initializer_list<std::string_view> names) {
    std::string path;
    for (const std::string_view name : names) {
        if (!path.empty()) {
            path += '/';
        }
        path += name;
    }
    return path;
}

}  // namespace Brisvale::part_names
