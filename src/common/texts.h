#pragma once
// Every text the player reads that the game itself writes, in each language, by key. Content
// (board words, level and song titles, quiz questions) is shown as authored and is not here; nor
// are log messages, which stay in English for developers.
//
//   label.SetText(cny::Text(engine(), cny::TextKey::LevelLoadFailed));
//   hint.SetText(cny::FormatText(engine(), cny::TextKey::HintButton, hints));   // "HINT! (3)"
//
// A key is an enumerator, and the table must hold a row for each in key order (checked when it
// compiles), so no text can be missing in one language.
#include <fmt/format.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "common/language.h"

namespace cny {

enum class TextKey {
    // The start menu.
    MenuTitle,
    MenuSubtitle,
    WordPuzzleTitle,
    WordPuzzleSubtitle,
    Quiz1Title,
    Quiz1Subtitle,
    Quiz2Title,
    Quiz2Subtitle,
    Quiz3Title,
    Quiz3Subtitle,
    QuizHeading,
    UnlockCaption,
    BestScoreCaption,
    // The word puzzle: its list, board, notices and level-complete screen.
    CategoryProgress,
    NextLevelOfCategory,
    AllLevelsCompleted,
    NumberedLevel,
    HintButton,
    FirstMove,
    RefusedChain,
    AlreadyFound,
    LevelLoadFailed,
    BlockedBoard,
    ConfirmRestart,
    RestartConfirm,
    RestartCancel,
    AdvertNotReady,
    ProgressNotRestored,
    LevelComplete,
    NextLevelButton,
    CategoryFinishedHeading,
    CategoryFinishedText,
    AllFinishedHeading,
    AllFinishedText,
    BackToListButton,
    // Every scene: a save that failed.
    SaveFailed,
    NoPlayerFolder,
    SettingsSetAside,
    // The quiz: start screens, questions, end screens and the wheel.
    Quiz1StartTitle,
    Quiz1StartSubtitle,
    Quiz1Rules,
    Quiz2StartTitle,
    Quiz2StartSubtitle,
    Quiz2Rules,
    Quiz3StartTitle,
    Quiz3StartSubtitle,
    Quiz3Rules,
    StartBestScore,
    StartButton,
    PlayerCount,
    PlayerName,
    PlayersTurn,
    BonusCaption,
    CorrectAnswersCaption,
    RightAnswer,
    WrongAnswer,
    TimeUp,
    ContinueButton,
    NextQuestionButton,
    TapToClose,
    PausedTitle,
    ResumeButton,
    MainMenuButton,
    PlayAgainButton,
    GameOverTitle,
    VictoryTitle,
    ResultsTitle,
    ScoreLine,
    RightAnswerCount,
    HighScoreLine,
    OneWinner,
    DrawBetween,
    NameSeparator,
    WheelTitle,
    WheelRules,
    ChosenCategory,
    NextCategoryButton,
    CategorySongs,
    CategoryCustoms,
    CategoryFoods,
    CategoryZodiac,
    CategoryRiddles,
    CategoryRegions,
    // The quiz's question file: downloading it, and why it could not be played.
    DownloadingQuestions,
    BackButton,
    QuestionsNotLoaded,
    QuestionsUnreadable,
    QuestionsNotFound,
    ServerError,
    ConnectionProblem,
    // The UI gallery.
    GalleryTitle,
    GalleryLabels,
    GalleryFills,
    GalleryButtons,
    PlaySoundButton,
    DisabledButton,
    ClickCount,
    GallerySlider,
    SliderValue,
    GalleryLayouts,
    GalleryAnimation,
    // The settings, and the start menu's way there.
    Settings,
    SoundEffectsSetting,
    MusicSetting,
    FullscreenSetting,
    FullscreenUnavailable,
    VibrationSetting,
    VibrationUnavailable,
    LanguageSetting,
    SwitchOn,
    SwitchOff,
    // The day's board: the start menu's button, its scene, the result and what is shared.
    DailyTitle,
    DailyToday,
    DailyNextBoard,
    DailyMaking,
    DailyUnavailable,
    DailyRecordDamaged,
    DailyRecordPartlyRead,
    DailyBoardTitle,
    DailySolvedHeading,
    DailyResult,
    DailyStats,
    DailyArchiveResult,
    DailyShareButton,
    DailyCopied,
    DailyShared,
    DailyShareFailed,
    DailyMenuButton,
    DailyArchiveButton,
    DailyArchiveHeading,
    DailyShareText,
    DailySolvedWord,
    DailyUnsolvedWord,
    // The start menu's question before a browser page is left.
    LeaveQuestion,
    LeaveConfirm,
    LeaveCancel,

    Count
};

inline constexpr std::size_t kTextKeyCount = static_cast<std::size_t>(TextKey::Count);

// The text of `key` in `language`; a format text when it has "{0}" placeholders.
std::string_view TextIn(Language language, TextKey key);
// The key's name as written in the code ("HintButton"), for messages about the table.
std::string_view TextKeyName(TextKey key);

// A text whose placeholders its arguments do not fill is logged as an error and shown as it
// stands.
void LogTextFormatFault(TextKey key, std::string_view fault);

template <typename... Args>
std::string FormatTextIn(Language language, TextKey key, const Args&... args) {
    const std::string_view text = TextIn(language, key);
    try {
        return fmt::format(fmt::runtime(text), args...);
    } catch (const fmt::format_error& error) {
        LogTextFormatFault(key, error.what());
        return std::string(text);
    }
}

// In the engine's current language.
std::string Text(const Engine& engine, TextKey key);
template <typename... Args>
std::string FormatText(const Engine& engine, TextKey key, const Args&... args) {
    return FormatTextIn(CurrentLanguage(engine), key, args...);
}

}  // namespace cny
