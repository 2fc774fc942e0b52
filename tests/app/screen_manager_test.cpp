/*
 * Drives the puzzle's screen manager on a headless engine and checks what the player would see
 * after every call: label texts, shown objects, positions and advert requests. The base fixture
 * builds the real screens, hands them to the manager and keeps pointers to the parts; a derived
 * fixture adds a game manager that reads small board files from a temporary folder. Tests call the
 * manager or raise the letter board's events, then run frames, because slides, waits and loading
 * move only with the runner. Times such as 0.6 or 1.6 seconds are checkpoints between the steps of
 * those sequences, so changing a duration in the manager means revisiting them.
 */
#include "ui/screen_manager.h"

#include <gtest/gtest.h>

#include <functional>

#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/scenes/word_puzzle.h"
#include "common/language.h"
#include "common/texts.h"
#include "platform/ads.h"
#include "platform/backend/headless/headless_runner.h"
#include "platform/backend/stand_in/stand_in_ads.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "platform/widgets/button.h"
#include "platform/widgets/camera.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "platform/widgets/rect_transform.h"
#include "puzzle/game_manager.h"
#include "puzzle/letter_board.h"
#include "puzzle/progress_text.h"
#include "support/temp_folder.h"
#include "ui/category_list_item.h"
#include "ui/puzzle_back.h"

namespace {

using cny::GameObject;
using cny::widgets::Label;
using cny::widgets::RectTransform;

// The two names are keys as well as captions: level titles, rows and progress are looked up by
// them, and the board files of the game fixture start with them, as in 華語新年歌_0.csv. They must
// match exactly.
constexpr const char* kMandarin = "華語新年歌";
constexpr const char* kCantonese = "粵語新年歌";
// The width is how far a screen or the overlay travels in a slide, so a hidden one rests at 1080
// or -1080. Together with the height it also gives the aspect ratio for the camera's view.
constexpr float kScreenWidth = 1080.0f;
constexpr float kScreenHeight = 1920.0f;
constexpr PuzzleScreens::Finished kLevelOnly = PuzzleScreens::Finished::Level;

// Makes a catalogue entry whose levels are all blank, since only their number matters to the list.
// The count must not be negative: the cast to an unsigned size would turn it into a huge one.
GameManager::CategoryInfo Category(std::string name, std::string description, int levelCount) {
    // Built before the description is moved from in the return statement. For 粵語 it gives
    // Images/Categories/粵語, the picture a row is expected to show.
    std::string icon = "Images/Categories/" + description;
    return {std::move(name), std::move(description), std::move(icon),
            std::vector<GameManager::LevelInfo>(static_cast<std::size_t>(levelCount))};
}

// The word puzzle's screens as its scene builds them, on a headless engine, with a screen manager
// handed the builder's parts (and no game manager), a world object that slides with the board
// screen and an ads stand-in. Tweens follow the runner's wall clock, sequences its game time.
struct ScreenManagerTest : ::testing::Test {
    // Declared before the runner, because members are built in order and destroyed in reverse: the
    // folder exists when the engine gets its path and outlives the engine that uses it.
    cny::testing::TempFolder folder;
    cny::HeadlessRunner runner{cny::HeadlessOptions{folder.path()}};
    cny::Engine& engine = runner.engine();
    // Not owned here: the engine's services hold the provider. It stays null when the fixture is
    // built without adverts, so such tests must not touch it.
    cny::StandInAdsProvider* ads = nullptr;
    ScreenUIManager* manager = nullptr;
    // Kept so that a test can change one part, such as the hint button or the game manager, and
    // attach the whole set again.
    ScreenUIManager::Parts parts;  // as handed to the manager

    // The builder's parts, by the names the tests use.
    RectTransform* listScreen = nullptr;
    RectTransform* container = nullptr;
    RectTransform* boardScreen = nullptr;
    RectTransform* overlay = nullptr;
    GameObject* letterGrid = nullptr;  // the board screen's world object
    GameObject* rowTemplate = nullptr;
    LetterBoard* letterBoard = nullptr;
    Label* topBarCategory = nullptr;
    Label* topBarLevel = nullptr;
    Label* selectedWord = nullptr;
    Label* hintText = nullptr;
    Label* completedCategory = nullptr;
    Label* completedLevel = nullptr;
    cny::widgets::Image* completedIcon = nullptr;
    GameObject* notice = nullptr;
    Label* noticeText = nullptr;
    RectTransform* restartPrompt = nullptr;
    Label* restartPromptText = nullptr;
    RectTransform* celebration = nullptr;
    Label* celebrationHeading = nullptr;
    Label* celebrationText = nullptr;
    Label* nextButtonText = nullptr;
    // The distance the world object travels in a slide, in world units, as the screen width is for
    // the rectangles.
    float worldWidth = 0.0f;  // of the camera's view

    // Builds everything a test needs without running a frame, so a test can still see what the
    // first frame does. The language comes first, before the screens are built; the flag lets a
    // derived fixture leave out the adverts.
    explicit ScreenManagerTest(bool withAds = true) {
        cny::UseLanguage(engine, cny::Language::TraditionalChinese);
        if (withAds) {
            auto provider = std::make_unique<cny::StandInAdsProvider>();
            // Taken before the move, which leaves the unique pointer empty.
            ads = provider.get();
            engine.services().Provide<cny::AdsProvider>(std::move(provider));
        }
        cny::Engine::ConstructionScope scope(engine);
        parts = cny::app::BuildPuzzleScreens(engine).screens;

        letterGrid = &engine.CreateObject("LetterGrid");
        // Y and Z are not zero on purpose: a slide that reset them instead of moving only X would
        // show up in the transition test.
        letterGrid->transform().localPosition = {0.0f, -1.5f, 2.0f};
        letterGrid->SetActive(false);
        for (ScreenUIManager::Screen& screen : parts.screens) {
            // Sorts the screens by id, so that the world object is tied to the board screen before
            // the parts are attached. Whatever is not the board counts as the list, which holds
            // only while there are two screens.
            if (screen.id == ScreenUIManager::BoardScreenId) {
                screen.worldObjects = {letterGrid};
                boardScreen = screen.screenRect;
            } else {
                listScreen = screen.screenRect;
            }
        }
        boardScreen->gameObject().SetActive(false);  // the scene starts on the list
        container = parts.categoryListContainer;
        rowTemplate = parts.categoryListItemPrefab;
        // An uncommon position, so that a row found at the same place must have taken it from the
        // template and not from a default.
        rowTemplate->transform().localPosition = {12.0f, -34.0f, 0.0f};
        overlay = parts.transitionLevelScreen;
        letterBoard = parts.letterBoard;
        topBarCategory = parts.topBarCategoryText;
        topBarLevel = parts.topBarLevelText;
        selectedWord = parts.selectedWordText;
        hintText = parts.hintButtonText;
        completedCategory = parts.completedCategoryText;
        completedLevel = parts.completedLevelText;
        completedIcon = parts.completedIconImage;
        notice = parts.notice;
        noticeText = parts.noticeText;
        restartPrompt = parts.restartPrompt;
        restartPromptText = parts.restartPromptText;
        celebration = parts.celebrationScreen;
        celebrationHeading = parts.celebrationHeadingText;
        celebrationText = parts.celebrationText;
        nextButtonText = parts.nextLevelButtonText;
        const auto* camera = engine.FindObjectOfType<cny::widgets::Camera>();
        // An orthographic size is half the height of the view, so twice that is the height, and
        // the screen's 1080 to 1920 ratio turns it into the width. A size of 5 would give 10 ×
        // 0.5625 = 5.625.
        worldWidth = 2.0f * camera->orthographicSize * kScreenWidth / kScreenHeight;

        manager = &engine.CreateObject("ScreenManager").AddComponent<ScreenUIManager>();
        manager->Attach(parts);
        // Stale text, written after attaching, so that the loading test can tell a label that was
        // cleared from one that was empty all along.
        selectedWord->SetText("left over");
    }

