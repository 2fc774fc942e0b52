/*
 * Tests the word bank twice over: the shipped file for its content, and the parser for what it
 * accepts and refuses. The content tests load the real file and check size, uniqueness, glosses
 * and script. The reader tests pass small texts to ParseWordBank and look either at the bank or at
 * the list of faults. A bank is returned only when there is no fault, so one bad line costs the
 * whole bank, and the messages are what tells an editor where to look.
 */
#include "boards/word_bank.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "platform/utf8.h"

namespace {

WordBank ShippedBank() {
    WordBankReading reading =
        LoadWordBank(std::filesystem::path(CNY_TEST_ASSETS_DIR) / "puzzle" / "word_bank.tsv");
    // Each fault becomes a non-fatal failure of the calling test, so all bad lines of the shipped
    // file show up in one run, and the test goes on with a default bank.
    for (const std::string& fault : reading.faults) {
        ADD_FAILURE() << fault;
    }
    return reading.bank.value_or(WordBank{});
}

// Common characters that exist only in the Simplified script (their Traditional forms differ).
// Characters that are also good Traditional (后, 里, 丑, 斗, 卷, 台, 灶 ...) are not listed.
constexpr std::string_view kSimplifiedOnly =
    "们这个发财乐岁爷龙马鸡猪鱼鸟门东车书长风飞见贝头学对时会来过为国买卖说话语红绿纸钱银铜铁锣"
    "灯庆联贴烟礼圆团饺汤萝节万兴广进宝寿双两顺开临齐丰欢还爱听问间闹热观庙签愿许鸭腊肠虾蚝苹"
    "凤荠兰剑枣莲饼饭墙烧钟压币摇树运贵气鸿猫钞奖终粮历农关谜赏张结装袄绳汉饰链镯将掷围炉锅边"
    "电视妈孙亲辈妇细戏剧声狮唢呐筝扬跷汇黄点转货场摊减价芦讲档摆队华粤贺业体无与尽从众优传伞"
    "刚创动劳势协单卫厂县参变号吓吗员响图圣坏块坚处备够夸夺奋妆娱婴宁实宠审宫宽寻导尔尘层岛师"
    "帐带帮庄库应废异弯归录忆怀态总恋恶惊惯战执扩扫扰抢护报担拥择挂挤挥换据携数断旧显晋晒术机"
    "杀杂权条杨极构标栋栏样桥梦检楼毕汤沟没泪泽洁浅测济浓涛润涨渐湾满灭灵灾炼烛烦状犹独猎献环"
    "现画畅疗盏盘监码砖祷祸离种积称稳穷竞笔笼筑简紧约级纪纯线练组织经绕绘给络绝统继绩续维绵缘"
    "编网罗罚习职聪肤胜胶脑脚脱脸艺苏药获营蓝虑虽补规览觉誉计订认讨让训记论设访证评识诉词译试"
    "诗诚诞询该详误请读课谁调谈谢谱贞负贡责贤败质贫购贯费资赐赔赚赛赞赠赶跃践踪轨轮软轻载较辆"
    "辉输辞达迁迈远违连迟选递遗邮邻郑酱释鉴针钓钢锁锦键镇镜闪闭闯闲闷闻阁阅阳阴阵阶际陆陈险随"
    "隐难雾页顶项须顾顿领频题颜额飘饮饱馆驱驶驾验骑鲜鸣鹅鹤麦龄龟"
    "这个们为东义乐书买乱争亏云亚产亲亿仅从仓仪们价众优伙会伟传伤伦伪体余佣侠侣侥侦侧侨侬俭债倾";

std::set<char32_t> Characters(std::string_view text) {
    std::set<char32_t> characters;
    // Works on whole code points, not bytes, as a Chinese character takes several bytes in UTF-8.
    cny::utf8::ForEachCodePoint(
        text, [&](const cny::utf8::CodePoint& point) { characters.insert(point.value); });
    return characters;
}

TEST(ShippedWordBank, HoldsEnoughDistinctWordsInEnoughThemesEachWithNamesAndGlosses) {
    const WordBank bank = ShippedBank();
    EXPECT_GE(bank.EntryCount(), 600u);
    EXPECT_GE(bank.themes.size(), 12u);
    std::set<std::string> words;
    std::map<WordDialect, int> dialects;
    for (const WordBankTheme& theme : bank.themes) {
        EXPECT_FALSE(theme.chineseName.empty()) << theme.key;
        EXPECT_FALSE(theme.englishName.empty()) << theme.key;
        // Enough letters in every theme for Sunday's board with room to choose.
        int letters = 0;
        for (const WordBankEntry& entry : theme.entries) {
            // The set spans all themes, so a word may not appear again even under another theme.
            EXPECT_TRUE(words.insert(entry.word).second) << entry.word;
            EXPECT_GE(entry.letters, 2) << entry.word;
            EXPECT_LE(entry.letters, 4) << entry.word;
            EXPECT_LE(entry.gloss.size(), 60u) << entry.word;
            for (const char c : entry.gloss) {
                // Holds whether char is signed or not: bytes of a multi-byte UTF-8 character are
                // negative in the first case and above 0x7F in the second, and fail one of the two
                // bounds either way.
                EXPECT_TRUE(c >= 0x20 && c < 0x7F) << entry.word << ": the gloss is plain English";
            }
            ++dialects[entry.dialect];
            letters += entry.letters;
        }
        // 36 is the number of tiles on a 6 by 6 board, so each theme needs at least 72 letters.
        EXPECT_GE(letters, 2 * 36) << theme.key;
    }
    // Indexing the map with a tag that no entry uses creates a count of 0, which then fails the
    // check.
    EXPECT_GT(dialects[WordDialect::Mandarin], 0);
    EXPECT_GT(dialects[WordDialect::Cantonese], 0);
    EXPECT_GT(dialects[WordDialect::Both], 0);
}

TEST(ShippedWordBank, HoldsNoSimplifiedCharacter) {
    const std::set<char32_t> simplified = Characters(kSimplifiedOnly);
    // Counts distinct characters, since the list above repeats some. It also catches a list that
    // failed to decode, with which the loops below would find nothing.
    ASSERT_GT(simplified.size(), 400u);
    // The loop binds to a data member of the returned bank, which keeps that temporary alive until
    // the loop ends. Reaching the themes through a function that returns a reference would not
    // extend its life in the same way before C++23.
    for (const WordBankTheme& theme : ShippedBank().themes) {
        for (const char32_t c : Characters(theme.chineseName)) {
            EXPECT_FALSE(simplified.contains(c)) << theme.chineseName;
        }
        for (const WordBankEntry& entry : theme.entries) {
            for (const char32_t c : Characters(entry.word)) {
                EXPECT_FALSE(simplified.contains(c)) << entry.word << " is written in Simplified";
            }
        }
    }
}

TEST(WordBankReader, ReadsThemesEntriesTagsAndGlossesPastCommentsByteOrderMarkAndCrLf) {
    // One text mixes a byte order mark, a comment, a blank line, both kinds of line ending and a
    // last line without any. A carriage return left on a line would show up in the gloss compared
    // below. The theme line carries key, Chinese name and English name; a word line carries word,
    // dialect and gloss.
    const WordBankReading reading = ParseWordBank(
        "\xEF\xBB\xBF# comment\r\n@greetings\t賀詞\tGreetings\r\n恭喜發財\tboth\twishing you "
        "prosperity\r\n\r\n@foods\t年菜\tFood\n蘿蔔糕\tcantonese\tturnip cake\n餃子\tmandarin\t"
        "dumplings",
        "test");
    ASSERT_TRUE(reading.bank) << (reading.faults.empty() ? "" : reading.faults.front());
    const WordBank& bank = *reading.bank;
    ASSERT_EQ(bank.themes.size(), 2u);
    EXPECT_EQ(bank.themes[0].key, "greetings");
    EXPECT_EQ(bank.themes[0].chineseName, "賀詞");
    EXPECT_EQ(bank.themes[1].englishName, "Food");
    ASSERT_EQ(bank.themes[1].entries.size(), 2u);
    EXPECT_EQ(bank.themes[1].entries[0].word, "蘿蔔糕");
    // Letters are characters, not bytes: this word takes 9 bytes in UTF-8.
    EXPECT_EQ(bank.themes[1].entries[0].letters, 3);
    EXPECT_EQ(bank.themes[1].entries[0].dialect, WordDialect::Cantonese);
    EXPECT_EQ(bank.themes[1].entries[1].dialect, WordDialect::Mandarin);
    EXPECT_EQ(bank.themes[1].entries[1].gloss, "dumplings");
    ASSERT_NE(bank.Find("恭喜發財"), nullptr);
    EXPECT_EQ(bank.Find("恭喜發財")->gloss, "wishing you prosperity");
    // Find matches whole words, so a part of 恭喜發財 is not found.
    EXPECT_EQ(bank.Find("發財"), nullptr);
}

TEST(WordBankReader, RefusesTheWholeBankForAnyFaultAndSaysWhichLineAndWhat) {
    const std::string good = "@greetings\t賀詞\tGreetings\n恭喜\tboth\tcongratulations\n";
    struct Case {
        std::string text;
        std::string fault;
    };
    const std::vector<Case> cases = {
        {good + "發財\tboth\n", "test line 3: 2 tab-separated fields where 3 belong"},
        {good + "發財\tboth\tgetting rich\textra\n", "line 3: 4 tab-separated fields"},
        {good + "發財\thakka\tgetting rich\n", "line 3: \"發財\" is tagged \"hakka\""},
        {good + "福\tboth\tfortune\n", "line 3: \"福\" has 1 characters, not 2 to 4"},
        {good + "恭喜發財利是\tboth\tgreetings\n", "has 6 characters, not 2 to 4"},
        {good + "Fa財\tboth\tgetting rich\n", "\"Fa財\" holds something other than Chinese"},
        {good + "發 財\tboth\tgetting rich\n", "holds something other than Chinese"},
        {good + "發財\tboth\t\n", "line 3: \"發財\" has no English gloss"},
        {good + "恭喜\tmandarin\tcongratulations\n", "line 3: \"恭喜\" is in the bank twice"},
        {"恭喜\tboth\tcongratulations\n@a\t甲\tA\n發財\tboth\tgetting rich\n",
         "line 1: a word before the first theme"},
        {good + "@greetings\t祝福\tWishes\n發財\tboth\tgetting rich\n",
         "line 3: the theme greetings is named twice"},
        {good + "@Foods\t年菜\tFood\n", "the theme key \"Foods\" is not lower-case"},
        {good + "@foods\t\tFood\n", "the theme foods lacks its Chinese or English name"},
        {good + "@foods\t年菜\tFood\n", "test: the theme foods has no words"},
        {"# nothing\n", "test: no theme"},
        {good + "發\xff\tboth\tbroken\n", "holds something other than Chinese"},
    };
    for (const Case& c : cases) {
        const WordBankReading reading = ParseWordBank(c.text, "test");
        EXPECT_FALSE(reading.bank) << c.fault;
        // Asserted before front() is used, which needs a non-empty list.
        ASSERT_EQ(reading.faults.size(), 1u) << c.fault;
        EXPECT_NE(reading.faults.front().find(c.fault), std::string::npos)
            << reading.faults.front();
        EXPECT_TRUE(reading.faults.front().starts_with("word bank test")) << reading.faults.front();
    }
}

TEST(WordBankReader, ListsEveryFaultInFileOrderAndRefusesAnOversizedOrMissingFile) {
    const WordBankReading several = ParseWordBank(
        "@a\t甲\tA\n福\tboth\tx\n發財\tnone\tx\n恭喜\tboth\tcongratulations\n", "test");
    EXPECT_FALSE(several.bank);
    ASSERT_EQ(several.faults.size(), 2u);
    EXPECT_NE(several.faults[0].find("line 2"), std::string::npos);
    EXPECT_NE(several.faults[1].find("line 3"), std::string::npos);

    const WordBankReading oversized =
        ParseWordBank(std::string(kLargestWordBankBytes + 1, '#'), "test");
    EXPECT_FALSE(oversized.bank);
    ASSERT_EQ(oversized.faults.size(), 1u);
    EXPECT_NE(oversized.faults[0].find("larger than"), std::string::npos);

    const WordBankReading missing = LoadWordBank("/nonexistent/word_bank.tsv");
    EXPECT_FALSE(missing.bank);
    ASSERT_EQ(missing.faults.size(), 1u);
    EXPECT_NE(missing.faults[0].find("cannot be read"), std::string::npos);
}

}  // namespace
