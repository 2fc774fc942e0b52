/*
 * Builds the word puzzle's scene in three steps. BuildPuzzleScreens makes the widgets and hands
 * back references to them; BuildPuzzleScene adds the managers, attaches them to each other and to
 * those widgets, and routes the clicks; BuildWordPuzzle adds what the back button and back key do
 * and hides the board so that the list comes first. A caller with a board of its own can stop
 * after the second step and supply its own way back. The parts travel as pointers and references
 * to objects in the scene, so they hold only while the scene's objects do. Later siblings draw
 * over earlier ones, which fixes much of the creation order.
 */
#include "app/scenes/word_puzzle.h"

#include "app/scenes/building_blocks.h"
#include "app/scenes/start_menu.h"
#include "common/texts.h"
#include "platform/component.h"
#include "platform/widgets/button.h"
#include "platform/widgets/camera.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/event_system.h"
#include "platform/widgets/grid_layout_group.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "platform/widgets/layout_group.h"
#include "platform/widgets/rect_transform.h"
#include "platform/widgets/subscriptions.h"
#include "puzzle/board_keys.h"
#include "puzzle/letter_board.h"
#include "puzzle/puzzle_catalogue.h"
#include "puzzle/puzzle_sounds.h"
#include "puzzle/selection_trail.h"
#include "puzzle/word_grid.h"
#include "shell/advertising.h"
#include "shell/handling_back.h"
#include "ui/category_list_item.h"
#include "ui/hint_for_advert.h"
#include "ui/puzzle_back.h"
#include "ui/reward_burst.h"
#include "ui/screen_manager.h"

