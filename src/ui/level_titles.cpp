/*
 * Turns a category and level number into a title. SongLevelTitle matches the category against the
 * two song categories, takes that column of one shared table and fills in the number. Numbers
 * outside the table go to NumberedLevelTitle, and other categories get no title, which leaves the
 * choice of a substitute to the caller.
 */
#include "ui/level_titles.h"

#include <fmt/format.h>

#include <array>

#include "common/texts.h"

namespace {

constexpr std::string_view kMandarinSongs = "華語新年歌";
constexpr std::string_view kCantoneseSongs = "粵語新年歌";

// The views point at string literals, which live as long as the program, so nothing here needs
// owning.
struct SongTitles {
    std::string_view mandarin;
    std::string_view cantonese;
};

// Format strings, "{0}" standing for the level number; row i is level i + 1.
constexpr std::array<SongTitles, 30> kSongTitles{{
    {"{0}: 恭喜恭喜", "{0}: 迎春花"},
    {"{0}: 迎春花", "{0}: 財神到"},
    {"{0}: 賀新年", "{0}: 歡樂年年"},
    {"{0}: 財神到", "{0}: 你最红"},
    {"{0}: 春風它吻上了我的臉", "{0}: 恭喜发财迎新春"},
    {"{0}: 大地回春", "{0}: 祝福你"},
    {"{0}: 喜樂揚起新年到", "{0}: 祝新歲"},
    {"{0}: 新年好", "{0}: 八星報喜"},
    {"{0}: 好日子", "{0}: 恭喜你"},
    {"{0}: 開門紅", "{0}: 喜氣洋洋"},
    {"{0}: 慶團圓", "{0}: 大家恭喜"},
    {"{0}: 聲聲祝福", "{0}: 新春頌獻"},
    {"{0}: 千紅萬紅滿堂紅", "{0}: 新春行大運"},
    {"{0}: 新年快樂", "{0}: 今年發大財"},
    {"{0}: 好春天", "{0}: 一年笑到晚"},
    {"{0}: 新年喜洋洋", "{0}: 年年大吉慶"},
    {"{0}: 財到福到富貴到", "{0}: 齊齊賀下你"},
    {"{0}: 高歌一曲迎新年", "{0}: 拜年"},
    {"{0}: 開心又一年", "{0}: 吉慶滿堂"},
    {"{0}: 喜氣洋洋", "{0}: 錢會繼續嚟"},
    {"{0}: 鼓声迎来万年红", "{0}: 新年快樂"},
    {"{0}: 新春喜事一桩桩", "{0}: 四喜臨門喜迎春"},
    {"{0}: 挥别旧岁", "{0}: 唱旺09"},
    {"{0}: 好事样样来", "{0}: 飛虎群星賀新歲"},
    {"{0}: 情人拜年", "{0}: 叻叻兔福星"},
    {"{0}: 日进千乡万里财", "{0}: 滿堂和氣喜迎春"},
    {"{0}: 事事如愿", "{0}: 恭賀新春祝新願"},
    {"{0}: 小小贺年片", "{0}: 心想事成賀新年"},
    {"{0}: 喜相逢", "{0}: 隨心所愿贺新年"},
    {"{0}: 祭祖先", "{0}: 恭喜發財利是來"},
}};

}  // namespace

std::string NumberedLevelTitle(cny::Language language, std::int32_t levelNumber) {
    return cny::FormatTextIn(language, cny::TextKey::NumberedLevel, levelNumber);
}

std::optional<std::string> SongLevelTitle(cny::Language language, std::string_view category,
                                          std::int32_t levelNumber) {
    const bool mandarin = category == kMandarinSongs;
    if (!mandarin && category != kCantoneseSongs) {
        return std::nullopt;
    }
    // Checked before the table is read: with 30 rows, levels 1 to 30 have songs, while 0 or 31
    // gets the numbered title.
    if (levelNumber < 1 || levelNumber > static_cast<std::int32_t>(kSongTitles.size())) {
        return NumberedLevelTitle(language, levelNumber);
    }
    const SongTitles& titles = kSongTitles[static_cast<std::size_t>(levelNumber - 1)];
    // The format is picked at run time, hence fmt::runtime; level 2 in the Mandarin category gives
    // "2: 迎春花".
    return fmt::format(fmt::runtime(mandarin ? titles.mandarin : titles.cantonese), levelNumber);
}
