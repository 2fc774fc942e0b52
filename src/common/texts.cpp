#include "common/texts.h"

#include <array>

#include "platform/log.h"

namespace cny {
namespace {

struct TextRow {
    TextKey key;
    std::string_view name;
    std::string_view traditionalChinese;
    std::string_view english;
};

#define CNY_TEXT(key, chinese, english)      \
    TextRow {                                \
        TextKey::key, #key, chinese, english \
    }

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
    CNY_TEXT(HintButton, "提示 ({0})", "HINT! ({0})"),
    CNY_TEXT(PlayerCount, "{0} 位玩家", "{0} PLAYERS"),
    CNY_TEXT(Settings, "設定", "Settings"),
    CNY_TEXT(SoundEffectsSetting, "音效", "Sound effects"),
    CNY_TEXT(MusicSetting, "音樂", "Music"),
    CNY_TEXT(FullscreenSetting, "全螢幕", "Full screen"),
    CNY_TEXT(FullscreenUnavailable, "此處無法切換", "Not available here"),
    CNY_TEXT(LanguageSetting, "語言", "Language"),
    CNY_TEXT(SwitchOn, "開", "On"),
    CNY_TEXT(SwitchOff, "關", "Off"),
    CNY_TEXT(NextLevelButton, "下一關", "Next level"),
    CNY_TEXT(ContinueButton, "繼續", "Continue"),
    CNY_TEXT(CategoryFinishedHeading, "全部過關！", "All cleared!"),
    CNY_TEXT(CategoryFinishedText, "{0} 的每一關都完成了", "You have finished every level of {0}"),
    CNY_TEXT(AllFinishedHeading, "大功告成！", "You did it!"),
    CNY_TEXT(AllFinishedText, "所有關卡都完成了，新年快樂！", "Every level done. Happy New Year!"),
    CNY_TEXT(BackToListButton, "返回列表", "Back to the list"),
};

#undef CNY_TEXT

constexpr bool RowsInKeyOrder() {
    for (std::size_t i = 0; i < kTexts.size(); ++i) {
        if (kTexts[i].key != static_cast<TextKey>(i)) {
            return false;
        }
    }
    return true;
}

static_assert(kTexts.size() == kTextKeyCount, "every text key needs a row in the table");
static_assert(RowsInKeyOrder(), "the table's rows follow the keys' order");

const TextRow& RowOf(TextKey key) {
    return kTexts[static_cast<std::size_t>(key)];
}

}  // namespace

std::string_view TextIn(Language language, TextKey key) {
    const TextRow& row = RowOf(key);
    return language == Language::TraditionalChinese ? row.traditionalChinese : row.english;
}

std::string_view TextKeyName(TextKey key) {
    return RowOf(key).name;
}

void LogTextFormatFault(TextKey key, std::string_view fault) {
    Log::Error("The text {0} does not take the values given to it: {1}", TextKeyName(key), fault);
}

std::string Text(const Engine& engine, TextKey key) {
    return std::string(TextIn(CurrentLanguage(engine), key));
}

}  // namespace cny