    void InitializeTwoCategories() {
        // The order here fixes the row numbers the tests use: row 0 is Mandarin and row 1
        // Cantonese. The game fixture must not call this, since there the rows are filled when the
        // scene starts.
        manager->Initialize({Category(kMandarin, "華語", 30), Category(kCantonese, "粵語", 30)},
                            false);
    }
    // The row must exist: neither the child nor its component is checked, so tests assert the
    // child count first where it is in question.
    CategoryListItem& Row(std::size_t index) const {
        return *container->gameObject().Child(index).GetComponent<CategoryListItem>();
    }
    // A text or picture of a row, by its object's name.
    template <typename Widget>
    Widget& RowPart(std::size_t index, std::string_view name) const {
        // Searches below the row by object name. Neither the child nor the widget is checked for
        // null, so a renamed part in the row template breaks the test here rather than in an
        // expectation.
        return *Row(index).gameObject().FindChild(name)->GetComponent<Widget>();
    }
    std::string RowText(std::size_t index, std::string_view name) const {
        return RowPart<Label>(index, name).text();
    }

    // Frames of 1/60 s; every clock moves with them.
    void RunSeconds(double seconds) { runner.RunSeconds(seconds); }
    // Long enough for any slide to end.
    void Settle() { RunSeconds(1.0); }

    static float X(const RectTransform& rect) { return rect.AnchoredPosition().x; }
    // Looks at the object's own flag only, not at its parents. The overlay can be shown in this
    // sense while it rests outside the screen.
    static bool Shown(const RectTransform& rect) { return rect.gameObject().activeSelf(); }
    float GridX() const { return letterGrid->transform().Position().x; }

