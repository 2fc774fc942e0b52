#include "app/scenes/daily.h"

#include <gtest/gtest.h>

#include <memory>

#include "app/scenes/start_menu.h"
#include "boards/board_text.h"
#include "boards/board_trace.h"
#include "boards/daily_share.h"
#include "common/language.h"
#include "common/texts.h"
#include "platform/backend/headless/headless_runner.h"
#include "platform/backend/stand_in/ad_placeholders.h"
#include "platform/files.h"
#include "platform/simulated_frames.h"
#include "platform/text_sharing.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "puzzle/letter_board.h"
#include "shell/advertising.h"
#include "support/scene_objects.h"
#include "support/temp_folder.h"
#include "ui/daily_play.h"

namespace cny::app {
namespace {

constexpr glm::vec2 kView{540, 960};
const CalendarDate kToday{2027, 1, 4};

class DailySceneTest : public ::testing::Test {
protected:
    void TearDown() override { runner_.reset(); }

    // A run of the game on `today`, opening the daily scene (on `board` when the archive chose
    // one), its record in the test's data folder.
    void Start(std::optional<CalendarDate> board = std::nullopt) {
        StartRunOnToday();
        sharing_ = &engine().services().Provide<TextSharing>(std::make_unique<KeptTextSharing>());
        engine().services().Provide<SimulatedFrames>(std::make_unique<SimulatedFrames>());
        engine().services().Provide<DailyChoice>(std::make_unique<DailyChoice>(DailyChoice{board}));
        engine().input().SetScreenSize(kView);
        engine().RegisterScene(kStartMenuScene, [](Engine&) {});
        runner_->BuildScene(kDailyScene, BuildDaily);
        runner_->RunFrames(3);
    }

    // A run of the game on `today` at its start menu.
    void OpenStartMenu() {
        StartRunOnToday();
        engine().input().SetScreenSize(kView);
        engine().RegisterScene(kDailyScene, [](Engine&) {});
        runner_->BuildScene(kStartMenuScene, BuildStartMenu);
        runner_->RunFrames(3);
    }

    // A fresh run of the game in English, with stand-in adverts and its clock on `today`.
    void StartRunOnToday() {
        runner_.reset();
        AdmobController::ResetAppRunForTesting();
        runner_ = std::make_unique<HeadlessRunner>(HeadlessOptions{data_.path()});
        UseLanguage(engine(), Language::English);
        stand_in::InstallStandInAds(engine());
        engine().services().Provide<DailyClock>(std::make_unique<DailyClock>(kToday));
    }

    Engine& engine() { return runner_->engine(); }
    DailyPlay& play() { return *engine().FindObjectOfType<DailyPlay>(); }

    // Takes every word of the open board along its own chain, through the letter board.
    void SolveBoard() {
        ASSERT_TRUE(play().Board());
        const WordBoard& board = play().Board()->board;
        std::vector<std::u16string> words;
        for (const std::string& word : board.words) {
            words.push_back(BoardText::ToUtf16(word).value());
        }
        const TraceResult traced = TraceWords(*TraceGrid::Of(board), words);
        ASSERT_EQ(traced.outcome, TraceOutcome::Traced);
        LetterBoard& letters = *engine().FindObjectOfType<LetterBoard>();
        for (const Chain& chain : traced.chains) {
            letters.StartChainAt(*letters.LetterTiles()[chain.front()]);
            for (const std::int32_t tile : chain) {
                letters.ExtendChainTo(*letters.LetterTiles()[tile]);
            }
            letters.SubmitChain();
            runner_->RunFrames(30);
        }
        runner_->RunFrames(60);
    }

    // The record as the game left it on disk. The game writes it on the save writer's thread,
    // so it is read only once the writer is done: read at once, a busy machine finds the file
    // from before the last save (or none).
    DailyRecord SavedRecord() {
        engine().saves().Flush();
        return DailyRecord::FromJson(ReadTextFile(data_.path() / "daily.json").value_or("")).record;
    }

    std::string Label(std::string_view name) {
        return testing::ShownObject(engine(), name).GetComponent<widgets::Label>()->text();
    }