namespace cny::app {
namespace {

constexpr Color kTileSelectedInk = Color::FromHex(0xFFE082);

// Authored settings of the puzzle.
constexpr std::int32_t kStartingHints = 3;
constexpr const char* kBoardFilesDirectory = "Boards";
constexpr std::int32_t kScreenSlideMilliseconds = 350;
// Configuration: the ad unit this scene's interstitials are served from.
constexpr const char* kInterstitialAdUnitId = "cnyplay-word-puzzle-interstitial";

// Layout of the 1080 x 1920 portrait canvas, in canvas units from the top.
constexpr float kCanvasHeight = 1920;
// The list's band runs from here down to the banner reserve: 1920 - 460 - 180 = 1280 units.
constexpr float kCategoryListTop = 460;
// The lower edge of the bar measured from the screen's top, not the bar's own height: bars start
// 18 down and are therefore made 190 - 18 = 172 high. The board column starts at this same edge.
constexpr float kTopBarHeight = 190;
constexpr float kWordAreaWidth = 1000;
constexpr float kSelectedWordWidth = 960;
constexpr float kSelectedWordHeight = 90;
// The largest of the column's fixed parts. A bigger board leaves less height for the rows of word
// slots above it.
constexpr float kLetterBoardSide = 800;
// Between the slots, the selected word and the letter board.
constexpr float kBoardColumnSpacing = 10;
// Shared by the three controls, which hang from this line, and by the board column, which ends
// just above it; moving it changes how many slot rows fit.
constexpr float kControlsTop = 1600;
constexpr float kNoticeTop = 1240;
// Left free at the bottom for the banner advert.
constexpr float kBannerReserve = 180;

// Sets the scale of the letter's size and the picture inside the template, so a change here needs
// the letter's 120 changed in proportion.
constexpr float kLetterTileSide = 200;  // the template's own size; boards scale it to their cells
// Small enough that the longest word lists of the catalogue (five rows) fit above the selected
// word.
constexpr float kSlotSide = 84;

// --- placing elements

// A band across the parent, `top` below its top edge, `height` high, `inset` in from each side.
void Band(GameObject& object, float top, float height, float inset = 0) {
    auto& rect = *object.GetComponent<widgets::RectTransform>();
    // Anchors spread along the parent's top edge make the size delta relative in width and
    // absolute in height. An inset of 18 gives a delta of -36, so the band is 36 narrower than its
    // parent and stays centred.
    rect.SetAnchors({0, 1}, {1, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetSizeDelta({-2 * inset, height});
    // The vertical axis points up, so a distance down from the top edge is negative.
    rect.SetAnchoredPosition({0, -top});
}

// A picture filling its parent, `inset` in, that leaves the pointer to the control below.
widgets::Image& Picture(Engine& engine, GameObject& parent, std::string name, std::string picture,
                        Color color, float inset = 0) {
    GameObject& object = Element(engine, std::move(name), parent);
    Stretch(object, inset);
    widgets::Image& image = AddImage(object, color, 0, std::move(picture));
    image.preserveAspect = true;
    image.raycastTarget = false;
    return image;
}

// A tap leaves no lasting focus tint on a touch screen, only a light one for keyboard players.
widgets::Button& MakeButton(GameObject& object) {
    auto& button = object.AddComponent<widgets::Button>();
    button.colors.selected = Color{1.0f, 0.95f, 0.85f, 1.0f};
    return button;
}

// --- templates

// One letter tile: a background picture and its letter; boards scale it to their cells.
void LetterTilePrefab(GameObject& object) {
    Engine& engine = object.engine();
    // The builder is handed an object made elsewhere and not by Element, so it makes sure of the
    // rect before setting its size.
    widgets::EnsureRectTransform(object).SetSizeDelta({kLetterTileSide, kLetterTileSide});
    // Used both for the picture the tile starts with and for the one it is told is normal, so the
    // two can't drift apart.
    const std::string normalSprite = "Images/tile_normal";
    widgets::Image& background = AddImage(object, Color::White(), 0, normalSprite);
    background.raycastTarget = false;
    widgets::Label& letter = TextChild(engine, object, "", 120, kInk);
    letter.bold = true;
    letter.SetWrap(false);
    // The tile switches between looks on its own, so it gets the colours and pictures for each
    // state up front: normal, selected, and hinted, where the background fades to 0.35 and the
    // letter turns cream to stay readable on the dark panel.
    object.AddComponent<LetterTile>(LetterTile::Parts{
        .backgroundImage = &background,
        .letterText = &letter,
        .letterNormalColor = kInk,
        .letterSelectedColor = kTileSelectedInk,
        .normalSprite = normalSprite,
        .selectedSprite = "Images/tile_selected",
        .backgroundHintedColor = Color::White().WithAlpha(0.35f),
        .letterHintedColor = kCream,
    });
}

// An empty letter slot of the word display: a gold rim around a dark well.
void WordSlotPrefab(GameObject& object) {
    Engine& engine = object.engine();
    // The same constant goes to the word grid as its tile size, so template and layout agree.
    widgets::EnsureRectTransform(object).SetSizeDelta({kSlotSide, kSlotSide});
    AddImage(object, kGold.WithAlpha(0.7f), 18);
    GameObject& well = Element(engine, "Well", object);
    // The inset is the rim's width: a well of 74 inside a slot of 84.
    Stretch(well, 5);
    AddImage(well, kDeep, 14);
}

// One row of the category list: icon, name, progress, the next level and the completed seal,
// pressed as a whole.
void CategoryRowPrefab(GameObject& object) {
    Engine& engine = object.engine();
    // 940 is also the width of the list's band, 1080 less 70 at each side.
    widgets::EnsureRectTransform(object).SetSizeDelta({940, 270});
    // The list's stack sizes its rows by their preferred height, so the 270 has to be stated here
    // as well as in the size. The width is left without a preference because the stack stretches
    // rows to its own width.
    Prefer(object, -1, 270);
    // The one image of the row meant to take the pointer. It is also the graphic the button tints,
    // so a press anywhere on the row shows on its rim.
    widgets::Image& rim = AddImage(object, kGold, 44);
    GameObject& face = Element(engine, "Face", object);
    Stretch(face, 6);
    // Without this the face would lie over the rim and take the presses.
    AddImage(face, kPanel, 40).raycastTarget = false;

    GameObject& icon = Element(engine, "Icon", object);
    // Covers 30 to 240 from the left edge; the three texts start at 270 to clear it.
    Pin(icon, {0, 0.5f}, {0, 0.5f}, {30, 0}, {210, 210});
    widgets::Image& iconImage = AddImage(icon, Color::White());
    iconImage.preserveAspect = true;
    iconImage.raycastTarget = false;

    GameObject& name = Element(engine, "CategoryText", object);
    // The texts are hung from the row's top left corner: the name from 20 to 100 down, the info
    // from 98 to 198 and the next level from 200 to 256, inside the row's 270.
    Pin(name, {0, 1}, {0, 1}, {270, -20}, {500, 80});
    widgets::Label& categoryText = AddLabel(name, "", 64, kGold, widgets::HorizontalAlign::Left);
    categoryText.bold = true;

    GameObject& info = Element(engine, "InfoText", object);
    Pin(info, {0, 1}, {0, 1}, {270, -98}, {520, 100});
    widgets::Label& infoText = AddLabel(info, "", 36, kCream, widgets::HorizontalAlign::Left);
    infoText.verticalAlign = widgets::VerticalAlign::Top;
    // The info may wrap, so its size shrinks from 36 to no less than 26 to fit its box, while the
    // next level below is held to one line.
    infoText.SetBestFit(true, 26, 36);

    GameObject& next = Element(engine, "NextLevelText", object);
    Pin(next, {0, 1}, {0, 1}, {270, -200}, {600, 56});
    widgets::Label& nextLevelText = AddLabel(next, "", 32, kGold, widgets::HorizontalAlign::Left);
    nextLevelText.verticalAlign = widgets::VerticalAlign::Top;
    FitOnOneLine(nextLevelText, 22);

    GameObject& seal = Element(engine, "CompletedImage", object);
    // Covers 810 to 910 across and 85 to 185 down. The name ends at 770 and the info at 790, and
    // the next-level line, which runs on to 870, starts below it at 200.
    Pin(seal, {1, 0.5f}, {1, 0.5f}, {-30, 0}, {100, 100});
    widgets::Image& completedImage = AddImage(seal, Color::White(), 0, "Images/completed_mark");
    completedImage.raycastTarget = false;
    // Rows start without the seal; the item holds the image's pointer and so can bring it up for a
    // finished category.
    seal.SetActive(false);

    auto& item = object.AddComponent<CategoryListItem>(CategoryListItem::Parts{
        .categoryText = &categoryText,
        .infoText = &infoText,
        .nextLevelText = &nextLevelText,
        .iconImage = &iconImage,
        .completedImage = &completedImage,
    });
    widgets::Button& button = MakeButton(object);
    button.targetGraphic = &rim;
    // The item sits on the same object as the button, so the captured reference and the listener
    // share one lifetime.
    button.onClick.AddListener([&item] { item.OnClick(); });
}

// --- the two screens

// A round gold button with a back arrow, at the left end of a bar.
// A round gold button of diameter `side`, placed by `anchor` (which is also its pivot).
GameObject& RoundButton(Engine& engine, std::string name, GameObject& parent, glm::vec2 anchor,
                        glm::vec2 position, float side) {
    // Makes the look without a Button component; callers add that with MakeButton once the icon or
    // text is in place.
    GameObject& button = Element(engine, std::move(name), parent);
    Pin(button, anchor, anchor, position, {side, side});
    // A corner radius of half the side turns the square into a circle.
    AddImage(button, kGold, side / 2);
    return button;
}

// Shared by the list's home bar and the board's top bar, so both ways back look alike and sit in
// the same spot. It comes without a listener: the list adds its own at once, and the board's is
// left to the scene's caller.
widgets::Button& RoundBackButton(Engine& engine, std::string name, GameObject& bar) {
    GameObject& back = RoundButton(engine, std::move(name), bar, {0, 0.5f}, {24, 0}, kFingertip);
    Picture(engine, back, "Arrow", "Images/icon_back", kDeep, 22);
    return MakeButton(back);
}

// The panel is the first child, so what callers add to the screen afterwards draws over it. Its
// inset of 18 matches that of the bars.
GameObject& ScreenObject(Engine& engine, std::string name, GameObject& canvas) {
    GameObject& screen = Element(engine, std::move(name), canvas);
    Stretch(screen);
    GameObject& panel = Element(engine, "Panel", screen);
    Stretch(panel, 18);
    AddImage(panel, kPanel.WithAlpha(0.55f), 40);
    return screen;
}

// Returns the empty container for the rows. The rows themselves come later, through the screen
// manager, which gets this rect together with the row template.
widgets::RectTransform& BuildCategoryList(Engine& engine, GameObject& screen) {
    GameObject& homeBar = Element(engine, "HomeBar", screen);
    Band(homeBar, 18, kTopBarHeight - 18, 18);
    // Loads the start menu without going through the managers, since leaving the list has no board
    // to look after.
    RoundBackButton(engine, "HomeButton", homeBar).onClick.AddListener([&engine] {
        engine.LoadScene(kStartMenuScene);
    });

    GameObject& title = Element(engine, "Title", screen);
    Band(title, 150, 150);
    AddLabel(title, Text(engine, TextKey::WordPuzzleTitle), 120, kGold).bold = true;
    GameObject& subtitle = Element(engine, "Subtitle", screen);
    Band(subtitle, 310, 70);
    AddLabel(subtitle, Text(engine, TextKey::WordPuzzleSubtitle), 48, kCream);

    GameObject& list = Element(engine, "CategoryList", screen);
    // Four rows fit in the 1280 units: 4 x 270 + 3 x 44 = 1212. A fifth would need 1526 and run
    // past the banner reserve.
    Band(list, kCategoryListTop, kCanvasHeight - kCategoryListTop - kBannerReserve, 70);
    auto& stack = list.AddComponent<widgets::VerticalLayoutGroup>();
    stack.SetSpacing(44);
    stack.SetChildAlignment(widgets::ChildAlignment::UpperCenter);
    // The stack sets width and height of its rows. Extra width is spread over them but extra
    // height is not, so a short list keeps its rows at 270 and gathered at the top.
    stack.SetChildControlSize(true, true);
    stack.SetChildForceExpand(true, false);
    return *list.GetComponent<widgets::RectTransform>();
}

// What the rest of the scene needs from the bar. The labels are empty until the screen manager,
// which receives both, fills them.
struct TopBar {
    widgets::Button* back = nullptr;
    widgets::Label* category = nullptr;
    widgets::Label* level = nullptr;
};

TopBar BuildTopBar(Engine& engine, GameObject& screen) {
    GameObject& bar = Element(engine, "TopBar", screen);
    Band(bar, 18, kTopBarHeight - 18, 18);
    AddImage(bar, kDeep, 40);

    widgets::Button& back = RoundBackButton(engine, "BackButton", bar);

    GameObject& category = Element(engine, "TopBarCategoryText", bar);
    // Inset by 170 on both sides, though the back button stands only on the left, so that the text
    // is clear of it and still centred on the screen.
    Band(category, 14, 76, 170);
    widgets::Label& categoryLabel = AddLabel(category, "", 58, kGold);
    categoryLabel.bold = true;
    GameObject& level = Element(engine, "TopBarLevelText", bar);
    Band(level, 92, 70, 170);
    widgets::Label& levelLabel = AddLabel(level, "", 44, kCream);
    levelLabel.SetBestFit(true, 28, 44);
    return {&back, &categoryLabel, &levelLabel};
}

// The buttons carry no listeners yet; BuildPuzzleScene connects them. The hint's label is separate
// from its button because the screen manager rewrites it.
struct Controls {
    widgets::Button* moreHints = nullptr;
    widgets::Button* hint = nullptr;
    widgets::Label* hintText = nullptr;
    widgets::Button* restart = nullptr;
};

Controls BuildControls(Engine& engine, GameObject& screen) {
    GameObject& moreHints = RoundButton(engine, "MoreHintsButton", screen, {0.5f, 1},
                                        {-345, -kControlsTop}, kFingertip);
    TextChild(engine, moreHints, "+1", 52, kDeep).bold = true;

    GameObject& hint = Element(engine, "HintButton", screen);
    // Covers -230 to 190 around the centre line, between the round buttons centred at -345 and 300
    // minus half their side. All three share the height, so their edges line up.
    Pin(hint, {0.5f, 1}, {0.5f, 1}, {-20, -kControlsTop}, {420, kFingertip});
    AddImage(hint, kGold, kFingertip / 2);
    GameObject& bulb = Element(engine, "Bulb", hint);
    Pin(bulb, {0, 0.5f}, {0, 0.5f}, {34, 0}, {84, 84});
    AddImage(bulb, kDeep, 0, "Images/icon_hint").raycastTarget = false;
    GameObject& hintLabel = Element(engine, "HintText", hint);
    // Starts after the bulb, which ends at 34 + 84 = 118, and ends at 394 of the pill's 420.
    Pin(hintLabel, {0, 0.5f}, {0, 0.5f}, {124, 0}, {270, 100});
    widgets::Label& hintText = AddLabel(hintLabel, "", 52, kDeep);
    hintText.bold = true;

    GameObject& restart =
        RoundButton(engine, "RestartButton", screen, {0.5f, 1}, {300, -kControlsTop}, kFingertip);
    Picture(engine, restart, "Arrow", "Images/icon_restart", kDeep, 24);
    // The values fill the struct in the order its fields are declared. Three of them are button
    // pointers, so a swapped pair would still compile and connect the wrong control.
    return {&MakeButton(moreHints), &MakeButton(hint), &hintText, &MakeButton(restart)};
}

// The gold face of a screen's way on, `top` below the screen's top edge; its label goes on it.
GameObject& GoldPill(Engine& engine, GameObject& screen, std::string name, float top, float width) {
    // The radius is half the height of 140, which rounds the ends fully at widths of 140 and more.
    // Callers add the label and the Button component.
    GameObject& pill = Element(engine, std::move(name), screen);
    Pin(pill, {0.5f, 1}, {0.5f, 1}, {0, -top}, {width, 140});
    AddImage(pill, kGold, 70);
    return pill;
}

// Red and gold paper with a little white, the colours of the season.
RewardBurst& AddRewardBurst(Engine& engine, GameObject& screen, RewardBurst::Parts parts) {
    // The layer for the paper fills the screen, so the origins passed in are measured from the
    // screen's centre, upwards positive.
    GameObject& pieces = Element(engine, "RewardBurst", screen);
    Stretch(pieces);
    // Replaces colours a caller may have set; the piece count and origin pass through as given.
    parts.colours = {kGold, Color::FromHex(0xE53935), kCream, Color::FromHex(0xFFB300)};
    return pieces.AddComponent<RewardBurst>(std::move(parts));
}

// The level-complete overlay, covering the canvas and parked off its right edge until shown.
struct Overlay {
    widgets::RectTransform* rect = nullptr;
    widgets::Label* category = nullptr;
    widgets::Label* level = nullptr;
    widgets::Image* icon = nullptr;
    widgets::Label* words = nullptr;
    widgets::Button* next = nullptr;
    widgets::Label* nextText = nullptr;
    RewardBurst* burst = nullptr;
};

// Texts and icon start empty and are filled by the screen manager when a level is completed. The
// parts are placed from the top: heading at 420, icon at 640, names at 1010 and 1120, words at
// 1200 and the button at 1350.
Overlay BuildOverlay(Engine& engine, GameObject& canvas) {
    GameObject& overlay = Element(engine, "LevelCompleteOverlay", canvas);
    Stretch(overlay);
    AddImage(overlay, kDeep.WithAlpha(0.94f));
    GameObject& heading = Element(engine, "Heading", overlay);
    Band(heading, 420, 170);
    widgets::Label& headingLabel =
        AddLabel(heading, Text(engine, TextKey::LevelComplete), 140, kGold);
    headingLabel.bold = true;
    FitOnOneLine(headingLabel, 70);
    GameObject& icon = Element(engine, "CompletedIcon", overlay);
    // The icon's centre is 640 + 160 = 800 below the top. The burst's origin further down relies
    // on this: 960 - 800 puts it 160 above the screen's centre. Move the icon and that number has
    // to follow.
    Pin(icon, {0.5f, 1}, {0.5f, 1}, {0, -640}, {320, 320});
    widgets::Image& iconImage = AddImage(icon, Color::White());
    iconImage.preserveAspect = true;
    GameObject& category = Element(engine, "CompletedCategoryText", overlay);
    Band(category, 1010, 100, 60);
    widgets::Label& categoryLabel = AddLabel(category, "", 70, kGold);
    categoryLabel.bold = true;
    GameObject& level = Element(engine, "CompletedLevelText", overlay);
    Band(level, 1120, 90, 60);
    widgets::Label& levelLabel = AddLabel(level, "", 58, kCream);

    GameObject& words = Element(engine, "CompletedWordsText", overlay);
    Band(words, 1200, 120, 60);
    widgets::Label& wordsLabel = AddLabel(words, "", 40, kGold);

    GameObject& next = GoldPill(engine, overlay, "NextLevelButton", 1350, 420);
    widgets::Label& nextText =
        TextChild(engine, next, Text(engine, TextKey::NextLevelButton), 64, kDeep);
    nextText.bold = true;

    // Bursts from behind the icon; created last, so the paper flies over the screen's parts.
    RewardBurst& burst = AddRewardBurst(engine, overlay, {.origin = {0, kCanvasHeight / 2 - 800}});

    // The stretched rect takes its width from the canvas, so Stretch must have run before the
    // width is read here. On the 1080-wide layout the overlay ends up 1080 to the right, just out
    // of view. It stays active there, unlike the celebration and the prompt, which are hidden by
    // their active flag.
    auto& rect = *overlay.GetComponent<widgets::RectTransform>();
    rect.SetAnchoredPosition({rect.Width(), 0});
    // Filled by position, so the order must follow the struct; several neighbours are labels and
    // would swap without an error.
    return {&rect,       &categoryLabel,    &levelLabel, &iconImage,
            &wordsLabel, &MakeButton(next), &nextText,   &burst};
}

// The celebration of a finished category, or of every category: a heading, a line, the gold
// seal and the way back to the list, over the list.
struct Celebration {
    widgets::RectTransform* rect = nullptr;
    widgets::Label* heading = nullptr;
    widgets::Label* text = nullptr;
    widgets::Button* back = nullptr;
    RewardBurst* burst = nullptr;
};

// One screen serves both occasions, so heading and text are left empty here, while the seal and
// the button's text are fixed.
Celebration BuildCelebration(Engine& engine, GameObject& canvas) {
    GameObject& screen = Element(engine, "CelebrationScreen", canvas);
    Stretch(screen);
    AddImage(screen, kDeep);
    GameObject& seal = Element(engine, "CelebrationSeal", screen);
    // The seal's centre is 330 + 180 = 510 below the top, the same 510 the burst's origin
    // subtracts from half the canvas height: 960 - 510 = 450 above the centre.
    Pin(seal, {0.5f, 1}, {0.5f, 1}, {0, -330}, {360, 360});
    AddImage(seal, Color::White(), 0, "Images/completed_mark").preserveAspect = true;
    GameObject& heading = Element(engine, "CelebrationHeading", screen);
    Band(heading, 760, 170);
    widgets::Label& headingLabel = AddLabel(heading, "", 130, kGold);
    headingLabel.bold = true;
    FitOnOneLine(headingLabel, 70);
    GameObject& line = Element(engine, "CelebrationText", screen);
    Band(line, 960, 200, 70);
    widgets::Label& text = AddLabel(line, "", 60, kCream);

    GameObject& back = GoldPill(engine, screen, "CelebrationBackButton", 1250, 480);
    TextChild(engine, back, Text(engine, TextKey::BackToListButton), 64, kDeep).bold = true;

    RewardBurst& burst =
        AddRewardBurst(engine, screen, {.pieceCount = 70, .origin = {0, kCanvasHeight / 2 - 510}});
    // Hidden last, once its parts are in place; the screen manager receives the rect and can show
    // it.
    screen.SetActive(false);
    return {screen.GetComponent<widgets::RectTransform>(), &headingLabel, &text, &MakeButton(back),
            &burst};
}

// A short line on a dark pill below the middle of the screens, hidden until a notice comes. It
// leaves the pointer to whatever lies below.
struct Notice {
    GameObject* object = nullptr;
    widgets::Label* text = nullptr;
};

Notice BuildNotice(Engine& engine, GameObject& canvas) {
    GameObject& notice = Element(engine, "Notice", canvas);
    // Covers 1240 to 1370 from the top, which leaves the controls at 1600 in view.
    Pin(notice, {0.5f, 1}, {0.5f, 1}, {0, -kNoticeTop}, {960, 130});
    AddImage(notice, kDeep.WithAlpha(0.92f), 65).raycastTarget = false;
    GameObject& line = Element(engine, "NoticeText", notice);
    Stretch(line, 20);
    widgets::Label& text = AddLabel(line, "", 52, kGold);
    text.bold = true;
    // The object itself is handed on next to its label, because showing a notice takes both: the
    // text to set and the object to switch on.
    notice.SetActive(false);
    return {&notice, &text};
}

// Asks before a board starts again: a dimmed screen, the question and two buttons.
struct RestartPrompt {
    widgets::RectTransform* rect = nullptr;
    widgets::Label* text = nullptr;
    widgets::Button* confirm = nullptr;
    widgets::Button* cancel = nullptr;
};

// Leaves the button without a listener, since the managers that answer the question don't exist
// yet at this point.
widgets::Button& PromptButton(Engine& engine, GameObject& panel, std::string name, std::string text,
                              float x, Color fill, Color ink) {
    GameObject& button = Element(engine, std::move(name), panel);
    Pin(button, {0.5f, 0}, {0.5f, 0}, {x, 60}, {360, kFingertip});
    AddImage(button, fill, kFingertip / 2);
    TextChild(engine, button, std::move(text), 56, ink).bold = true;
    return MakeButton(button);
}

// The question starts empty and its label goes to the screen manager. Confirm stands on the right
// in gold, cancel on the left in the dark colour.
RestartPrompt BuildRestartPrompt(Engine& engine, GameObject& canvas) {
    GameObject& prompt = Element(engine, "RestartPrompt", canvas);
    Stretch(prompt);
    AddImage(prompt, Color::Black().WithAlpha(0.6f));
    GameObject& panel = Element(engine, "Panel", prompt);
    Pin(panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {920, 520});
    AddImage(panel, kPanel, 40);
    GameObject& question = Element(engine, "RestartPromptText", panel);
    // Takes 60 to 300 down the 520-high panel, room for a question of more than one line above the
    // buttons at the bottom.
    Band(question, 60, 240, 50);
    widgets::Label& text = AddLabel(question, "", 60, kCream);
    widgets::Button& confirm =
        PromptButton(engine, panel, "RestartConfirmButton", Text(engine, TextKey::RestartConfirm),
                     200, kGold, kDeep);
    widgets::Button& cancel =
        PromptButton(engine, panel, "RestartCancelButton", Text(engine, TextKey::RestartCancel),
                     -200, kDeep, kCream);
    prompt.SetActive(false);
    return {prompt.GetComponent<widgets::RectTransform>(), &text, &confirm, &cancel};
}

}  // namespace

// Makes the widgets, the letter board and the word grid, but no managers: the board and grid still
// need their Attach call, and apart from the home button the screens' controls do nothing yet.
PuzzleScreenParts BuildPuzzleScreens(Engine& engine) {
    GameObject& cameraObject = engine.CreateObject("Main Camera");
    cameraObject.SetTag(widgets::Camera::kMainCameraTag);
    cameraObject.AddComponent<widgets::Camera>().backgroundColor = kBackground;

    GameObject& canvasObject = engine.CreateObject("Canvas");
    auto& canvas = canvasObject.AddComponent<widgets::Canvas>();

    // Templates stay hidden; their copies are shown where they are used.
    GameObject& templates = Element(engine, "Templates", canvasObject);
    // Hides the parent and leaves the templates' own active flags alone, so a copy placed under a
    // visible parent isn't hidden by a flag it brought along.
    templates.SetActive(false);
    GameObject& letterTile = engine.CreateFromPrefab("LetterTile", LetterTilePrefab, &templates);
    GameObject& wordSlot = engine.CreateFromPrefab("GridTile", WordSlotPrefab, &templates);
    GameObject& categoryRow =
        engine.CreateFromPrefab("CategoryListItem", CategoryRowPrefab, &templates);

    GameObject& listScreen = ScreenObject(engine, "CategoryListScreen", canvasObject);
    widgets::RectTransform& categoryList = BuildCategoryList(engine, listScreen);

    // Created after the list, so it would cover the list if both were shown. Both are built
    // active; which one the player sees first is up to the caller.
    GameObject& boardScreen = ScreenObject(engine, "BoardScreen", canvasObject);
    const TopBar topBar = BuildTopBar(engine, boardScreen);

    // The word slots, the selected word and the letter board stand in one column centred between
    // the top bar and the controls: a board sits right under its slots however small it is and
    // however many rows its words take.
    GameObject& column = Element(engine, "BoardColumn", boardScreen);
    // The column runs from 190 to 1590, 1400 units. The board, the selected word and two gaps take
    // 800 + 90 + 20 = 910, leaving 490 for slots. Five rows need 5 x 84 + 4 x 12 = 468 and fit;
    // six would need 564.
    Band(column, kTopBarHeight, kControlsTop - kTopBarHeight - kBoardColumnSpacing);
    auto& columnLayout = column.AddComponent<widgets::VerticalLayoutGroup>();
    columnLayout.SetSpacing(kBoardColumnSpacing);
    columnLayout.SetChildAlignment(widgets::ChildAlignment::MiddleCenter);
    // Each child keeps the size it has. The slots' area depends on this: it starts at height 0 and
    // is resized by the word grid, not by the column.
    columnLayout.SetChildControlSize(false, false);
    columnLayout.SetChildForceExpand(false, false);

    // The slots' rows; the word grid fits the height to them.
    GameObject& wordTiles = Element(engine, "WordTiles", column);
    widgets::EnsureRectTransform(wordTiles).SetSizeDelta({kWordAreaWidth, 0});
    // Sits on the board screen and not in the column, where it would count as a fourth child and
    // add a gap of its own. Its tiles go into the container made above.
    GameObject& wordArea = Element(engine, "WordGrid", boardScreen);
    auto& wordGrid = wordArea.AddComponent<WordGrid>();

    GameObject& selectedWord = Element(engine, "SelectedWordText", column);
    widgets::EnsureRectTransform(selectedWord)
        .SetSizeDelta({kSelectedWordWidth, kSelectedWordHeight});
    widgets::Label& selectedWordLabel = AddLabel(selectedWord, "", 84, kGold);
    selectedWordLabel.bold = true;
    // The guide's and a refused chain's lines stand here too, longer than a word.
    FitOnOneLine(selectedWordLabel, 36);

    GameObject& letterBoardObject = Element(engine, "LetterBoard", column);
    widgets::EnsureRectTransform(letterBoardObject)
        .SetSizeDelta({kLetterBoardSide, kLetterBoardSide});
    GameObject& cells = Element(engine, "LetterTileContainer", letterBoardObject);
    // The cells' container fills the board, so the grid has the full 800 by 800 to lay tiles in.
    Stretch(cells);
    auto& grid = cells.AddComponent<widgets::GridLayoutGroup>();
    // Tiles fill the grid from the top left, while the block of tiles as a whole is centred in the
    // board.
    grid.SetStartCorner(widgets::GridLayoutGroup::Corner::UpperLeft);
    grid.SetChildAlignment(widgets::ChildAlignment::MiddleCenter);
    auto& letterBoard = letterBoardObject.AddComponent<LetterBoard>();

    const Controls controls = BuildControls(engine, boardScreen);

    // Found tiles fly above the words and the letter board.
    GameObject& flying = Element(engine, "FlyingTiles", boardScreen);
    Stretch(flying);

    // These four come after both screens so that they cover them. Among themselves the order
    // counts too: the celebration lies over the overlay, the restart question over both, and a
    // notice in front of everything made here.
    const Overlay overlay = BuildOverlay(engine, canvasObject);
    const Celebration celebration = BuildCelebration(engine, canvasObject);
    const RestartPrompt restartPrompt = BuildRestartPrompt(engine, canvasObject);
    const Notice notice = BuildNotice(engine, canvasObject);

    // Collected here while the local structs are at hand. The game manager's pointer is still
    // missing and is filled in by BuildPuzzleScene before the parts are attached.
    const ScreenUIManager::Parts screens{
        .letterBoard = &letterBoard,
        .categoryListContainer = &categoryList,
        .categoryListItemPrefab = &categoryRow,
        .topBarCategoryText = topBar.category,
        .topBarLevelText = topBar.level,
        .selectedWordText = &selectedWordLabel,
        .hintButtonText = controls.hintText,
        .hintButton = controls.hint,
        .transitionLevelScreen = overlay.rect,
        .completedCategoryText = overlay.category,
        .completedLevelText = overlay.level,
        .completedIconImage = overlay.icon,
        .completedWordsText = overlay.words,
        .nextLevelButtonText = overlay.nextText,
        .rewardBurst = overlay.burst,
        .celebrationScreen = celebration.rect,
        .celebrationHeadingText = celebration.heading,
        .celebrationText = celebration.text,
        .celebrationBurst = celebration.burst,
        .notice = notice.object,
        .noticeText = notice.text,
        .restartPrompt = restartPrompt.rect,
        .restartPromptText = restartPrompt.text,
        .screenTransitionSpeed = kScreenSlideMilliseconds,
        .screens = {{ScreenUIManager::CategoryListScreenId,
                     listScreen.GetComponent<widgets::RectTransform>(),
                     {}},
                    {ScreenUIManager::BoardScreenId,
                     boardScreen.GetComponent<widgets::RectTransform>(),
                     {}}},
        .interstitialAdUnitId = kInterstitialAdUnitId,
    };
    return {
        .screens = screens,
        .canvasObject = canvasObject,
        .canvas = canvas,
        .letterTile = letterTile,
        .wordSlot = wordSlot,
        .letterGrid = grid,
        .wordTiles = *wordTiles.GetComponent<widgets::RectTransform>(),
        .flyingTiles = *flying.GetComponent<widgets::RectTransform>(),
        .letterBoard = letterBoard,
        .wordGrid = wordGrid,
        .listScreen = listScreen,
        .boardScreen = boardScreen,
        .backButton = *topBar.back,
        .hintButton = *controls.hint,
        .moreHintsButton = *controls.moreHints,
        .restartButton = *controls.restart,
        .nextLevelButton = *overlay.next,
        .celebrationBackButton = *celebration.back,
        .restartConfirmButton = *restartPrompt.confirm,
        .restartCancelButton = *restartPrompt.cancel,
    };
}

// With playsOwnBoard set, no catalogue is loaded and the category list stays empty; the flag also
// goes on to the game manager. The back button and back key are left unconnected in either case,
// for the caller to decide where they lead.
PuzzleScene BuildPuzzleScene(Engine& engine, bool playsOwnBoard) {
    const PuzzleScreenParts built = BuildPuzzleScreens(engine);
    LetterBoard& letterBoard = built.letterBoard;
    WordGrid& wordGrid = built.wordGrid;
    GameObject& managers = Element(engine, "Managers", built.canvasObject);
    // Both components are created before either is attached, because each needs the other: the
    // screens get the game's pointer and the game gets the screens.
    auto& screens = managers.AddComponent<ScreenUIManager>();
    auto& game = managers.AddComponent<GameManager>();
    letterBoard.Attach({.gameManager = &game,
                        .uiCanvas = &built.canvas,
                        .letterTileContainer = &built.letterGrid,
                        .tileTouchOffset = 0.8f,
                        .tileSpacing = 18});
    // With these sizes a word of eleven letters takes 11 x 84 + 10 x 6 = 984 of the area's 1000
    // units; twelve would take 1074. Height follows the same pattern with 12 between rows, which
    // the column's height is reckoned on.
    wordGrid.Attach({.gameManager = &game,
                     .tilePrefab = &built.wordSlot,
                     .tileContainer = &built.wordTiles,
                     .animationContainer = &built.flyingTiles,
                     .tileSize = kSlotSide,
                     .spaceBetweenLetters = 6,
                     .spaceBetweenWords = 36,
                     .spaceBetweenRows = 12});
    // A copy, since the built parts are const and the game manager's pointer has to be added.
    ScreenUIManager::Parts screenParts = built.screens;
    screenParts.gameManager = &game;
    screens.Attach(std::move(screenParts));
    built.nextLevelButton.onClick.AddListener([&screens] { screens.OnNextLevelButtonClicked(); });
    // Attached last of the four, so the board, the word grid and the screens already hold their
    // parts when the game gets to them.
    game.Attach({.screenUIManager = screens,
                 .letterBoard = &letterBoard,
                 .wordGrid = &wordGrid,
                 .letterTilePrefab = &built.letterTile,
                 .startingHints = kStartingHints,
                 .categoryInfos = playsOwnBoard ? std::vector<GameManager::CategoryInfo>{}
                                                : LoadPuzzleCatalogue(PuzzleCataloguePath()),
                 .boardFilesDirectory = kBoardFilesDirectory,
                 .playsOwnBoard = playsOwnBoard});

    // The controls reach the managers only while those live.
    auto& hintForAdvert = managers.AddComponent<HintForAdvert>(HintForAdvert::Parts{game, screens});
    // The managers object is named as the owner because the lambdas hold references to components
    // that sit on it; without that tie a click after its removal would reach components that are
    // gone.
    widgets::ListenWhileAlive(managers, built.moreHintsButton.onClick,
                              [&hintForAdvert] { hintForAdvert.Grant(); });
    widgets::ListenWhileAlive(managers, built.hintButton.onClick,
                              [&game] { game.DisplayNextHint(); });
    // Restarting takes two steps: this button goes to the screen manager's prompt, and the confirm
    // and cancel listeners below carry the answer back to it.
    widgets::ListenWhileAlive(managers, built.restartButton.onClick,
                              [&screens] { screens.OnRestartButtonClicked(); });
    widgets::ListenWhileAlive(managers, built.restartConfirmButton.onClick,
                              [&screens] { screens.OnRestartConfirmed(); });
    widgets::ListenWhileAlive(managers, built.restartCancelButton.onClick,
                              [&screens] { screens.OnRestartCancelled(); });
    widgets::ListenWhileAlive(managers, built.celebrationBackButton.onClick,
                              [&screens] { screens.OnCelebrationClosed(); });
    managers.AddComponent<PuzzleSounds>(PuzzleSounds::Parts{letterBoard});
    // The gold trail through the selected tiles, over them.
    GameObject& trail = Element(engine, "SelectionTrail", letterBoard.gameObject());
    // Fills the letter board like the tiles' container does, so a position in one is the same
    // position in the other.
    Stretch(trail);
    letterBoard.gameObject().AddComponent<SelectionTrail>().Attach(
        {.letterBoard = &letterBoard, .container = trail.GetComponent<widgets::RectTransform>()});
    // Keys and the gamepad play the board: a cursor ring over the tile it is on.
    GameObject& cursor = Element(engine, "KeyboardCursor", letterBoard.gameObject());
    // The negative inset makes the ring 6 units larger than its parent on every side, so its bars
    // frame the tile and leave the letter clear.
    Stretch(cursor, -6);
    FocusRingBars(engine, cursor, 8, kGold);
    // Hidden until BoardKeys, which receives the pointer just below, has a tile to mark.
    cursor.SetActive(false);
    auto& boardKeys = letterBoard.gameObject().AddComponent<BoardKeys>();
    boardKeys.Attach({.letterBoard = &letterBoard, .cursor = &cursor});

    engine.CreateObject("Advertising")
        .AddComponent<AdmobController>(AdmobController::Parts{.bannerAdUnitId = kBannerAdUnitId});
    AddFocusRing(engine);
    // On the board, uncovered, the keys play it rather than move the focus over the buttons.
    engine.CreateObject("EventSystem").AddComponent<widgets::EventSystem>().keysTaken =
        [&boardScreen = built.boardScreen, &letterBoard] {
            // Evaluated at each call, so it follows the screens as they change. An inactive board
            // or a covered one gives false, and the keys go back to moving the focus over the
            // list's or the prompt's buttons.
            return boardScreen.ActiveInHierarchy() && !letterBoard.IsCovered();
        };
    // Also hands out the managers object, so a caller can tie its own listeners to the same
    // lifetime, and the board's keys, which the back key needs.
    return {screens,
            game,
            built.canvasObject,
            managers,
            built.listScreen,
            built.boardScreen,
            built.backButton,
            boardKeys};
}

void BuildWordPuzzle(Engine& engine) {
    const PuzzleScene scene = BuildPuzzleScene(engine, false);
    // A reference to the component itself. The lambdas below capture that component and not the
    // local scene struct, which is gone when this function returns.
    ScreenUIManager& screens = scene.screens;
    widgets::ListenWhileAlive(scene.managers, scene.backButton.onClick,
                              [&screens] { screens.OnGameScreenBackButtonClicked(); });
    // The player always starts on the category list; a level left open resumes from there.
    scene.boardScreen.SetActive(false);
    // The back key drops a chain in progress before it leaves the board.
    scene.managers.AddComponent<HandlingBack>(
        HandlingBack::Parts{[&screens, &keys = scene.boardKeys] {
            // A true result means a chain was dropped and the press is used up. So in the middle
            // of a chain the first press clears it and the next one goes back. The button on the
            // screen skips this check and goes straight to the screen manager.
            if (!keys.CancelChain()) {
                GoBackInPuzzle(screens, kStartMenuScene);
            }
        }});
}

}  // namespace cny::app