    // The board screen in front, as after a slide from the list.
    void ShowBoardScreen() {
        // Switches the objects directly instead of calling Transition, so no slide runs, the
        // transition lock stays free and both rectangles keep their places.
        listScreen->gameObject().SetActive(false);
        boardScreen->gameObject().SetActive(true);
        letterGrid->SetActive(true);
    }
};

// ---- loading and the selected word

TEST_F(ScreenManagerTest, LoadingClearsTheSelectedWord) {
    // The first frame is when the manager loads, and loading is what empties the label the fixture
    // filled.
    runner.Step();
    EXPECT_EQ(selectedWord->text(), "");
}

TEST_F(ScreenManagerTest, ALetterBoardThatOutlivesTheScreenManagerNoLongerCallsIt) {
    runner.Step();
    ASSERT_EQ(letterBoard->OnSelectedWordChanged.ListenerCount(), 1u);
    // The board is a separate object and keeps its event after the manager is gone, so the manager
    // has to take its listener away. A frame runs before the count is read, to let the destruction
    // take effect.
    engine.Destroy(manager->gameObject());
    runner.Step();
    EXPECT_EQ(letterBoard->OnSelectedWordChanged.ListenerCount(), 0u);
    letterBoard->OnSelectedWordChanged.Invoke("ab");  // would reach the destroyed manager
}

struct UpperCaseCase {
    const char* selected;
    const char* shown;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// type. Without it a failing case would be printed as raw bytes.
void PrintTo(const UpperCaseCase& c, std::ostream* out) {
    *out << '"' << c.selected << '"';
}

class SelectedWordTest : public ScreenManagerTest,
                         public ::testing::WithParamInterface<UpperCaseCase> {};

TEST_P(SelectedWordTest, ShowsTheLettersBeingDraggedInUpperCase) {
    // No frame is run before this: the manager already listens to the board once the fixture is
    // built.
    letterBoard->OnSelectedWordChanged.Invoke(GetParam().selected);
    EXPECT_EQ(selectedWord->text(), GetParam().shown);
}

// Only ASCII letters change. The backquote and the opening brace stand right beside a to z in
// ASCII, and the at sign and the opening bracket right beside A to Z, so a range check that is off
// by one would alter that case. Chinese text must pass through byte for byte, and empty text stays
// empty.
INSTANTIATE_TEST_SUITE_P(Words, SelectedWordTest,
                         ::testing::Values(UpperCaseCase{"lantern", "LANTERN"},
                                           UpperCaseCase{"恭喜發財", "恭喜發財"},
                                           UpperCaseCase{"az新年AZ09", "AZ新年AZ09"},
                                           UpperCaseCase{"{`@[", "{`@["}, UpperCaseCase{"", ""}));

TEST(ScreenManagerLoading, LoadsWithoutALetterBoardOrASelectedWordLabel) {
    cny::HeadlessRunner runner;
    // Attach is never called here, so every part is missing while the first frame loads the
    // manager. Reaching the expectation at all is most of the test.
    auto& manager = runner.engine().CreateObject("ScreenManager").AddComponent<ScreenUIManager>();
    runner.Step();
    EXPECT_FALSE(manager.Transitioning());
}

// ---- the category list and the interstitial request

TEST_F(ScreenManagerTest, InitializeBuildsOneRowPerCategoryInCatalogueOrder) {
    // Rows are created by Initialize itself, so they can be inspected without running a frame.
    InitializeTwoCategories();
    ASSERT_EQ(container->gameObject().ChildCount(), 2u);
    const char* names[] = {kMandarin, kCantonese};
    for (std::size_t i = 0; i < 2; ++i) {
        CategoryListItem& row = Row(i);
        EXPECT_EQ(row.CategoryName(), names[i]);
        EXPECT_EQ(RowText(i, "CategoryText"), names[i]);
        EXPECT_TRUE(row.gameObject().ActiveInHierarchy())
            << "the template is hidden, its rows are not";
        // Placed in the container's layout, as the template sits in its own parent.
        EXPECT_EQ(row.transform().localPosition, glm::vec3(12.0f, -34.0f, 0.0f));
        EXPECT_EQ(manager->CategoryRow(names[i]), &row);
    }
    EXPECT_EQ(RowPart<cny::widgets::Image>(1, "Icon").picture, "Images/Categories/粵語");
    EXPECT_EQ(RowText(0, "InfoText"), "") << "progress comes later";
    ASSERT_NE(rowTemplate->Parent(), nullptr);
    EXPECT_EQ(rowTemplate->Parent()->name(), "Templates") << "the template stays where it was";
    EXPECT_FALSE(rowTemplate->ActiveInHierarchy());
}

TEST_F(ScreenManagerTest, InitializeRequestsAnInterstitialForTheConfiguredAdUnit) {
    InitializeTwoCategories();
    // The request is sent while the list is being built, long before a level ends, so that an
    // advert has time to load. It carries a default AdRequest, and the manager keeps hold of the
    // same interstitial.
    ASSERT_EQ(ads->Interstitials().size(), 1u);
    const auto& interstitial = ads->Interstitials()[0];
    EXPECT_EQ(interstitial->AdUnitId(), parts.interstitialAdUnitId);
    EXPECT_EQ(interstitial->Requests(), std::vector<cny::AdRequest>{cny::AdRequest{}});
    EXPECT_EQ(manager->Interstitial(), interstitial);
}

TEST_F(ScreenManagerTest, ACategoryListedTwiceGetsOneRow) {
    cny::LogCapture log;
    // The second listing differs in description and level count, so the progress text shows which
    // one won: it still starts with 華語, not with again. The duplicate costs one warning and no
    // row.
    manager->Initialize({Category(kMandarin, "華語", 30), Category(kMandarin, "again", 5)}, false);
    ASSERT_EQ(container->gameObject().ChildCount(), 1u);
    manager->UpdateDescriptionText(kMandarin, 30, 0, 1);
    EXPECT_EQ(RowText(0, "InfoText"), "華語 · 關卡進度: 0/30") << "the first listing's description";
    EXPECT_EQ(log.Texts(cny::LogLevel::Warning).size(), 1u);
}

TEST_F(ScreenManagerTest, ProgressGoesToTheRowOfItsCategory) {
    InitializeTwoCategories();
    manager->UpdateDescriptionText(kCantonese, 30, 3, 4);
    EXPECT_EQ(RowText(1, "InfoText"), "粵語 · 關卡進度: 3/30");
    EXPECT_EQ(RowText(0, "InfoText"), "");

    cny::LogCapture log;
    // A category without a row is reported by one warning and changes nothing: the Cantonese row
    // keeps its 3/30 and the Mandarin one stays blank.
    manager->UpdateDescriptionText("客家新年歌", 30, 30, 0);
    EXPECT_EQ(log.Texts(cny::LogLevel::Warning).size(), 1u);
    EXPECT_EQ(RowText(0, "InfoText"), "");
    EXPECT_EQ(RowText(1, "InfoText"), "粵語 · 關卡進度: 3/30");
}

struct NoAdsTest : ScreenManagerTest {
    NoAdsTest() : ScreenManagerTest(false) {}
};

TEST_F(NoAdsTest, WithoutAnAdsProviderPlayGoesOnAndThatIsSaidOnce) {
    cny::LogCapture log;
    InitializeTwoCategories();
    // An even level number, for which an advert would be due if there were a provider. The run of
    // three seconds covers both the advert's wait and the attempt to open the next level, which is
    // what logs the second warning.
    manager->BoardCompleted(kMandarin, 2, "", {}, kLevelOnly);
    RunSeconds(3.0);
    EXPECT_EQ(manager->Interstitial(), nullptr);
    EXPECT_EQ(log.Texts(cny::LogLevel::Warning).size(), 2u)
        << "one for the missing provider, one for the missing game manager";
    EXPECT_TRUE(log.Contains(cny::LogLevel::Warning,
                             "There is no ads provider; no interstitials are shown."));
    // The overlay ends outside the screen on the right, so the player is not left stuck behind it
    // although neither an advert nor a next level came.
    EXPECT_EQ(X(*overlay), kScreenWidth);
}

// ---- top bar and hint button

struct TitleCase {
    // Level numbers count from 1 here, unlike the indices of levels in the game manager, which
    // count from 0.
    const char* category;
    std::int32_t levelNumber;
    const char* levelText;
};

void PrintTo(const TitleCase& c, std::ostream* out) {
    *out << c.category << " level " << c.levelNumber;
}

class LevelTitleTest : public ScreenManagerTest, public ::testing::WithParamInterface<TitleCase> {};

TEST_P(LevelTitleTest, TopBarShowsTheCategoryAndTheLevelTitle) {
    const TitleCase& c = GetParam();
    // Marks the label, so that a category without titles can be seen to leave it alone, while one
    // with titles must overwrite it.
    topBarLevel->SetText("earlier title");
    manager->UpdateGameUI(c.category, c.levelNumber, "Images/Categories/any");
    EXPECT_EQ(topBarCategory->text(), c.category);
    EXPECT_EQ(topBarLevel->text(), c.levelText);
}

// The known titles cover levels 1 to 30. Numbers outside fall back to a plain numbered caption, so
// the cases sit on both sides of each end: 30 and 31, 1 and 0, and a negative one. The last case
// differs from the Mandarin name only by a trailing space and still counts as unknown.
INSTANTIATE_TEST_SUITE_P(
    Titles, LevelTitleTest,
    ::testing::Values(
        TitleCase{kMandarin, 1, "1: 恭喜恭喜"}, TitleCase{kCantonese, 1, "1: 迎春花"},
        TitleCase{kMandarin, 5, "5: 春風它吻上了我的臉"}, TitleCase{kCantonese, 23, "23: 唱旺09"},
        TitleCase{kMandarin, 29, "29: 喜相逢"}, TitleCase{kMandarin, 30, "30: 祭祖先"},
        TitleCase{kCantonese, 30, "30: 恭喜發財利是來"}, TitleCase{kCantonese, 31, "第 31 關"},
        TitleCase{kMandarin, 0, "第 0 關"}, TitleCase{kCantonese, 0, "第 0 關"},
        TitleCase{kMandarin, -2, "第 -2 關"},
        // Only the two song categories have titles; names are compared exactly.
        TitleCase{"客家新年歌", 1, "earlier title"}, TitleCase{"華語新年歌 ", 1, "earlier title"}));

TEST_F(ScreenManagerTest, HintButtonShowsTheHintCount) {
    // The language changes between updates of the same manager, which shows that the wording is
    // chosen at each call and not once when the parts are attached.
    cny::UseLanguage(engine, cny::Language::English);
    manager->UpdateHintText(3);
    EXPECT_EQ(hintText->text(), "HINT! (3)");
    manager->UpdateHintText(0);
    EXPECT_EQ(hintText->text(), "HINT! (0)");
    cny::UseLanguage(engine, cny::Language::TraditionalChinese);
    manager->UpdateHintText(2);
    EXPECT_EQ(hintText->text(), "提示 (2)");
}

// ---- screen transitions

struct SlideCase {
    const char* from;
    const char* to;
    // The side the new screen comes from; the old one leaves by the opposite side.
    bool fromLeft;
};

void PrintTo(const SlideCase& c, std::ostream* out) {
    *out << c.from << " -> " << c.to << (c.fromLeft ? " from the left" : " from the right");
}

class TransitionTest : public ScreenManagerTest, public ::testing::WithParamInterface<SlideCase> {
protected:
    RectTransform& ScreenRect(const char* id) {
        // One operand is made a std::string so that the text is compared and not the two pointers.
        // Any id other than the board's gives the list.
        return id == std::string(ScreenUIManager::BoardScreenId) ? *boardScreen : *listScreen;
    }
};

// Checks one slide at its start, at its middle and after its end. With the list opening from the
// left, side is -1: the list starts at -1080 and ends at 0, while the board goes from 0 to 1080
// and takes its world object along to plus one view width.
TEST_P(TransitionTest, NewScreenSlidesInFromOneSideWhileTheOldOneLeavesByTheOther) {
    const SlideCase& c = GetParam();
    const bool toBoard = c.to == std::string(ScreenUIManager::BoardScreenId);
    // The fixture starts on the list, so a slide that leaves the board needs the board in front
    // first.
    if (!toBoard) {
        ShowBoardScreen();
    }
    RectTransform& from = ScreenRect(c.from);
    RectTransform& to = ScreenRect(c.to);
    const float side = c.fromLeft ? -1.0f : 1.0f;

    ASSERT_TRUE(manager->Transition(c.from, c.to, c.fromLeft));
    EXPECT_TRUE(manager->Transitioning());
    EXPECT_TRUE(Shown(to));
    EXPECT_FLOAT_EQ(X(to), side * kScreenWidth);
    // The world object is shown in both directions while the slide runs: at once when the board
    // comes in, and until the end when it leaves.
    EXPECT_TRUE(letterGrid->activeSelf());
    if (toBoard) {
        EXPECT_FLOAT_EQ(GridX(), side * worldWidth);
        EXPECT_EQ(letterGrid->transform().Position().y, -1.5f) << "only X moves";
        EXPECT_EQ(letterGrid->transform().Position().z, 2.0f);
    }

    // Only ranges are checked here, not exact places, so the test holds whatever easing the slide
    // uses.
    RunSeconds(0.2);  // half way
    EXPECT_GT(side * X(to), 0.0f);
    EXPECT_LT(side * X(to), kScreenWidth);
    EXPECT_LT(side * X(from), 0.0f);
    EXPECT_GT(side * X(from), -kScreenWidth);
    EXPECT_TRUE(manager->Transitioning());

    Settle();
    EXPECT_FLOAT_EQ(X(to), 0.0f);
    EXPECT_FLOAT_EQ(X(from), -side * kScreenWidth);
    EXPECT_TRUE(Shown(to));
    // The old screen is hidden only once it is out of view, and the lock is released at the same
    // point.
    EXPECT_FALSE(Shown(from));
    EXPECT_FALSE(manager->Transitioning());
    EXPECT_FLOAT_EQ(GridX(), toBoard ? 0.0f : -side * worldWidth);
    EXPECT_EQ(letterGrid->activeSelf(), toBoard);
}

INSTANTIATE_TEST_SUITE_P(Directions, TransitionTest,
                         ::testing::Values(SlideCase{ScreenUIManager::CategoryListScreenId,
                                                     ScreenUIManager::BoardScreenId, false},
                                           SlideCase{ScreenUIManager::BoardScreenId,
                                                     ScreenUIManager::CategoryListScreenId, true}));

// A running slide holds a lock that refuses both the button and a direct call. If a second request
// got through, the list would jump back to its start at -1080 in the middle of the slide.
TEST_F(ScreenManagerTest, BackButtonPressedTwiceStartsOneTransition) {
    ShowBoardScreen();
    manager->OnGameScreenBackButtonClicked();
    RunSeconds(0.2);
    const float listX = X(*listScreen);
    ASSERT_LT(listX, 0.0f);
    manager->OnGameScreenBackButtonClicked();
    EXPECT_FALSE(manager->Transition(ScreenUIManager::BoardScreenId,
                                     ScreenUIManager::CategoryListScreenId, true));
    EXPECT_FLOAT_EQ(X(*listScreen), listX) << "the running slide is not restarted";

    Settle();
    EXPECT_FLOAT_EQ(X(*listScreen), 0.0f);
    EXPECT_FALSE(Shown(*boardScreen));
    EXPECT_TRUE(manager->Transition(ScreenUIManager::CategoryListScreenId,
                                    ScreenUIManager::BoardScreenId, false))
        << "the lock is free once the slide ended";
}

TEST_F(ScreenManagerTest, TransitionNamingAnUnknownScreenMovesNothing) {
    ShowBoardScreen();
    // Covers an unknown target, an unknown source, a source that differs only in case and an empty
    // one. Both ids have to be found before anything moves.
    const std::pair<const char*, const char*> cases[] = {{"board", "settings"},
                                                         {"nowhere", "category_list"},
                                                         {"Board", "category_list"},
                                                         {"", "category_list"}};
    for (const auto& [from, to] : cases) {
        cny::LogCapture log;
        EXPECT_FALSE(manager->Transition(from, to, true)) << from << " -> " << to;
        EXPECT_EQ(log.Texts(cny::LogLevel::Error),
                  std::vector<std::string>{"One of the screen ids does not exist"});
        EXPECT_FALSE(manager->Transitioning());
    }
    Settle();
    EXPECT_TRUE(Shown(*boardScreen));
    EXPECT_FLOAT_EQ(X(*boardScreen), 0.0f);
    EXPECT_FALSE(Shown(*listScreen));
    // No tween was even created on the list, which position checks alone would not prove. The
    // accepted transition after it shows that the refused calls did not leave the lock taken.
    EXPECT_EQ(Tween::GetTween(&listScreen->gameObject(), Tween::TweenType::PositionX), nullptr);
    EXPECT_TRUE(manager->Transition("board", "category_list", true));
}

TEST_F(ScreenManagerTest, ScreenVisibilityCoversTheRectangleAndTheWorldObjects) {
    ScreenUIManager::Screen& board = parts.screens[1];
    ASSERT_EQ(board.id, ScreenUIManager::BoardScreenId);
    // Static, so it works on a Screen entry alone. The world objects lie outside the rectangle's
    // hierarchy, so hiding the rectangle would not hide them by itself.
    ScreenUIManager::SetScreenVisibility(board, true);
    EXPECT_TRUE(Shown(*boardScreen));
    EXPECT_TRUE(letterGrid->activeSelf());
    ScreenUIManager::SetScreenVisibility(board, false);
    EXPECT_FALSE(Shown(*boardScreen));
    EXPECT_FALSE(letterGrid->activeSelf());
}

TEST_F(ScreenManagerTest, TheHintButtonIsDimmedWhileItCanRevealNothing) {
    // The button is put into the parts and these are attached a second time, since the manager was
    // first attached without this one.
    auto& button = engine.CreateObject("HintButton").AddComponent<cny::widgets::Button>();
    parts.hintButton = &button;
    manager->Attach(parts);
    manager->UpdateHintAvailability(false);
    EXPECT_FALSE(button.interactable());
    manager->UpdateHintAvailability(true);
    EXPECT_TRUE(button.interactable());
}

TEST_F(ScreenManagerTest, TheFirstMoveGuideSaysWhatToDoWhereTheSelectedWordGoes) {
    // Loading empties the selected word, so the first frame has to pass before the guide writes to
    // the same label; otherwise the guide's line would be wiped.
    runner.Step();
    letterBoard->OnFirstMoveGuide.Invoke(true);
    EXPECT_EQ(selectedWord->text(), "按住並拖過相連的字");
    letterBoard->OnFirstMoveGuide.Invoke(false);
    EXPECT_EQ(selectedWord->text(), "");
}

// ---- what covers the board

TEST_F(ScreenManagerTest, TheBoardIsCoveredDuringSlidesTheLevelCompleteScreenAndAdverts) {
    InitializeTwoCategories();
    runner.Step();
    EXPECT_FALSE(letterBoard->IsCovered());

    ShowBoardScreen();
    manager->OnGameScreenBackButtonClicked();
    EXPECT_TRUE(letterBoard->IsCovered()) << "while the screens slide";
    Settle();
    EXPECT_FALSE(letterBoard->IsCovered());

    // Completes the load before the level ends; an advert that is still pending at that moment
    // would not be shown.
    ads->FinishPendingLoads();
    manager->BoardCompleted(kMandarin, 2, "", {}, kLevelOnly);
    EXPECT_TRUE(letterBoard->IsCovered()) << "from the moment the overlay starts to slide in";
    RunSeconds(1.9);
    EXPECT_TRUE(letterBoard->IsCovered()) << "the next board is behind the overlay by now";
    ASSERT_TRUE(ads->Interstitials()[0]->IsShowing());
    RunSeconds(1.0);
    EXPECT_GE(X(*overlay), kScreenWidth) << "the overlay has left";
    EXPECT_TRUE(letterBoard->IsCovered()) << "the advert still covers the board";
    ads->Interstitials()[0]->Close();
    EXPECT_FALSE(letterBoard->IsCovered());
}

// A released chain that was refused, or that spells a word already found, says so in place of
// the selected word for a moment.
TEST_F(ScreenManagerTest, AChainNoticeSaysSoInPlaceOfTheSelectedWordForAMoment) {
    runner.Step();
    const struct {
        const char* notice;
        std::function<void(const std::string&)> raise;
    } cases[] = {
        {"換條路試試",
         [this](const std::string& word) { letterBoard->OnWordRefused.Invoke(word); }},
        {"這個詞已經找到了",
         [this](const std::string& word) { letterBoard->OnWordAlreadyFound.Invoke(word); }},
    };
    for (const auto& [notice, raise] : cases) {
        SCOPED_TRACE(notice);
        // Repeats the order of a real release: the word is being dragged, the notice is raised,
        // then the selection becomes empty. That last event must not wipe the notice, although an
        // empty selection normally clears the line.
        letterBoard->OnSelectedWordChanged.Invoke("春風");
        raise("春風");
        letterBoard->OnSelectedWordChanged.Invoke("");
        EXPECT_EQ(selectedWord->text(), notice);
        // Stops 0.2 seconds short of the limit, and the next run of 0.4 seconds ends 0.2 seconds
        // past it, so rounding to whole frames cannot tip either check.
        RunSeconds(ScreenUIManager::RefusedChainSeconds - 0.2);
        EXPECT_EQ(selectedWord->text(), notice);
        RunSeconds(0.4);
        EXPECT_EQ(selectedWord->text(), "");

        // The counterpart: once the notice has run out, an empty selection clears the line right
        // away again. A notice state left set would keep the word on screen.
        letterBoard->OnSelectedWordChanged.Invoke("春");
        letterBoard->OnSelectedWordChanged.Invoke("");
        EXPECT_EQ(selectedWord->text(), "") << "a release that spells nothing clears the line";
    }
}

// ---- celebrations

struct CelebrationCase {
    const char* name;
    PuzzleScreens::Finished finished;
    const char* heading;
    const char* text;
    // The defaults serve the Chinese cases; the English ones set both the language and the
    // button's caption.
    cny::Language language = cny::Language::TraditionalChinese;
    const char* goOn = "繼續";
};

void PrintTo(const CelebrationCase& c, std::ostream* out) {
    *out << c.name;
}

class CelebrationTest : public ScreenManagerTest,
                        public ::testing::WithParamInterface<CelebrationCase> {};

// After the level-complete screen (whose button now says it goes on), the celebration comes
// with the list already under it, and no level is started; its way on leaves the list in front.
TEST_P(CelebrationTest, AFinishingLevelIsCelebratedOverTheListAfterTheLevelCompleteScreen) {
    const CelebrationCase& c = GetParam();
    cny::UseLanguage(engine, c.language);
    InitializeTwoCategories();
    ShowBoardScreen();
    manager->BoardCompleted(kMandarin, 30, "", {}, c.finished);
    EXPECT_EQ(nextButtonText->text(), c.goOn);
    // After 0.6 seconds the overlay has arrived and its wait is still running; one more second
    // carries the test past the wait, to where the celebration replaces the next level.
    RunSeconds(0.6);
    EXPECT_FALSE(Shown(*celebration)) << "the level-complete screen comes first";
    // Capturing begins before the moment at which a next level would be asked for. There is no
    // game manager in this fixture, so such a request would leave exactly this warning.
    cny::LogCapture log;
    RunSeconds(1.0);
    ASSERT_TRUE(Shown(*celebration));
    EXPECT_EQ(celebrationHeading->text(), c.heading);
    EXPECT_EQ(celebrationText->text(), c.text);
    EXPECT_TRUE(Shown(*listScreen));
    EXPECT_FLOAT_EQ(X(*listScreen), 0.0f);
    EXPECT_FALSE(Shown(*boardScreen));
    EXPECT_FALSE(log.Contains(cny::LogLevel::Warning,
                              "[ScreenUIManager] There is no game manager to open a level of "
                              "華語新年歌."))
        << "no level is asked for";
    Settle();
    EXPECT_TRUE(manager->CoversBoard()) << "the celebration stays until the player goes on";

    manager->OnCelebrationClosed();
    // No frame is run between the call and these checks: leaving the celebration takes effect at
    // once and needs no slide, as the list is already in place under it.
    EXPECT_FALSE(manager->Transitioning());
    EXPECT_FLOAT_EQ(X(*overlay), kScreenWidth);
    EXPECT_FALSE(Shown(*celebration));
    EXPECT_TRUE(Shown(*listScreen));
    EXPECT_FALSE(manager->CoversBoard());
}

// GoogleTest allows only letters, digits and underscores in the generated names, and they must be
// unique, hence the separate name field. Category names are not translated, so the English text
// still contains the Chinese one.
INSTANTIATE_TEST_SUITE_P(
    Finished, CelebrationTest,
    ::testing::Values(CelebrationCase{"Category", PuzzleScreens::Finished::Category, "全部過關！",
                                      "華語新年歌的每一關都完成了"},
                      CelebrationCase{"AllCategories", PuzzleScreens::Finished::AllCategories,
                                      "大功告成！", "所有關卡都完成了，新年快樂！"},
                      CelebrationCase{"CategoryInEnglish", PuzzleScreens::Finished::Category,
                                      "All levels done!", "Every level of 華語新年歌 is done",
                                      cny::Language::English, "Continue"},
                      CelebrationCase{"AllCategoriesInEnglish",
                                      PuzzleScreens::Finished::AllCategories, "All done!",
                                      "Every level is done. Happy New Year!",
                                      cny::Language::English, "Continue"}),
    [](const ::testing::TestParamInfo<CelebrationCase>& info) { return info.param.name; });

TEST_F(ScreenManagerTest, ALevelThatFinishesNothingMoreGoesOnWithoutACelebration) {
    InitializeTwoCategories();
    ShowBoardScreen();
    // Puts in the caption a celebration would have left behind. Every completion has to write the
    // caption again, or the button would go on saying 繼續 after an ordinary level.
    nextButtonText->SetText("繼續");
    manager->BoardCompleted(kMandarin, 3, "", {}, kLevelOnly);
    EXPECT_EQ(nextButtonText->text(), "下一關");
    RunSeconds(3.0);
    EXPECT_FALSE(Shown(*celebration));
}

// The back key on the celebration goes to the list under it, not out of the puzzle.
TEST_F(ScreenManagerTest, TheBackKeyOnACelebrationLeavesItForTheList) {
    // The menu is registered so that wrongly leaving the puzzle would really change the scene,
    // which the following frame and the scene's name would reveal.
    engine.RegisterScene("Menu", [](cny::Engine& e) { e.CreateObject("MenuStandIn"); });
    InitializeTwoCategories();
    ShowBoardScreen();
    manager->BoardCompleted(kCantonese, 30, "", {}, PuzzleScreens::Finished::Category);
    RunSeconds(1.7);
    ASSERT_TRUE(Shown(*celebration));
    GoBackInPuzzle(*manager, "Menu");
    runner.Step();
    EXPECT_FALSE(Shown(*celebration));
    EXPECT_TRUE(Shown(*listScreen));
    EXPECT_NE(engine.CurrentSceneName(), "Menu");
}

// ---- level completion and interstitials

enum class Load { Pending, Loaded, Failed };

// One completed level and what it should lead to: whether the first advert is shown, and whether a
// second one is requested.
struct InterstitialCase {
    std::int32_t levelNumber;
    Load load;
    bool shown;
    bool requestedAgain;
};

void PrintTo(const InterstitialCase& c, std::ostream* out) {
    const char* loads[] = {"pending", "loaded", "failed"};
    *out << "level " << c.levelNumber << ", " << loads[static_cast<int>(c.load)];
}

class InterstitialTest : public ScreenManagerTest,
                         public ::testing::WithParamInterface<InterstitialCase> {};

TEST_P(InterstitialTest, ShownOneSecondAfterEvenLevelsWhenLoadedAndRequestedAgainWhenNot) {
    const InterstitialCase& c = GetParam();
    InitializeTwoCategories();
    // Set before the loads are finished, as finishing them is what turns the pending request into
    // a success or a failure.
    ads->SetFailLoads(c.load == Load::Failed);
    if (c.load != Load::Pending) {
        ads->FinishPendingLoads();
    }
    // A copy and not a reference into the provider's list, so it still means the first advert
    // after a second request has been added.
    const auto first = ads->Interstitials()[0];

    manager->BoardCompleted(kMandarin, c.levelNumber, "", {}, kLevelOnly);
    // The new request depends only on whether the old advert is ready, not on the level number:
    // level 3 with a pending load asks again, while level 3 with a loaded advert keeps it for
    // later.
    ASSERT_EQ(ads->Interstitials().size(), c.requestedAgain ? 2u : 1u);
    if (c.requestedAgain) {
        EXPECT_EQ(manager->Interstitial(), ads->Interstitials()[1]);
        EXPECT_EQ(ads->Interstitials()[1]->AdUnitId(), parts.interstitialAdUnitId);
        EXPECT_EQ(ads->Interstitials()[1]->Requests().size(), 1u);
    }
    // Checks on both sides of the one-second wait, at 0.9 and at 1.1 seconds.
    RunSeconds(0.9);
    EXPECT_EQ(first->TimesShown(), 0);
    RunSeconds(0.2);
    EXPECT_EQ(first->TimesShown(), c.shown ? 1 : 0);
}

// An advert is shown only for an even level and a finished load. The cases vary one condition at a
// time, and level 30 shows that the last level of a category is treated like other even ones.
INSTANTIATE_TEST_SUITE_P(Levels, InterstitialTest,
                         ::testing::Values(InterstitialCase{2, Load::Loaded, true, false},
                                           InterstitialCase{30, Load::Loaded, true, false},
                                           InterstitialCase{3, Load::Loaded, false, false},
                                           InterstitialCase{2, Load::Pending, false, true},
                                           InterstitialCase{3, Load::Pending, false, true},
                                           InterstitialCase{2, Load::Failed, false, true}));

TEST_F(ScreenManagerTest, AnInterstitialShownOnceIsRequestedAgainAtTheNextCompletion) {
    InitializeTwoCategories();
    ads->FinishPendingLoads();
    manager->BoardCompleted(kMandarin, 2, "", {}, kLevelOnly);
    RunSeconds(1.1);
    ASSERT_EQ(ads->Interstitials()[0]->TimesShown(), 1);
    // An advert can be shown once only, so the next completion must fetch another. That one is
    // still loading when its second is up, hence nothing is shown at level 4 and the first
    // advert's count stays at 1.
    ads->Interstitials()[0]->Close();

    manager->BoardCompleted(kMandarin, 4, "", {}, kLevelOnly);
    RunSeconds(1.1);
    ASSERT_EQ(ads->Interstitials().size(), 2u);
    EXPECT_EQ(ads->Interstitials()[0]->TimesShown(), 1);
    EXPECT_TRUE(ads->Interstitials()[1]->Loading());
}

// ---- with a game manager that opens levels from board files

// A game manager over two song categories of two levels each, reading small board files from a
// resources folder of the test's own.
struct ScreenManagerWithGameTest : ScreenManagerTest {
    // The path is static and shared by all tests in the process. This initializer reads it before
    // the constructor's body points it at the temporary folder.
    std::filesystem::path savedApplicationData = cny::Resources::ApplicationDataPath();
    GameManager* game = nullptr;