    testing::TempFolder data_;
    std::unique_ptr<HeadlessRunner> runner_;
    TextSharing* sharing_ = nullptr;
};

TEST_F(DailySceneTest, TodaysBoardPlaysToItsCompletePanelWithGlossesAndStreakAndSharesTheResult) {
    Start();
    ASSERT_TRUE(play().Board());
    EXPECT_EQ(play().Board()->date, kToday);
    EXPECT_EQ(play().Board()->board.size, 4) << "a Monday's board";
    SolveBoard();
    EXPECT_NE(Label("DailyCompleteHeading").find("2027-01-04"), std::string::npos);
    const std::string words = Label("DailyCompleteWords");
    for (std::size_t w = 0; w < play().Board()->board.words.size(); ++w) {
        EXPECT_NE(words.find(play().Board()->board.words[w] + "  " + play().Board()->glosses[w]),
                  std::string::npos)
            << words;
    }
    EXPECT_EQ(Label("DailyCompleteStats").find("Streak 1 · Best 1 · Played 1"), 0u)
        << Label("DailyCompleteStats");

    testing::ShownObject(engine(), "DailyShareButton")
        .GetComponent<widgets::Button>()
        ->onClick.Invoke();
    const std::string shared = static_cast<KeptTextSharing*>(sharing_)->Last();
    EXPECT_TRUE(shared.starts_with("CNY Play · Daily board 2027-01-04\nSolved · time ")) << shared;
    EXPECT_NE(shared.find("· hints 0 · streak 1"), std::string::npos) << shared;
    for (const WordBoard::WordTile& tile : play().Board()->board.wordTiles) {
        EXPECT_EQ(shared.find(BoardText::LetterToUtf8(tile.letter)), std::string::npos);
    }

    // Opened again the same day: the result and the stats, not a board to play again.
    Start();
    EXPECT_TRUE(testing::ShownObject(engine(), "DailyComplete").activeSelf());
    EXPECT_EQ(Label("DailyCompleteStats").find("Streak 1 · Best 1 · Played 1"), 0u)
        << Label("DailyCompleteStats");
    EXPECT_NE(Label("DailyCompleteWords").find(play().Board()->board.words.front()),
              std::string::npos);

    const DailyRecord record = SavedRecord();
    ASSERT_NE(record.Result(kToday), nullptr);
    EXPECT_FALSE(record.Result(kToday)->archive);
}

TEST_F(DailySceneTest, APastDayFromTheArchiveKeepsItsOwnResultAndLeavesTheStreakAlone) {
    Start();
    SolveBoard();
    EXPECT_EQ(engine().Find("DailyArchive"), nullptr) << "the archive is hidden until asked for";
    testing::ShownObject(engine(), "DailyArchiveButton")
        .GetComponent<widgets::Button>()
        ->onClick.Invoke();
    // The last 30 days, today not among them.
    EXPECT_EQ(engine().Find("ArchiveDay_2027-01-04"), nullptr);
    EXPECT_NE(engine().Find("ArchiveDay_2027-01-03"), nullptr);
    EXPECT_NE(engine().Find("ArchiveDay_2026-12-05"), nullptr);
    EXPECT_EQ(engine().Find("ArchiveDay_2026-12-04"), nullptr);
    testing::ShownObject(engine(), "ArchiveDay_2027-01-01")
        .GetComponent<widgets::Button>()
        ->onClick.Invoke();
    runner_->RunFrames(3);
    ASSERT_TRUE(play().Board());
    EXPECT_EQ(play().Board()->date, (CalendarDate{2027, 1, 1}));
    SolveBoard();
    EXPECT_NE(Label("DailyCompleteResult").find("A past day"), std::string::npos);
    EXPECT_EQ(Label("DailyCompleteStats").find("Streak 1 · Best 1 · Played 2"), 0u)
        << Label("DailyCompleteStats");
    const DailyRecord record = SavedRecord();
    ASSERT_NE(record.Result({2027, 1, 1}), nullptr);
    EXPECT_TRUE(record.Result({2027, 1, 1})->archive);
    ASSERT_NE(record.Result(kToday), nullptr);
    EXPECT_FALSE(record.Result(kToday)->archive);
    // The archive shows the day played with its time under its date.
    testing::ShownObject(engine(), "DailyArchiveButton")
        .GetComponent<widgets::Button>()
        ->onClick.Invoke();
    const auto dayLabel = [this](std::string_view name) {
        return testing::ShownObject(engine(), name)
            .GetComponentsInChildren<widgets::Label>()
            .front()
            ->text();
    };
    EXPECT_EQ(dayLabel("ArchiveDay_2027-01-01"),
              "1/1\n" + ClockText(record.Result({2027, 1, 1})->seconds));
    EXPECT_EQ(dayLabel("ArchiveDay_2027-01-02"), "1/2");
}

TEST_F(DailySceneTest, TheStartMenuShowsTheStatsOfTheRecordAndOnceTodayIsSolvedTheNextBoard) {
    OpenStartMenu();
    EXPECT_EQ(Label("DailyStats"), "Streak 0 · Best 0 · Played 0 · Median - · Hints 0");
    EXPECT_EQ(Label("DailyDetail"), "");

    // Four days in a row, a gap, an archive day, then two days up to yesterday: today is still
    // to play, so yesterday's streak stands.
    WriteTextFileAtomic(data_.path() / "daily.json",
                        R"({"version": 1, "results": [)"
                        R"({"date": "2026-12-10", "seconds": 300, "hints": 2, "archive": false},)"
                        R"({"date": "2026-12-11", "seconds": 50, "hints": 0, "archive": false},)"
                        R"({"date": "2026-12-12", "seconds": 70, "hints": 1, "archive": false},)"
                        R"({"date": "2026-12-13", "seconds": 90, "hints": 0, "archive": false},)"
                        R"({"date": "2026-12-25", "seconds": 65, "hints": 0, "archive": true},)"
                        R"({"date": "2027-01-02", "seconds": 80, "hints": 0, "archive": false},)"
                        R"({"date": "2027-01-03", "seconds": 40, "hints": 0, "archive": false}]})");
    OpenStartMenu();
    EXPECT_EQ(Label("DailyStats"), "Streak 2 · Best 4 · Played 7 · Median 1:10 · Hints 3");
    EXPECT_EQ(Label("DailyDetail"), "");

    // Today solved: the streak grows and the button counts down to the next board.
    Start();
    SolveBoard();
    OpenStartMenu();
    EXPECT_EQ(Label("DailyStats").find("Streak 3 · Best 4 · Played 8 · Median 1:0"), 0u)
        << Label("DailyStats");
    EXPECT_EQ(Label("DailyDetail").find("Next in "), 0u) << Label("DailyDetail");
}

TEST_F(DailySceneTest, ADamagedRecordIsToldOnceKeptAsideAndPlayGoesOnFromAnEmptyOne) {
    WriteTextFileAtomic(data_.path() / "daily.json", "{\"results\": [{\"date\"");
    Start();
    EXPECT_EQ(Label("NoticeText"), Text(engine(), TextKey::DailyRecordDamaged));
    EXPECT_TRUE(std::filesystem::exists(data_.path() / "daily.json.bad"));
    SolveBoard();
    EXPECT_EQ(Label("DailyCompleteStats").find("Streak 1 · Best 1 · Played 1"), 0u);
}

}  // namespace
}  // namespace cny::app
