/*
 * Assembles the daily scene by taking the word puzzle's screens and laying a status line, a
 * complete panel and an archive over them. The panels start hidden and their text labels empty;
 * DailyPlay receives pointers to them and runs the day's game from there. Construction order
 * matters: DailyPlay needs the finished panels, and the archive's day buttons need DailyPlay.
 * Button clicks and the back key are wired last, leading to sharing, the archive or the start
 * menu.
 */
#include "app/scenes/daily.h"

#include <fmt/format.h>

#include "app/scenes/building_blocks.h"
#include "app/scenes/start_menu.h"
#include "app/scenes/word_puzzle.h"
#include "boards/daily_board_maker.h"
#include "common/texts.h"
#include "platform/widgets/button.h"
#include "platform/widgets/grid_layout_group.h"
#include "platform/widgets/label.h"
#include "platform/widgets/rect_transform.h"
#include "platform/widgets/subscriptions.h"
#include "puzzle/board_keys.h"
#include "shell/handling_back.h"
#include "ui/daily_play.h"
#include "ui/screen_manager.h"

namespace cny::app {
namespace {

// The position is measured from the panel's bottom centre to the button's bottom centre. A corner
// radius of half the height gives fully round ends, and the text shrinks from 52 down to 30 to
// stay on one line.
widgets::Button& PanelButton(Engine& engine, GameObject& panel, std::string name, std::string text,
                             glm::vec2 position, Color fill, Color ink) {
    GameObject& object = Element(engine, std::move(name), panel);
    Pin(object, {0.5f, 0}, {0.5f, 0}, position, {280, kFingertip});
    AddImage(object, fill, kFingertip / 2);
    FitOnOneLine(TextChild(engine, object, std::move(text), 52, ink), 30);
    auto& button = object.AddComponent<widgets::Button>();
    button.colors.selected = Color{1.0f, 0.95f, 0.85f, 1.0f};
    return button;
}

// Starts with no text; the complete panel's four labels are handed to DailyPlay. Wrapping is on,
// so a long text breaks into lines within the 900-wide box.
widgets::Label& PanelText(Engine& engine, GameObject& panel, std::string name, float top,
                          float height, float size, Color color) {
    GameObject& object = Element(engine, std::move(name), panel);
    PinFromTop(object, top, {900, height});
    widgets::Label& label = AddLabel(object, "", size, color);
    label.SetWrap(true);
    return label;
}

// Carries pointers from BuildCompletePanel to BuildDaily and owns nothing. The objects belong to
// the scene.
struct CompletePanel {
    GameObject* panel = nullptr;
    widgets::Label* heading = nullptr;
    widgets::Label* words = nullptr;
    widgets::Label* result = nullptr;
    widgets::Label* stats = nullptr;
    widgets::Button* share = nullptr;
    widgets::Button* archive = nullptr;
    widgets::Button* menu = nullptr;
};

// The text boxes are stacked from the top without overlapping: heading 120 to 250, words 270 to
// 1150, result 1170 to 1320, stats 1330 to 1480. On the 1920-high canvas the buttons begin at 1920
// - 240 - 136 = 1544, so keep the stats above that when moving things.
CompletePanel BuildCompletePanel(Engine& engine, GameObject& canvas) {
    GameObject& panel = Element(engine, "DailyComplete", canvas);
    Stretch(panel);
    AddImage(panel, kBackground.WithAlpha(0.97f));
    // Sets only the first field; the others are null until the lines below fill them, before the
    // struct is returned.
    CompletePanel built{&panel};
    built.heading = &PanelText(engine, panel, "DailyCompleteHeading", 120, 130, 96, kGold);
    built.heading->bold = true;
    built.words = &PanelText(engine, panel, "DailyCompleteWords", 270, 880, 44, kCream);
    built.result = &PanelText(engine, panel, "DailyCompleteResult", 1170, 150, 52, kGold);
    built.stats = &PanelText(engine, panel, "DailyCompleteStats", 1330, 150, 40, kCream);
    // The three buttons are 280 wide with centres 310 apart, which leaves gaps of 30 and a row 900
    // wide. Their bottom edge is 60 above the banner's reserve.
    built.share =
        &PanelButton(engine, panel, "DailyShareButton", Text(engine, TextKey::DailyShareButton),
                     {-310, kBannerReserve + 60}, kGold, kDeep);
    built.archive =
        &PanelButton(engine, panel, "DailyArchiveButton", Text(engine, TextKey::DailyArchiveButton),
                     {0, kBannerReserve + 60}, kDeep, kCream);
    built.menu =
        &PanelButton(engine, panel, "DailyMenuButton", Text(engine, TextKey::DailyMenuButton),
                     {310, kBannerReserve + 60}, kDeep, kCream);
    panel.SetActive(false);
    return built;
}

// The archive: a panel for the last 30 days; their buttons come with AddArchiveDays.
struct Archive {
    GameObject* panel = nullptr;
    GameObject* days = nullptr;
};

// Builds the panel and its empty grid only. The day buttons call DailyPlay, which does not exist
// yet at this point, so AddArchiveDays puts them in later.
Archive BuildArchive(Engine& engine, GameObject& canvas) {
    GameObject& archive = Element(engine, "DailyArchive", canvas);
    Stretch(archive);
    AddImage(archive, kBackground);
    Caption(engine, archive, "DailyArchiveHeading", Text(engine, TextKey::DailyArchiveHeading), 120,
            {900, 120}, 80, kGold)
        .bold = true;
    GameObject& days = Element(engine, "DailyArchiveDays", archive);
    PinFromTop(days, 280, {1000, 1200});
    auto& grid = days.AddComponent<widgets::GridLayoutGroup>();
    grid.SetStartCorner(widgets::GridLayoutGroup::Corner::UpperLeft);
    grid.SetChildAlignment(widgets::ChildAlignment::UpperCenter);
    // Five cells fit across the 1000-wide box: 5 x 180 + 4 x 20 = 980. Thirty days then make six
    // rows, 6 x 180 + 5 x 20 = 1180, within its height of 1200. Larger cells or more days need a
    // new box size.
    grid.SetCellSize({180, 180});
    grid.SetSpacing({20, 20});
    archive.SetActive(false);
    return {&archive, &days};
}

// One button a day, most recent first, each its month and day.
void AddArchiveDays(Engine& engine, GameObject& days, DailyPlay& play) {
    const DailyClock* clock = engine.services().Get<DailyClock>();
    // A DailyClock registered as a service decides the date when there is one; otherwise a default
    // one does. The date is read once, so the list does not move on if midnight passes while the
    // scene is open.
    const CalendarDate today = clock != nullptr ? clock->Today() : DailyClock{}.Today();
    // Counting starts at 1, so today is not in the archive: the first button is yesterday and the
    // last is kArchiveDays back.
    for (std::int32_t back = 1; back <= DailyPlay::kArchiveDays; ++back) {
        const CalendarDate date = today.Plus(-back);
        GameObject& day = Element(engine, "ArchiveDay_" + date.Text(), days);
        AddImage(day, kCream, 30);
        TextChild(engine, day, fmt::format("{}/{}", date.month, date.day), 48, kInk).bold = true;
        auto& button = day.AddComponent<widgets::Button>();
        // The date is copied into the listener because the loop variable is gone by the time of a
        // click; `play` is held by reference and must outlive the button's listener.
        widgets::ListenWhileAlive(day, button.onClick,
                                  [&play, date] { play.PlayArchiveDay(date); });
    }
}

}  // namespace

void BuildDaily(Engine& engine) {
    const PuzzleScene scene = BuildPuzzleScene(engine, true);
    scene.listScreen.SetActive(false);
    auto& maker = scene.managers.AddComponent<DailyBoardMaker>();

    GameObject& status = Element(engine, "DailyStatus", scene.boardScreen);
    PinFromTop(status, 900, {900, 140});
    widgets::Label& statusText = AddLabel(status, "", 56, kGold);

    const CompletePanel complete = BuildCompletePanel(engine, scene.canvas);
    const Archive archive = BuildArchive(engine, scene.canvas);
    // Added only once the maker, the status line and both panels exist, since their pointers are
    // passed in here.
    auto& play = scene.managers.AddComponent<DailyPlay>(DailyPlay::Parts{
        .game = scene.game,
        .screens = scene.screens,
        .maker = maker,
        .completePanel = complete.panel,
        .completeHeading = complete.heading,
        .completeWords = complete.words,
        .completeResult = complete.result,
        .completeStats = complete.stats,
        .statusText = &statusText,
        .archiveDays = archive.days,
    });
    AddArchiveDays(engine, *archive.days, play);

    // These listeners are tied to `managers`, the object that also holds `play`, so the reference
    // they capture shares its lifetime.
    widgets::ListenWhileAlive(scene.managers, complete.share->onClick,
                              [&play] { play.ShareResult(); });
    // Copies the panel pointer out of `archive`, a local struct that no longer exists when the
    // button is pressed. The complete panel is not hidden here, so closing the archive can lead
    // back to it.
    widgets::ListenWhileAlive(scene.managers, complete.archive->onClick,
                              [panel = archive.panel] { panel->SetActive(true); });
    widgets::ListenWhileAlive(scene.managers, complete.menu->onClick,
                              [&engine] { engine.LoadScene(kStartMenuScene); });
    widgets::ListenWhileAlive(scene.managers, scene.backButton.onClick,
                              [&engine] { engine.LoadScene(kStartMenuScene); });
    // One press undoes one layer: a chain being drawn, then an open archive, and only then the
    // scene itself. Testing the archive after the chain but before LoadScene keeps a press there
    // from leaving for the menu.
    const auto back = [&engine, panel = archive.panel, &keys = scene.boardKeys] {
        if (keys.CancelChain()) {
            return;  // the back key drops a chain in progress first
        }
        if (panel->activeSelf()) {
            panel->SetActive(false);
        } else {
            engine.LoadScene(kStartMenuScene);
        }
    };
    scene.managers.AddComponent<HandlingBack>(HandlingBack::Parts{back});
}

}  // namespace cny::app