    ScreenManagerWithGameTest() {
        const std::filesystem::path boards = folder / "app" / "Resources" / "Boards";
        std::filesystem::create_directories(boards);
        for (const char* category : {kMandarin, kCantonese}) {
            for (int index = 0; index < 2; ++index) {
                const std::string id = std::string(category) + "_" + std::to_string(index);
                // The temporary stream closes at the end of the statement, so the file is complete
                // before anything reads it. The characters stand in the order 春, 迎, 花, 年, which
                // makes them tiles 0 to 3; Find relies on that order.
                std::ofstream(boards / (id + ".csv")) << id << ",2,迎春_年花,11春11迎11花11年";
            }
        }
        cny::Resources::SetApplicationDataPath(folder / "app");

        cny::Engine::ConstructionScope scope(engine);
        GameObject& tile = engine.CreateFromPrefab(
            "LetterTile", [](GameObject& object) { object.AddComponent<LetterTile>(); });
        // Serves only as the pattern for tiles and is not itself one in use.
        tile.SetActive(false);
        game = &engine.CreateObject("GameManager").AddComponent<GameManager>();
        // The game manager needs the screen manager, and the screen manager needs the game
        // manager. The base fixture has made the first, so it is passed here, and the parts are
        // attached again below to close the circle. Both must be done before StartScene, whose
        // frame fills the list.
        game->Attach(
            {.screenUIManager = *manager,
             .letterTilePrefab = &tile,
             .startingHints = 3,
             .categoryInfos = {Category(kMandarin, "華語", 2), Category(kCantonese, "粵語", 2)},
             .boardFilesDirectory = "Boards"});
        parts.gameManager = game;
        manager->Attach(parts);
    }
    ~ScreenManagerWithGameTest() override {
        // Runs before the base class removes the temporary folder, so the shared path never points
        // at a deleted one and later tests find the old value.
        cny::Resources::SetApplicationDataPath(savedApplicationData);
    }

