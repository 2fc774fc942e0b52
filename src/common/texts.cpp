/*
 * Holds the game's own texts in one constant table and looks them up by key and language. A key's
 * number is its row's index, so a lookup is a plain array access with no search; two compile-time
 * checks keep table and enum in step. Text reads the engine's current language and copies the text
 * out, while FormatTextIn in the header takes the view from TextIn, fills its placeholders and
 * comes back to LogTextFormatFault when that fails. Nothing here changes at run time; the language
 * is the only state, and the engine holds it.
 */
#include "common/texts.h"

#include <array>

#include "platform/log.h"

namespace cny {
namespace {

// One key with its name and its text in each language. The views point into string literals, which
// last as long as the program, so a row owns nothing and can be built at compile time. Another
// language would need a field here, an argument in the macro and a case in TextIn.
struct TextRow {
    TextKey key;
    std::string_view name;
    std::string_view traditionalChinese;
    std::string_view english;
};

// Builds a row from one spelling of the key, so that the enumerator and its logged name cannot
// drift apart: CNY_TEXT(SwitchOn, "開", "On") becomes TextRow{TextKey::SwitchOn, "SwitchOn", "開",
// "On"}. Chinese comes before English; both are plain strings, so the compiler would not notice
// them swapped.
#define CNY_TEXT(key, chinese, english)      \
    TextRow {                                \
        TextKey::key, #key, chinese, english \
    }

// The array's size is deduced from the rows, which is what gives the size check below something to
// find; a size written out would fill missing rows with empty ones. Both texts of a row are
// formatted with the same arguments, so a placeholder's number must mean the same value in each,
// wherever it stands in the sentence. CategoryProgress with "Songs", 3 and 10 reads "Songs ·
// Levels done: 3/10" in English. In a text that is formatted, a literal brace has to be doubled.
constexpr std::array kTexts = {
    CNY_TEXT(MenuTitle, "新春遊樂園", "CNY Play"),
    CNY_TEXT(MenuSubtitle, "CNY Play", "新春遊樂園"),
    CNY_TEXT(WordPuzzleTitle, "新春尋字", "Word Puzzle"),
    CNY_TEXT(WordPuzzleSubtitle, "新年歌曲 · 連字成詞", "Spell the words of New Year songs"),
    CNY_TEXT(Quiz1Title, "問答 一", "Quiz 1"),
    CNY_TEXT(Quiz1Subtitle, "新年歌曲", "Songs"),
    CNY_TEXT(Quiz2Title, "問答 二", "Quiz 2"),
    CNY_TEXT(Quiz2Subtitle, "轉盤選題", "The wheel"),
    CNY_TEXT(Quiz3Title, "問答 三", "Quiz 3"),
    CNY_TEXT(Quiz3Subtitle, "新春十問", "Ten questions"),
    CNY_TEXT(QuizHeading, "新春問答", "New Year Quiz"),
    CNY_TEXT(UnlockCaption, "3800 分解鎖", "Unlocks at 3800"),
    CNY_TEXT(BestScoreCaption, "最高分", "Best score"),

    CNY_TEXT(CategoryProgress, "{0} · 關卡進度: {1}/{2}", "{0} · Levels done: {1}/{2}"),
    CNY_TEXT(NextLevelOfCategory, "下一關 {0}", "Next · {0}"),
    CNY_TEXT(AllLevelsCompleted, "全部完成 · 點一下從第 1 關再玩",
             "All done · tap to play again from level 1"),
    CNY_TEXT(NumberedLevel, "第 {0} 關", "Level {0}"),
    CNY_TEXT(HintButton, "提示 ({0})", "HINT! ({0})"),
    CNY_TEXT(FirstMove, "按住並拖過相連的字", "Press and drag across touching tiles"),
    CNY_TEXT(RefusedChain, "換條路試試", "Try another way"),
    CNY_TEXT(AlreadyFound, "這個詞已經找到了", "Already found"),
    CNY_TEXT(LevelLoadFailed, "關卡載入失敗", "The level could not be loaded"),
    CNY_TEXT(BlockedBoard, "這一關已經走不通了，重新開始吧",
             "This board can no longer be finished: start it again"),
    CNY_TEXT(ConfirmRestart, "重新開始這一關？找到的字會清空",
             "Start this level again? The words found are cleared"),
    CNY_TEXT(RestartConfirm, "重新開始", "Restart"),
    CNY_TEXT(RestartCancel, "取消", "Cancel"),
    CNY_TEXT(AdvertNotReady, "廣告載入中，請稍後再試", "The advert is loading, try again soon"),
    CNY_TEXT(ProgressNotRestored, "無法恢復先前的進度",
             "Your earlier progress could not be restored"),
    CNY_TEXT(LevelComplete, "過關！", "Level complete!"),
    CNY_TEXT(NextLevelButton, "下一關", "Next level"),
    CNY_TEXT(CategoryFinishedHeading, "全部過關！", "All levels done!"),
    CNY_TEXT(CategoryFinishedText, "{0}的每一關都完成了", "Every level of {0} is done"),
    CNY_TEXT(AllFinishedHeading, "大功告成！", "All done!"),
    CNY_TEXT(AllFinishedText, "所有關卡都完成了，新年快樂！",
             "Every level is done. Happy New Year!"),
    CNY_TEXT(BackToListButton, "返回列表", "Back to the list"),

    CNY_TEXT(SaveFailed, "無法儲存進度，遊戲照常進行", "Progress cannot be saved; play goes on"),
    CNY_TEXT(NoPlayerFolder, "沒有存放進度的資料夾，進度只保留到遊戲結束",
             "No folder to keep progress in: it lasts until the game closes"),
    CNY_TEXT(SettingsSetAside, "設定檔已損壞，讀得到的設定都已保留",
             "The settings file was damaged; what could be read is kept"),

    CNY_TEXT(Quiz1StartTitle, "新春問答", "New Year Quiz"),
    CNY_TEXT(Quiz1StartSubtitle, "新年歌曲", "New Year songs"),
    CNY_TEXT(Quiz1Rules,
             "答對得獎分，答錯一次獎分減半，錯兩次或超時便失去一條命。"
             "每級答對三題升級，獎分越來越高。三條命用完，遊戲結束。",
             "Right answers earn the bonus; a wrong one halves it. Two misses or the timer "
             "running out cost a life. Three right answers raise the level and the bonus. "
             "Three lives lost end the game."),
    CNY_TEXT(Quiz2StartTitle, "轉盤問答", "Wheel Quiz"),
    CNY_TEXT(Quiz2StartSubtitle, "六個類別 · 轉出三個", "Six categories · three spun"),
    CNY_TEXT(Quiz2Rules,
             "一至四位玩家輪流作答。轉盤選出類別，每類答對升級，"
             "獎分越來越高；答錯一次獎分減半。三個類別後，分數最高者勝。",
             "One to four players take turns. The wheel picks each category; right answers "
             "raise the level and the bonus, a wrong one halves it. After three categories "
             "the best score wins."),
    CNY_TEXT(Quiz3StartTitle, "新春十問", "Ten Questions"),
    CNY_TEXT(Quiz3StartSubtitle, "十條題目 · 六個類別", "Mixed from six categories"),
    CNY_TEXT(Quiz3Rules,
             "十條題目，由淺入深。答對得獎分，答錯一次獎分減半，"
             "錯兩次或超時便失去一條命。有圖的題目，按圖可以放大。",
             "Ten questions, easy to hard. Right answers earn the bonus; a wrong one halves "
             "it. Two misses or the timer running out cost a life. Tap a picture to see it "
             "whole."),
    CNY_TEXT(StartBestScore, "最高分 {0}", "Best score {0}"),
    CNY_TEXT(StartButton, "開始", "Start"),
    CNY_TEXT(PlayerCount, "{0} 位玩家", "{0} PLAYERS"),
    CNY_TEXT(PlayerName, "玩家 {0}", "Player {0}"),
    CNY_TEXT(PlayersTurn, "輪到{0}", "{0}'s turn"),
    CNY_TEXT(BonusCaption, "獎分", "Bonus"),
    CNY_TEXT(CorrectAnswersCaption, "答對題數", "Right answers"),
    CNY_TEXT(RightAnswer, "答對了！", "Right!"),
    CNY_TEXT(WrongAnswer, "答錯了", "Wrong"),
    CNY_TEXT(TimeUp, "時間到！", "Time's up!"),
    CNY_TEXT(ContinueButton, "繼續", "Continue"),
    CNY_TEXT(NextQuestionButton, "繼續", "Next"),
    CNY_TEXT(TapToClose, "輕按關閉", "Tap to close"),
    CNY_TEXT(PausedTitle, "暫停", "Paused"),
    CNY_TEXT(ResumeButton, "繼續遊戲", "Resume"),
    CNY_TEXT(MainMenuButton, "主選單", "Main menu"),
    CNY_TEXT(PlayAgainButton, "再玩一次", "Play again"),
    CNY_TEXT(GameOverTitle, "遊戲結束", "Game Over"),
    CNY_TEXT(VictoryTitle, "恭喜過關", "Well done!"),
    CNY_TEXT(ResultsTitle, "成績", "Results"),
    CNY_TEXT(ScoreLine, "分數 {0}", "Score {0}"),
    CNY_TEXT(RightAnswerCount, "答對 {0} 題", "{0} right"),
    CNY_TEXT(HighScoreLine, "最高得分 {0}", "High score {0}"),
    CNY_TEXT(OneWinner, "{0} 以 {1} 分勝出！", "{0} wins with {1} points!"),
    // {0}: the other winners, the last first, each followed by the name separator.
    CNY_TEXT(DrawBetween, "{0}{1} 平手，各得 {2} 分！",
             "It's a draw between {0}and {1}, each with {2} points!"),
    CNY_TEXT(NameSeparator, "、", ", "),
    CNY_TEXT(WheelTitle, "轉盤選題", "Spin the Wheel"),
    CNY_TEXT(WheelRules, "轉出三個類別，輪流作答，分數累積。",
             "Three categories are spun; take turns, and the scores add up."),
    CNY_TEXT(ChosenCategory, "本輪：{0}", "This round: {0}"),
    CNY_TEXT(NextCategoryButton, "下一類別", "Next category"),
    CNY_TEXT(CategorySongs, "歌曲", "Songs"),
    CNY_TEXT(CategoryCustoms, "習俗", "Customs"),
    CNY_TEXT(CategoryFoods, "美食", "Food"),
    CNY_TEXT(CategoryZodiac, "生肖", "Zodiac"),
    CNY_TEXT(CategoryRiddles, "燈謎", "Riddles"),
    CNY_TEXT(CategoryRegions, "各地年俗", "Regions"),

    CNY_TEXT(DownloadingQuestions, "下載題目中…", "Downloading questions…"),
    CNY_TEXT(BackButton, "返回", "Back"),
    CNY_TEXT(QuestionsNotLoaded, "未能載入題目：", "Could not load questions: "),
    CNY_TEXT(QuestionsUnreadable, "題目檔案無法讀取", "The question file cannot be read"),
    CNY_TEXT(QuestionsNotFound, "找不到題目檔案 (404)", "Question list can't be found (404)"),
    CNY_TEXT(ServerError, "伺服器錯誤 ({0})", "Server error ({0})"),
    CNY_TEXT(ConnectionProblem, "網絡連線問題", "Internet connection problem"),

    CNY_TEXT(GalleryTitle, "控件一覽", "UI gallery"),
    CNY_TEXT(GalleryLabels, "文字", "Labels"),
    CNY_TEXT(GalleryFills, "圖片：圓形及橫向填充", "Images: radial and horizontal fill"),
    CNY_TEXT(GalleryButtons, "按鈕", "Buttons"),
    CNY_TEXT(PlaySoundButton, "播放", "Play sound"),
    CNY_TEXT(DisabledButton, "停用", "Disabled"),
    CNY_TEXT(ClickCount, "點擊：{0}", "Clicks: {0}"),
    CNY_TEXT(GallerySlider, "滑桿", "Slider"),
    CNY_TEXT(SliderValue, "數值：{0}", "Value: {0}"),
    CNY_TEXT(GalleryLayouts, "排版：直排、橫排、格子", "Layout groups: vertical, horizontal, grid"),
    CNY_TEXT(GalleryAnimation, "動畫", "Animation"),

    CNY_TEXT(Settings, "設定", "Settings"),
    CNY_TEXT(SoundEffectsSetting, "音效", "Sound effects"),
    CNY_TEXT(MusicSetting, "音樂", "Music"),
    CNY_TEXT(FullscreenSetting, "全螢幕", "Full screen"),
    CNY_TEXT(FullscreenUnavailable, "此處無法切換", "Not available here"),
    CNY_TEXT(VibrationSetting, "震動", "Vibration"),
    CNY_TEXT(VibrationUnavailable, "此裝置無法震動", "This device cannot vibrate"),
    CNY_TEXT(LanguageSetting, "語言", "Language"),
    CNY_TEXT(SwitchOn, "開", "On"),
    CNY_TEXT(SwitchOff, "關", "Off"),

    CNY_TEXT(DailyTitle, "每日字謎", "Daily board"),
    CNY_TEXT(DailyToday, "今日 {0}", "Today · {0}"),
    CNY_TEXT(DailyNextBoard, "下一個字謎：{0}", "Next in {0}"),
    CNY_TEXT(DailyMaking, "正在準備字謎…", "Making the board…"),
    CNY_TEXT(DailyUnavailable, "今日字謎未能準備好", "The daily board could not be made"),
    CNY_TEXT(DailyRecordDamaged, "每日紀錄無法讀取，已重新開始",
             "The daily record could not be read; it starts afresh"),
    CNY_TEXT(DailyRecordPartlyRead, "部分每日紀錄無法讀取", "Some daily results could not be read"),
    CNY_TEXT(DailyBoardTitle, "每日字謎 · {0}", "Daily · {0}"),
    CNY_TEXT(DailySolvedHeading, "完成！", "Solved!"),
    CNY_TEXT(DailyResult, "用時 {0} · 提示 {1}", "Time {0} · Hints {1}"),
    CNY_TEXT(DailyStats, "連續 {0} 天 · 最長 {1} 天 · 已玩 {2} 天 · 中位 {3} · 提示 {4}",
             "Streak {0} · Best {1} · Played {2} · Median {3} · Hints {4}"),
    CNY_TEXT(DailyArchiveResult, "往日字謎：有自己的成績，不計連續",
             "A past day: its own result, no streak"),
    CNY_TEXT(DailyShareButton, "分享", "Share"),
    CNY_TEXT(DailyCopied, "結果已複製", "Result copied"),
    CNY_TEXT(DailyShared, "已分享", "Shared"),
    CNY_TEXT(DailyShareFailed, "未能分享", "Could not share"),
    CNY_TEXT(DailyMenuButton, "主選單", "Menu"),
    CNY_TEXT(DailyArchiveButton, "往日", "Past days"),
    CNY_TEXT(DailyArchiveHeading, "最近 30 天", "The last 30 days"),
    CNY_TEXT(DailyShareText, "新春遊樂園 · 每日字謎 {0}\n{1} · 用時 {2} · 提示 {3} · 連續 {4} 天",
             "CNY Play · Daily board {0}\n{1} · time {2} · hints {3} · streak {4}"),
    CNY_TEXT(DailySolvedWord, "已完成", "Solved"),
    CNY_TEXT(DailyUnsolvedWord, "未完成", "Not solved"),
    CNY_TEXT(LeaveQuestion, "要離開新春遊樂園嗎？", "Leave CNY Play?"),
    CNY_TEXT(LeaveConfirm, "離開", "Leave"),
    CNY_TEXT(LeaveCancel, "留下", "Stay"),
};

#undef CNY_TEXT

// Tells whether row i holds the key numbered i. The enumerators have no values of their own, so
// they count up from 0: MenuTitle is 0, MenuSubtitle 1. With those two rows exchanged, i = 0 would
// meet MenuSubtitle and the result would be false. It is constexpr so that the assertion below can
// run it while compiling.
constexpr bool RowsInKeyOrder() {
    for (std::size_t i = 0; i < kTexts.size(); ++i) {
        if (kTexts[i].key != static_cast<TextKey>(i)) {
            return false;
        }
    }
    return true;
}

// Count stands last in the enum, so its number is how many keys come before it. A new key
// therefore goes above Count, with its row at the same place in the table. The order check alone
// would miss a row left out at the end: without LeaveCancel's, every remaining row is still in its
// place.
static_assert(kTexts.size() == kTextKeyCount, "every text key needs a row in the table");
// The size alone would miss two exchanged rows or one key entered twice in place of another. With
// both checks passed, each key has exactly one row, at its own index, and RowOf can rely on that.
static_assert(RowsInKeyOrder(), "the table's rows follow the keys' order");

// The key must be a real one: Count would index one past the last row, and operator[] does not
// check. The reference is to the constant table, so it stays valid for the whole run.
const TextRow& RowOf(TextKey key) {
    return kTexts[static_cast<std::size_t>(key)];
}

}  // namespace

// Returns a view into the table without copying, so callers may keep it. Any language other than
// TraditionalChinese gets the English text. Placeholders come back unfilled, ready for
// FormatTextIn.
std::string_view TextIn(Language language, TextKey key) {
    const TextRow& row = RowOf(key);
    return language == Language::TraditionalChinese ? row.traditionalChinese : row.english;
}

// The name does not depend on the language, so a logged fault names the same key whatever the
// player reads.
std::string_view TextKeyName(TextKey key) {
    return RowOf(key).name;
}

// Called from the catch block of FormatTextIn, with fmt's own message as the fault. As an ordinary
// function it keeps the log's header out of texts.h, where the template lives. CategoryProgress
// given only a name ends up here, since {1} has no argument; a surplus argument does not, because
// fmt ignores it.
void LogTextFormatFault(TextKey key, std::string_view fault) {
    Log::Error("The text {0} does not take the values given to it: {1}", TextKeyName(key), fault);
}

// Looks up the language at each call and returns a copy, so a string taken earlier stays in its
// old language after a switch until the caller asks again. Placeholders are not filled: HintButton
// would read "HINT! ({0})", so such keys go through FormatText.
std::string Text(const Engine& engine, TextKey key) {
    return std::string(TextIn(CurrentLanguage(engine), key));
}

}  // namespace cny