    // A single frame, in which the game manager reads the progress file, fills the list and sets
    // the hint button. Files a test wants to be read or missing have to be prepared before it.
    void StartScene() { runner.Step(); }
    // Before StartScene: the progress file the scene starts from, with `hints` hints and the
    // given levels (category, index) done.
    void WriteProgress(std::int32_t hints,
                       const std::vector<std::pair<std::string, int>>& completed) {
        // Binary mode keeps line ends exactly as produced. The stream closes with the statement,
        // so the progress is on disk before the scene starts.
        std::ofstream(folder / "save.dat", std::ios::binary)
            << puzzle_testing::ProgressText(hints, completed);
    }
    // The player finds a word of the open board (迎春 on tiles 1 and 0, 年花 on 3 and 2).
    void Find(const std::string& word) {
        // Any word other than 迎春 is taken to be 年花, so only these two may be passed.
        const std::vector<int> indices = word == "迎春" ? std::vector{1, 0} : std::vector{3, 2};
        std::vector<LetterTile*> tiles;
        for (const int index : indices) {
            LetterTile& tile = game->GetLetterTileInstance();
            tile.PlaceAt(index, u'\0');         // only the cell counts here
            tile.gameObject().SetActive(true);  // in use, as on the letter board
            tiles.push_back(&tile);
        }
        game->OnWordFound(word, tiles, word != "迎春");
    }
    // Every word of the open board found; the level completes when the next one opens.
    void FindEveryWord() {
        // Only the words are reported here; a test that wants the level-complete screen calls
        // BoardCompleted itself afterwards, with a level number of its choice.
        Find("迎春");
        Find("年花");
    }
};

TEST_F(ScreenManagerWithGameTest, SceneStartFillsTheListAndTheHintButton) {
    StartScene();
    ASSERT_EQ(container->gameObject().ChildCount(), 2u);
    EXPECT_EQ(RowText(0, "InfoText"), "華語 · 關卡進度: 0/2");
    EXPECT_EQ(RowText(1, "InfoText"), "粵語 · 關卡進度: 0/2");
    EXPECT_EQ(hintText->text(), "提示 (3)");
    // Exactly one request, which shows that starting the scene initializes the list once and not a
    // second time.
    EXPECT_EQ(ads->Interstitials().size(), 1u);
}

TEST_F(ScreenManagerWithGameTest, ClickOnAnUnfinishedCategoryOpensItsLevelAndSlidesTheBoardIn) {
    StartScene();
    // The level is opened before the slide begins, so its title is already set while the board is
    // still a full width away on the right.
    Row(1).OnClick();
    ASSERT_NE(game->ActiveLevel(), nullptr);
    EXPECT_EQ(game->ActiveLevel()->category, kCantonese);
    EXPECT_EQ(topBarLevel->text(), "1: 迎春花");
    EXPECT_FLOAT_EQ(X(*boardScreen), kScreenWidth) << "in from the right";
    EXPECT_FLOAT_EQ(GridX(), worldWidth);
    Settle();
    EXPECT_FLOAT_EQ(X(*boardScreen), 0.0f);
    EXPECT_FALSE(Shown(*listScreen));
}

TEST_F(ScreenManagerWithGameTest, ClickOnACompletedCategoryPlaysItAgainFromLevelOne) {
    // Both levels of the category are done, so there is no unfinished one to open and play starts
    // over at index 0. The completions must survive, or the row would lose its completed state.
    WriteProgress(3, {{kMandarin, 0}, {kMandarin, 1}});
    StartScene();
    Row(0).OnClick();
    Settle();
    ASSERT_NE(game->ActiveLevel(), nullptr);
    EXPECT_EQ(game->ActiveLevel()->category, kMandarin);
    EXPECT_EQ(game->ActiveLevel()->index, 0);
    EXPECT_TRUE(Shown(*boardScreen));
    EXPECT_EQ(GameManager::GetCompletedLevels(game->Levels().at(kMandarin)), 2)
        << "playing again keeps the completions";
    EXPECT_TRUE(Row(0).Completed());
}

TEST_F(ScreenManagerWithGameTest, ClickWhoseLevelCannotStartKeepsTheList) {
    StartScene();
    cny::LogCapture log;
    // Called directly because there is no row for this category. The slide depends on the game
    // manager having started a level; without that check an empty board would slide in.
    manager->OnCategoryItemClicked("客家新年歌", false);
    EXPECT_FALSE(log.Texts(cny::LogLevel::Error).empty()) << "the game manager says why";
    EXPECT_FALSE(manager->Transitioning());
    EXPECT_FALSE(Shown(*boardScreen));
}

TEST_F(ScreenManagerWithGameTest, CompletedLevelOpensTheNextOneBehindTheOverlay) {
    StartScene();
    Row(0).OnClick();
    Settle();
    FindEveryWord();
    // The number and picture shown come from these arguments, while the level that opens next
    // comes from the game manager's own progress, which is why the words are found first.
    manager->BoardCompleted(kMandarin, 1, "Images/Categories/華語", {}, kLevelOnly);
    EXPECT_EQ(completedCategory->text(), kMandarin);
    EXPECT_EQ(completedLevel->text(), "第 1 關");
    EXPECT_EQ(completedIcon->picture, "Images/Categories/華語");
    EXPECT_TRUE(Shown(*overlay));
    EXPECT_FLOAT_EQ(X(*overlay), kScreenWidth);

    // At 0.6 seconds the overlay covers the screen and the old title is still there. By 1.6
    // seconds the wait is over: level 2 has been set up out of sight and the overlay is starting
    // to leave.
    RunSeconds(0.6);
    EXPECT_FLOAT_EQ(X(*overlay), 0.0f);
    EXPECT_EQ(topBarLevel->text(), "1: 恭喜恭喜") << "the next level waits a second";
    RunSeconds(1.0);
    EXPECT_EQ(topBarLevel->text(), "2: 迎春花");
    EXPECT_EQ(game->ActiveLevel()->index, 1);
    // Looked up while the overlay is still moving, to prove the direction; its final position is
    // checked after the slide.
    const Tween* leaving = Tween::GetTween(&overlay->gameObject(), Tween::TweenType::PositionX);
    ASSERT_NE(leaving, nullptr) << "sliding away to the right";
    EXPECT_EQ(leaving->toValue, kScreenWidth);
    Settle();
    EXPECT_FLOAT_EQ(X(*overlay), kScreenWidth);
    EXPECT_TRUE(Shown(*overlay)) << "moved out of view, not hidden";
    EXPECT_TRUE(Shown(*boardScreen));
    EXPECT_FALSE(Shown(*listScreen));
}

TEST_F(ScreenManagerWithGameTest, LastLevelCompletedSlidesBackToTheList) {
    // Every level done but the first Cantonese one.
    WriteProgress(3, {{kMandarin, 0}, {kMandarin, 1}, {kCantonese, 1}});
    StartScene();
    Row(1).OnClick();
    Settle();
    ASSERT_EQ(game->ActiveLevel()->index, 0);
    FindEveryWord();
    // With its first level now played, the category has no open level left, so the manager returns
    // to the list. Nothing has moved at 1.4 seconds, and at 1.7 the slide is running.
    manager->BoardCompleted(kCantonese, 2, "", {}, kLevelOnly);
    RunSeconds(1.4);
    EXPECT_TRUE(Shown(*boardScreen)) << "still waiting";
    RunSeconds(0.3);
    EXPECT_TRUE(manager->Transitioning());
    Settle();
    EXPECT_TRUE(Shown(*listScreen));
    EXPECT_FLOAT_EQ(X(*listScreen), 0.0f);
    EXPECT_FALSE(Shown(*boardScreen));
    EXPECT_FLOAT_EQ(X(*overlay), kScreenWidth);
}

TEST_F(ScreenManagerWithGameTest, BackDuringTheOverlayOfACategorysLastLevelLeavesTheListUsable) {
    WriteProgress(3, {{kCantonese, 1}});
    StartScene();
    Row(1).OnClick();
    Settle();
    FindEveryWord();  // the category's last open level
    manager->BoardCompleted(kCantonese, 2, "", {}, kLevelOnly);
    RunSeconds(0.6);
    // The player leaves while the step to the list is still waiting. When that step comes due the
    // list is already in front, so it must neither slide it again nor keep the lock, which the
    // next row click depends on.
    manager->OnGameScreenBackButtonClicked();
    RunSeconds(2.0);
    ASSERT_TRUE(Shown(*listScreen));
    ASSERT_FALSE(Shown(*boardScreen));
    EXPECT_FLOAT_EQ(X(*listScreen), 0.0f);
    EXPECT_FALSE(manager->Transitioning());

    Row(0).OnClick();
    Settle();
    EXPECT_EQ(game->ActiveLevel()->category, kMandarin);
    EXPECT_TRUE(Shown(*boardScreen)) << "the open Mandarin level slides in";
    EXPECT_FALSE(Shown(*listScreen));
}

TEST_F(ScreenManagerWithGameTest, PausedGameTimeHoldsTheNextLevelButNotTheSlides) {
    StartScene();
    ads->FinishPendingLoads();
    Row(0).OnClick();
    Settle();
    FindEveryWord();
    // Stops the clock that the waits follow, but not the one that drives the slides. After three
    // seconds the overlay has arrived, while the next level and the advert have not moved on.
    engine.time().timeScale = 0.0;
    manager->BoardCompleted(kMandarin, 2, "", {}, kLevelOnly);
    RunSeconds(3.0);
    EXPECT_FLOAT_EQ(X(*overlay), 0.0f) << "slides run on the wall clock";
    EXPECT_EQ(topBarLevel->text(), "1: 恭喜恭喜");
    EXPECT_EQ(ads->Interstitials()[0]->TimesShown(), 0);

    engine.time().timeScale = 1.0;
    // Both waits carry on from where they stood, so 1.1 seconds of game time are enough for the
    // next level and the advert.
    RunSeconds(1.1);
    EXPECT_EQ(topBarLevel->text(), "2: 迎春花");
    EXPECT_EQ(ads->Interstitials()[0]->TimesShown(), 1);
}

TEST_F(ScreenManagerWithGameTest, AClickWhoseBoardCannotBeReadSaysSoAndTheListStaysUsable) {
    // Removes the first Mandarin level before the scene starts, so the click finds a category but
    // no readable board. The Cantonese files stay, for the second half of the test.
    std::filesystem::remove(folder / "app" / "Resources" / "Boards" /
                            std::filesystem::u8path("華語新年歌_0.csv"));
    StartScene();
    Row(0).OnClick();
    EXPECT_FALSE(manager->Transitioning());
    EXPECT_FALSE(Shown(*boardScreen));
    ASSERT_TRUE(notice->activeSelf());
    EXPECT_EQ(noticeText->text(), "關卡載入失敗");
    RunSeconds(ScreenUIManager::NoticeSeconds + 0.1);
    EXPECT_FALSE(notice->activeSelf());

    // The failed click must not have taken the transition lock, or this one would be refused.
    Row(1).OnClick();
    EXPECT_EQ(game->ActiveLevel()->category, kCantonese);
    EXPECT_TRUE(manager->Transitioning());
}

TEST_F(ScreenManagerWithGameTest, ARowTappedWhileTheScreensSlideStartsNothing) {
    StartScene();
    Row(0).OnClick();
    Settle();
    manager->OnGameScreenBackButtonClicked();
    RunSeconds(0.1);
    // Refused before the game manager is asked. If only the slide were refused, the active level
    // would change to Cantonese behind the player's back while the list slides in. The same tap
    // works once the slide has ended.
    Row(1).OnClick();
    EXPECT_EQ(game->ActiveLevel()->category, kMandarin) << "the level played stays the active one";
    Settle();
    EXPECT_TRUE(Shown(*listScreen));
    EXPECT_FALSE(Shown(*boardScreen));
    Row(1).OnClick();
    EXPECT_EQ(game->ActiveLevel()->category, kCantonese);
}

TEST_F(ScreenManagerWithGameTest, RestartAsksFirstOnceAWordIsFound) {
    WriteProgress(0, {});
    StartScene();
    Row(0).OnClick();
    Settle();
    manager->OnRestartButtonClicked();
    // With no word found the button acts without a question.
    EXPECT_FALSE(Shown(*restartPrompt)) << "nothing found yet: nothing to lose";

    Find("迎春");
    manager->OnRestartButtonClicked();
    ASSERT_TRUE(Shown(*restartPrompt));
    EXPECT_EQ(restartPromptText->text(), "重新開始這一關？找到的字會清空");
    EXPECT_TRUE(manager->CoversBoard());
    manager->OnRestartCancelled();
    EXPECT_FALSE(Shown(*restartPrompt));
    // The first entry belongs to 迎春, the first word in the board file. It stays set after
    // cancelling and is cleared only after confirming.
    EXPECT_TRUE(game->ActiveBoardState()->foundWords[0]) << "cancelled: nothing restarted";

    manager->OnRestartButtonClicked();
    manager->OnRestartConfirmed();
    EXPECT_FALSE(Shown(*restartPrompt));
    EXPECT_FALSE(game->ActiveBoardState()->foundWords[0]);
}

TEST_F(ScreenManagerWithGameTest, ABoardThatCanNoLongerBeFinishedIsOfferedARestart) {
    StartScene();
    Row(0).OnClick();
    Settle();
    // Asks although no word has been found yet, unlike the restart button, and with a different
    // text: here the question comes from the state of the board and not from the player.
    manager->OfferRestart();
    ASSERT_TRUE(Shown(*restartPrompt));
    EXPECT_EQ(restartPromptText->text(), "這一關已經走不通了，重新開始吧");
}

// Set up behind the list (restored at start), the board is offered its restart once it slides in.
TEST_F(ScreenManagerWithGameTest, ABlockedBoardSetUpBehindTheListIsOfferedItsRestartWhenOpened) {
    StartScene();
    // The offer is kept and not dropped while the list is in front. It appears as soon as
    // Transition is called, before any frame of the slide has run.
    manager->OfferRestart();
    EXPECT_FALSE(Shown(*restartPrompt)) << "the list is shown";
    manager->Transition(ScreenUIManager::CategoryListScreenId, ScreenUIManager::BoardScreenId,
                        false);
    ASSERT_TRUE(Shown(*restartPrompt));
    EXPECT_EQ(restartPromptText->text(), "這一關已經走不通了，重新開始吧");
}

}  // namespace
