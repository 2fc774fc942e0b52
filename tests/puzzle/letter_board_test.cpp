/*
 * Plays a letter board in a headless engine, feeding it mouse and touch input frame by frame and
 * checking the tiles, the selection and the words it reports. The fixture builds the canvas, the
 * board and its tile container, and its listeners collect changed, found and refused words for the
 * assertions. A test makes a board state from a string of letters, opens it so that the tiles
 * exist and are laid out, and then aims at cell centres worked out from the layout's measurements.
 * Input is taken up when a frame is stepped, so the press, move and release helpers each step
 * once. The collected reports pile up through a whole test, even across several boards, unless the
 * test clears them.
 */
#include "puzzle/letter_board.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/backend/headless/headless_runner.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/grid_layout_group.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "platform/widgets/rect_transform.h"
#include "puzzle/game_manager.h"
#include "puzzle/object_pool.h"
#include "puzzle/recording_screens.h"
#include "puzzle/selection_trail.h"

namespace {

using cny::GameObject;
using cny::MouseButton;
using TileState = GameManager::BoardState::TileState;

// The board area: a 460-unit square in the middle of a 1080 x 1920 canvas, 20
// units between cells, so a 4 x 4 board has 100-unit cells.
constexpr float kContainerSide = 460.0f;
// The side of a cell follows from the container and this gap: (460 - 3 x 20) / 4 = 100 units on a
// 4 x 4 board and (460 - 2 x 20) / 3 = 140 on a 3 x 3 one. Several expected values below rest on
// these two numbers, so changing either constant means working them out again.
constexpr float kSpacing = 20.0f;
// The vertical axis points up, so the upper left corner adds half a side to the centre's height:
// (540 - 230, 960 + 230) = (310, 1190).
constexpr glm::vec2 kContainerUpperLeft{540.0f - kContainerSide / 2, 960.0f + kContainerSide / 2};
// Differs from both cell sizes on purpose of the scale checks: a tile must be scaled by 100 / 200
// = 0.5 or 140 / 200 = 0.7 to fit its cell.
constexpr float kTemplateSide = 200.0f;

// The normal and selected colours differ for both the background and the letter, so one comparison
// tells which look a tile has.
const cny::Color kBackgroundNormal = cny::Color::FromHex(0xFFF3E0);
const cny::Color kBackgroundSelected = cny::Color::FromHex(0xE53935);
const cny::Color kLetterNormal = cny::Color::FromHex(0x5D4037);
const cny::Color kLetterSelected = cny::Color::FromHex(0xFFFFFF);

// A letter tile as the scene authors it: background picture on the tile, letter
// in a child label.
void BuildLetterTile(GameObject& tile) {
    cny::widgets::EnsureRectTransform(tile).SetSizeDelta({kTemplateSide, kTemplateSide});
    auto& background = tile.AddComponent<cny::widgets::Image>();
    // The label sits on a child object, and both widgets must exist before the LetterTile is
    // added, because its parts hold pointers to them.
    GameObject& letter = tile.engine().CreateObject("Letter", &tile);
    cny::widgets::EnsureRectTransform(letter).SetSizeDelta({kTemplateSide, kTemplateSide});
    auto& label = letter.AddComponent<cny::widgets::Label>();
    auto& letterTile = tile.AddComponent<LetterTile>(LetterTile::Parts{
        .backgroundImage = &background,
        .letterText = &label,
        .backgroundNormalColor = kBackgroundNormal,
        .backgroundSelectedColor = kBackgroundSelected,
        .letterNormalColor = kLetterNormal,
        .letterSelectedColor = kLetterSelected,
        .normalSprite = "Images/tile",
        .selectedSprite = "Images/tile_selected",
    });
    // Puts the tile into its unselected look from the start, so the tests can expect the normal
    // picture and colours before any drag.
    letterTile.SetSelected(false);
}

// A board of side n from its letters in row-major order; '.' is a cell without
// a letter.
GameManager::BoardState MakeBoard(std::int32_t n, const std::u16string& letters,
                                  std::vector<std::string> words,
                                  const std::vector<int>& foundTiles = {}) {
    // The number of letters is not checked against the side, so a test can also make a state that
    // contradicts itself. Each word starts as not found even when foundTiles marks its letters as
    // found; a test of a resumed board thus shows whether the board goes by the tiles or by the
    // word flags.
    GameManager::BoardState state;
    state.wordBoardId = "test_board";
    state.wordBoardSize = n;
    state.words = std::move(words);
    state.foundWords.assign(state.words.size(), false);
    for (char16_t letter : letters) {
        const bool used = letter != u'.';
        // A cell without a letter still gets an entry in both lists, which keeps list position and
        // board index the same: on a 4 x 4 board, entry 6 is row 1, column 2, counted from zero.
        state.tileLetters.push_back(used ? letter : u'\0');
        state.tileStates.push_back(used ? TileState::UsedButNotFound : TileState::NotUsed);
    }
    for (int index : foundTiles) {
        // Overrides the state set from the letters, so the cell keeps its letter in tileLetters
        // while counting as found. The indices must lie within the board, since nothing checks
        // them here.
        state.tileStates[static_cast<std::size_t>(index)] = TileState::Found;
    }
    return state;
}

// What one OnWordFound call carried. The tiles are kept as board indices, not pointers, because
// the tile objects go back to a pool and may stand for another cell on the next board.
struct FoundReport {
    std::string word;
    std::vector<std::int32_t> tileIndices;
    bool foundAllWords;
};

// The members are built in the order they are declared, and most initialisers use an earlier one:
// the engine comes from the runner, the board's object hangs under the canvas, the parts point at
// the manager and the grid. Moving a line up can make it use something not yet built. As members
// are destroyed in reverse, the screens, being first, outlive the manager that was given them.
struct LetterBoardTest : ::testing::Test {
    puzzle_testing::RecordingScreens screens;
    cny::HeadlessRunner runner;
    cny::Engine& engine = runner.engine();
    GameObject& canvasObject = engine.CreateObject("Canvas");
    cny::widgets::Canvas& canvas = canvasObject.AddComponent<cny::widgets::Canvas>();
    GameObject& boardObject = engine.CreateObject("LetterBoard", &canvasObject);
    GameObject& containerObject = engine.CreateObject("LetterTiles", &boardObject);
    cny::widgets::GridLayoutGroup& grid =
        containerObject.AddComponent<cny::widgets::GridLayoutGroup>();
    LetterBoard& board = boardObject.AddComponent<LetterBoard>();
    GameObject& tileTemplate = engine.CreateFromPrefab("LetterTileTemplate", BuildLetterTile);
    GameObject& managerObject = engine.CreateObject("GameManager");
    GameManager& manager = managerObject.AddComponent<GameManager>();
    // Kept as a member so that a test can change or copy one part and attach the set again; the
    // fields not listed here keep their defaults.
    LetterBoard::Parts boardParts{.gameManager = &manager,
                                  .uiCanvas = &canvas,
                                  .letterTileContainer = &grid,
                                  .tileTouchOffset = 1.0f,
                                  .tileSpacing = kSpacing};

    std::vector<std::string> selectedWords;  // every OnSelectedWordChanged, in order
    // Both lists only grow unless a test clears them, so a count checked after a second board
    // includes the words of the first.
    std::vector<FoundReport> foundWords;
    std::vector<std::string> refusedWords;

    LetterBoardTest() {
        // At this screen size the canvas scale factor is 1, so units and screen pixels are the
        // same number unless a test picks another size.
        engine.input().SetScreenSize({1080.0f, 1920.0f});
        cny::widgets::EnsureRectTransform(boardObject).SetSizeDelta({1080.0f, 1920.0f});
        cny::widgets::EnsureRectTransform(containerObject)
            .SetSizeDelta({kContainerSide, kContainerSide});
        // The template itself must not show or take part in play; the tiles made from it are
        // expected to be active once a board is set up.
        tileTemplate.SetActive(false);
        // Only the tile pool of the game manager is wanted here, not its scene
        // start.
        manager.SetEnabled(false);
        manager.Attach({.screenUIManager = screens, .letterTilePrefab = &tileTemplate});

        // The board gets its parts before it is initialised, and the listeners are added after
        // that, so the lists hold only what happens once a test begins.
        board.Attach(boardParts);
        board.Initialize();
        board.OnSelectedWordChanged.AddListener(
            [this](const std::string& word) { selectedWords.push_back(word); });
        // Turns the tile pointers into indices while the call is running, when they still describe
        // the cells that were dragged over.
        board.OnWordFound.AddListener(
            [this](const std::string& word, const std::vector<LetterTile*>& tiles, bool all) {
                FoundReport report{word, {}, all};
                for (const LetterTile* tile : tiles) {
                    report.tileIndices.push_back(tile->TileIndex());
                }
                foundWords.push_back(report);
            });
        // The check runs inside the listener because the order matters: a moment later the
        // selection is cleared, and a test looking afterwards could not tell whether the word was
        // still there when the refusal was reported.
        board.OnWordRefused.AddListener([this](const std::string& word) {
            refusedWords.push_back(word);
            EXPECT_FALSE(board.SelectedWord().empty()) << "refused before the selection is cleared";
        });
    }

    // Sets the board up and lets the grid lay it out, as a scene does before the
    // first drag.
    void Open(const GameManager::BoardState& state) {
        board.Setup(state);
        runner.Step();
    }

    // The centre of cell `index`, in screen pixels.
    glm::vec2 CellCentre(int index) const {
        // The board must have been set up first, since its side is used as a divisor. Example for
        // index 5 on an unshifted 4 x 4 board: column 1, row 1, so (310 + 120 + 50, 1190 - 120 -
        // 50) = (480, 1020) at scale 1.
        const int n = board.CurrentBoardSize();
        const float cell = (kContainerSide - kSpacing * static_cast<float>(n - 1)) / n;
        const glm::vec2 step{(cell + kSpacing) * static_cast<float>(index % n),
                             -(cell + kSpacing) * static_cast<float>(index / n)};
        // The board moves its container so that the tiles in play sit in the middle.
        const glm::vec2 shift =
            cny::widgets::EnsureRectTransform(containerObject).AnchoredPosition();
        return (kContainerUpperLeft + shift + step + glm::vec2(cell / 2, -cell / 2)) *
               canvas.ScaleFactor();
    }

    // The frame after the event lets the board act on it, so a test can check the state as soon as
    // this returns.
    void Press(glm::vec2 at) {
        engine.input().PressMouse(MouseButton::Primary, at);
        runner.Step();
    }
    void MoveTo(glm::vec2 at) {
        engine.input().MoveMouse(at);
        runner.Step();
    }
    // Lets go wherever the mouse was last, so the release adds no further stretch to the path.
    void Release() {
        engine.input().ReleaseMouse(MouseButton::Primary, engine.input().MousePosition());
        runner.Step();
    }
    // Presses on the first cell of `path`, drags over the rest, one frame each,
    // and lifts.
    void Drag(const std::vector<int>& path) {
        // The path must hold at least one cell. The centres are worked out afresh for each move,
        // from the container's position at that time.
        Press(CellCentre(path.front()));
        for (std::size_t i = 1; i < path.size(); ++i) {
            MoveTo(CellCentre(path[i]));
        }
        Release();
    }

    // The order is that of selection, not of the board: a drag from 15 to 14 gives {15, 14}.
    std::vector<std::int32_t> SelectedIndices() const {
        std::vector<std::int32_t> indices;
        for (const LetterTile* tile : board.SelectedLetterTiles()) {
            indices.push_back(tile->TileIndex());
        }
        return indices;
    }
};

// Row by row: 新年快樂 / 恭喜發財 / 萬事如意 / 心想事成
const std::u16string kNewYearLetters = u"新年快樂恭喜發財萬事如意心想事成";

// Cells 3, 14 and 15 have no letter, while 12 and 13 have letters already found; all five must
// look the same, a cell object with no tile in it. The empty cells have to stay, because the grid
// places its children by their order and a missing one would move all later tiles.
TEST_F(LetterBoardTest, SetupFillsOneCellPerBoardIndexWithTheLettersStillInPlay) {
    Open(MakeBoard(4, u"新年快.恭喜發財萬事如意心想..", {"新年快", "恭喜發財", "萬事如意", "心想"},
                   {12, 13}));

    EXPECT_FLOAT_EQ(board.CurrentTileSize(), 100.0f);
    EXPECT_EQ(grid.cellSize(), glm::vec2(100.0f, 100.0f));
    EXPECT_EQ(grid.spacing(), glm::vec2(kSpacing, kSpacing));
    EXPECT_EQ(grid.constraint(), cny::widgets::GridLayoutGroup::Constraint::FixedColumnCount);
    EXPECT_EQ(grid.constraintCount(), 4);
    EXPECT_EQ(board.CurrentWords(),
              (std::vector<std::string>{"新年快", "恭喜發財", "萬事如意", "心想"}));

    ASSERT_EQ(containerObject.ChildCount(), 16u);
    ASSERT_EQ(board.GridCells().size(), 16u);
    ASSERT_EQ(board.LetterTiles().size(), 16u);
    const std::vector<int> emptyCells{3, 12, 13, 14, 15};
    for (int i = 0; i < 16; ++i) {
        SCOPED_TRACE("cell " + std::to_string(i));
        // The grid's children, the list of cells and the list of tiles must agree index by index;
        // the list of tiles holds a null where a cell is empty.
        GameObject& cell = containerObject.Child(static_cast<std::size_t>(i));
        EXPECT_EQ(cell.name(), "grid_object");
        EXPECT_EQ(board.GridCells()[static_cast<std::size_t>(i)], &cell);
        LetterTile* tile = board.LetterTiles()[static_cast<std::size_t>(i)];
        if (std::find(emptyCells.begin(), emptyCells.end(), i) != emptyCells.end()) {
            EXPECT_EQ(tile, nullptr) << "no letter, or already found";
            EXPECT_EQ(cell.ChildCount(), 0u);
            continue;
        }
        ASSERT_NE(tile, nullptr);
        EXPECT_EQ(tile->gameObject().Parent(), &cell);
        EXPECT_TRUE(tile->gameObject().ActiveInHierarchy());
        EXPECT_EQ(tile->TileIndex(), i);
        // The full set of letters can serve as the expected text because this board differs from
        // it only in cells without a tile.
        EXPECT_EQ(tile->Letter(), kNewYearLetters[static_cast<std::size_t>(i)]);
        EXPECT_EQ(tile->transform().localScale, glm::vec3(0.5f, 0.5f, 1.0f))
            << "the 200-unit template shrinks to a 100-unit cell";
        // Compares the laid-out position with the centre the drags aim at, so this also vouches
        // for the CellCentre helper on which the other tests depend.
        const glm::vec3 position = tile->transform().Position();
        EXPECT_NEAR(position.x, CellCentre(i).x, 1e-3f);
        EXPECT_NEAR(position.y, CellCentre(i).y, 1e-3f);
    }
    EXPECT_EQ(board.LetterTiles()[1]->LetterText()->text(), "年");
    EXPECT_EQ(board.LetterTiles()[11]->LetterText()->text(), "意");
}

// The container moves by half a step for each column that is empty on one side only, but by a
// whole step for each empty row at the top. In the first board the letters are at 4 and 7: one
// free column on either side cancels out, and one free row above gives 160 units up.
TEST_F(LetterBoardTest, TheTilesInPlaySitInTheMiddleAcrossAndAtTheTop) {
    // Only the middle column and the lower two rows hold letters.
    Open(MakeBoard(3, u"....新..年.", {"新年"}));
    const auto& rect = cny::widgets::EnsureRectTransform(containerObject);
    // Cells of (460 - 2 x 20) / 3 = 140 units, 160 apart.
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().x, 0.0f) << "already in the middle across";
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().y, 160.0f) << "one empty row above moves it up";

    Open(MakeBoard(3, u"新年.恭喜.發財.", {"新年", "恭喜", "發財"}));
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().x, 80.0f) << "an empty last column: half a step right";
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().y, 0.0f);
    runner.Step();
    // With the shift of 80, cell 0 is centred at 310 + 80 + 70 = 460 and cell 1 at 620, whose
    // middle is 540, half the canvas width.
    const float left = board.LetterTiles()[0]->transform().Position().x;
    const float right = board.LetterTiles()[1]->transform().Position().x;
    EXPECT_NEAR((left + right) / 2, 540.0f * canvas.ScaleFactor(), 1e-2f)
        << "the middle of the tiles in play is the middle of the board";
}

// Steps through the drag by hand instead of using Drag, to look at the selected tiles while the
// button is still down.
TEST_F(LetterBoardTest, ADragSpellingAWordReportsItWithItsTilesInSelectionOrder) {
    Open(MakeBoard(4, kNewYearLetters, {"新年快樂", "恭喜發財", "萬事如意", "心想事成"}));

    Press(CellCentre(4));
    EXPECT_EQ(board.CurrentState(), LetterBoard::State::Selecting);
    MoveTo(CellCentre(5));
    MoveTo(CellCentre(6));
    LetterTile& third = *board.LetterTiles()[6];
    EXPECT_TRUE(third.Selected());
    EXPECT_EQ(third.BackgroundImage()->picture, "Images/tile_selected");
    EXPECT_EQ(third.BackgroundImage()->GetColor(), kBackgroundSelected);
    EXPECT_EQ(third.LetterText()->GetColor(), kLetterSelected);
    EXPECT_FALSE(board.LetterTiles()[7]->Selected());
    EXPECT_EQ(board.LetterTiles()[7]->BackgroundImage()->picture, "Images/tile");
    MoveTo(CellCentre(7));
    EXPECT_TRUE(foundWords.empty()) << "nothing is judged before the release";
    Release();

    // A change is reported for each tile added and once more, as an empty word, when the release
    // clears the selection.
    EXPECT_EQ(selectedWords, (std::vector<std::string>{"恭", "恭喜", "恭喜發", "恭喜發財", ""}));
    ASSERT_EQ(foundWords.size(), 1u);
    EXPECT_EQ(foundWords[0].word, "恭喜發財");
    EXPECT_EQ(foundWords[0].tileIndices, (std::vector<std::int32_t>{4, 5, 6, 7}));
    // Three of the four words are still open.
    EXPECT_FALSE(foundWords[0].foundAllWords);
    for (int i = 4; i < 8; ++i) {
        const LetterTile& tile = *board.LetterTiles()[static_cast<std::size_t>(i)];
        EXPECT_TRUE(tile.Found());
        EXPECT_FALSE(tile.Selected());
        EXPECT_EQ(tile.BackgroundImage()->picture, "Images/tile")
            << "found does not change the look";
        EXPECT_EQ(tile.BackgroundImage()->GetColor(), kBackgroundNormal);
        EXPECT_EQ(tile.LetterText()->GetColor(), kLetterNormal);
    }
    EXPECT_TRUE(board.SelectedLetterTiles().empty());
    EXPECT_EQ(board.SelectedWord(), "");
    EXPECT_EQ(board.CurrentState(), LetterBoard::State::Idle);
}

// A swipe faster than the frames: the places fed between two frames, and the straight way between
// them, take every tile they cross in order, each by the usual rules; a tile crossed that cannot
// be added (already selected, not a neighbour) is passed over, not a reason to drop the rest.
TEST_F(LetterBoardTest, AFastSwipeTakesEveryTileItsPathCrossesBetweenFrames) {
    struct Swipe {
        const char* what;
        std::vector<int> places;  // pressed on the first, let go on the last, all in one frame
        std::vector<std::int32_t> taken;
    };
    // The expected lists count each tile once. Going down from 1 to 13 takes 5 and 9 on the way,
    // and the way back up adds nothing; the turn 0, 2, 10 picks up 1 on the row and 6 on the
    // column.
    const Swipe swipes[] = {
        {"each place a tile", {0, 1, 2, 3}, {0, 1, 2, 3}},
        {"one stretch across a row", {4, 7}, {4, 5, 6, 7}},
        {"down a column then back up it", {1, 13, 1}, {1, 5, 9, 13}},
        {"a diagonal between centres", {0, 15}, {0, 5, 10, 15}},
        {"a turn", {0, 2, 10}, {0, 1, 2, 6, 10}},
    };
    for (const Swipe& swipe : swipes) {
        SCOPED_TRACE(swipe.what);
        Open(MakeBoard(4, kNewYearLetters, {"新年快樂", "恭喜發財"}));
        // A fresh list for each swipe. The listener is added after Open, so that nothing reported
        // while the board is set up is counted, and the size is read before the release, which
        // reports an empty word of its own.
        std::vector<std::string> reported;
        const auto subscription = board.OnSelectedWordChanged.Connect(
            [&reported](const std::string& word) { reported.push_back(word); });
        cny::Input& input = engine.input();
        // The events are fed to the input directly, because the Press and MoveTo helpers would
        // step a frame after each one and so take away the case under test.
        input.PressMouse(MouseButton::Primary, CellCentre(swipe.places.front()));
        for (std::size_t i = 1; i < swipe.places.size(); ++i) {
            input.MoveMouse(CellCentre(swipe.places[i]));
        }
        runner.Step();
        EXPECT_EQ(SelectedIndices(), swipe.taken);
        EXPECT_EQ(reported.size(), swipe.taken.size()) << "each tile is reported as it is added";
        input.ReleaseMouse(MouseButton::Primary, input.MousePosition());
        runner.Step();
        EXPECT_TRUE(board.SelectedLetterTiles().empty());
    }
    // Pressed, swiped and let go between two frames: the word is found.
    Open(MakeBoard(4, kNewYearLetters, {"新年快樂", "恭喜發財"}));
    // The first two swipes above spelled words of their boards, so their reports have to go before
    // this one is counted.
    foundWords.clear();
    engine.input().PressMouse(MouseButton::Primary, CellCentre(4));
    engine.input().MoveMouse(CellCentre(6));
    // The last move stops at 6, so tile 7 is reached only by the place of the release; that place
    // must count as part of the path before the word is judged.
    engine.input().ReleaseMouse(MouseButton::Primary, CellCentre(7));
    runner.Step();
    ASSERT_EQ(foundWords.size(), 1u);
    EXPECT_EQ(foundWords[0].word, "恭喜發財");
    EXPECT_EQ(foundWords[0].tileIndices, (std::vector<std::int32_t>{4, 5, 6, 7}));
}

// The trail: one gold bar from each selected tile's centre to the next one's while the chain
// grows, none once it is let go.
TEST_F(LetterBoardTest, TheTrailRunsThroughTheCentresOfTheSelectedTilesUntilTheRelease) {
    GameObject& trailObject = engine.CreateObject("Trail", &boardObject);
    cny::widgets::RectTransform& area = cny::widgets::EnsureRectTransform(trailObject);
    // Anchored to all four corners with no extra size, the area covers the whole board object, so
    // bars can be drawn anywhere on it.
    area.SetAnchors({0, 0}, {1, 1});
    area.SetSizeDelta({0, 0});
    auto& trail = boardObject.AddComponent<SelectionTrail>();
    trail.Attach({.letterBoard = &board, .container = &area});
    Open(MakeBoard(4, kNewYearLetters, {"新年快樂"}));
    // Goes across, diagonally and across again: 1 is row 0, column 1 and 6 is row 1, column 2, so
    // the middle bar has to be turned.
    const std::vector<int> path{0, 1, 6, 7};
    Press(CellCentre(path[0]));
    EXPECT_EQ(trail.ShownBars(), 0u) << "one tile makes no line";
    for (std::size_t i = 1; i < path.size(); ++i) {
        MoveTo(CellCentre(path[i]));
        // One more frame than the move itself needs, so that the trail has had an update with the
        // new tile before its bars are read.
        runner.Step();
        // A chain of i + 1 tiles has i bars, one for each pair of neighbours in it.
        ASSERT_EQ(trail.ShownBars(), i);
        for (std::size_t bar = 0; bar < i; ++bar) {
            const glm::vec2 from = CellCentre(path[bar]);
            const glm::vec2 to = CellCentre(path[bar + 1]);
            // The bounds are upright even for a turned bar, so its middle and its extent can be
            // compared with the two centres. For the stretch from 1 to 6 it must span about 120
            // units both ways; one pixel of slack allows for rounding.
            const cny::widgets::ScreenRect drawn =
                trail.Bars()[bar]->GetComponent<cny::widgets::RectTransform>()->ScreenBounds();
            const glm::vec2 middle = drawn.min + drawn.size * 0.5f;
            EXPECT_NEAR(middle.x, (from.x + to.x) / 2, 1.0f) << bar;
            EXPECT_NEAR(middle.y, (from.y + to.y) / 2, 1.0f) << bar;
            // Turned along the stretch, it spans it both across and down.
            EXPECT_GE(drawn.size.x, std::abs(to.x - from.x) - 1.0f) << bar;
            EXPECT_GE(drawn.size.y, std::abs(to.y - from.y) - 1.0f) << bar;
        }
    }
    Release();
    runner.Step();
    EXPECT_EQ(trail.ShownBars(), 0u) << "gone on release";
}

TEST_F(LetterBoardTest, OnlyTheEightNeighboursOfTheLastTileCanBeAdded) {
    // No chain of these letters can spell the word, so no tile is ever taken and the same full
    // board serves for each pair of cells.
    Open(MakeBoard(4, kNewYearLetters, {"unreachable"}));
    struct Step {
        int from;
        int to;
        bool addable;
    };
    std::vector<Step> steps;
    // Tile 5 is at row 1, column 1, so its neighbours fill the rest of the 3 x 3 block at the
    // upper left. The loop also tries 5 itself, which must not be added a second time.
    const std::vector<int> neighboursOfFive{0, 1, 2, 4, 6, 8, 9, 10};
    for (int to = 0; to < 16; ++to) {
        const bool neighbour = std::find(neighboursOfFive.begin(), neighboursOfFive.end(), to) !=
                               neighboursOfFive.end();
        steps.push_back({5, to, neighbour});
    }
    // Board indices that follow each other across a row end are not neighbours.
    steps.push_back({3, 4, false});
    steps.push_back({4, 3, false});
    steps.push_back({7, 8, false});
    // Neighbours straight below and on the two diagonals, starting from the edge and corners,
    // where a wrong row or column sum would show.
    steps.push_back({3, 7, true});
    steps.push_back({12, 9, true});
    steps.push_back({15, 10, true});
    for (const Step& step : steps) {
        SCOPED_TRACE("from " + std::to_string(step.from) + " to " + std::to_string(step.to));
        Press(CellCentre(step.from));
        MoveTo(CellCentre(step.to));
        // A jump to a tile that is not a neighbour takes the tiles the path crosses on the way,
        // each a neighbour of the one before, but never that tile straight after the first.
        const std::vector<std::int32_t> selected = SelectedIndices();
        if (step.addable) {
            EXPECT_EQ(selected, (std::vector<std::int32_t>{step.from, step.to}));
        } else {
            ASSERT_FALSE(selected.empty());
            EXPECT_EQ(selected.front(), step.from);
            // From 5 to 7, for example, the path crosses 6, so the selection becomes {5, 6, 7}:
            // tile 7 is in it, but not directly after 5.
            EXPECT_TRUE(selected.size() < 2 || selected[1] != step.to);
            for (std::size_t i = 1; i < selected.size(); ++i) {
                // Splits each index into row (index / 4) and column (index % 4); two tiles touch
                // when neither differs by more than one.
                EXPECT_LE(std::abs(selected[i] / 4 - selected[i - 1] / 4), 1);
                EXPECT_LE(std::abs(selected[i] % 4 - selected[i - 1] % 4), 1);
            }
        }
        Release();
        EXPECT_TRUE(board.SelectedLetterTiles().empty());
    }
    EXPECT_TRUE(foundWords.empty());
}

// Moving back over an earlier tile neither undoes the last one nor adds the earlier one again, and
// no change is reported for it. The word at release is therefore still the two tiles first dragged
// over.
TEST_F(LetterBoardTest, TheSelectionNeitherShrinksNorRevisitsATile) {
    Open(MakeBoard(4, kNewYearLetters, {"新年"}));
    Press(CellCentre(0));
    MoveTo(CellCentre(1));
    MoveTo(CellCentre(0));
    MoveTo(CellCentre(1));
    MoveTo(CellCentre(0));
    EXPECT_EQ(SelectedIndices(), (std::vector<std::int32_t>{0, 1}));
    EXPECT_EQ(board.SelectedWord(), "新年");
    EXPECT_EQ(selectedWords, (std::vector<std::string>{"新", "新年"}));
    Release();
    ASSERT_EQ(foundWords.size(), 1u);
    EXPECT_EQ(foundWords[0].word, "新年");
}

TEST_F(LetterBoardTest, AnUnmatchedSelectionIsClearedOnRelease) {
    Open(MakeBoard(4, kNewYearLetters, {"新年快樂"}));
    Drag({3, 2, 1, 0});  // the word backwards
    Drag({0, 1, 2});     // only the start of it
    EXPECT_TRUE(foundWords.empty());
    EXPECT_EQ(selectedWords, (std::vector<std::string>{"樂", "樂快", "樂快年", "樂快年新", "", "新",
                                                       "新年", "新年快", ""}));
    // Each cell of this board has a tile and none was found, so the pointers need no null check
    // here.
    for (const LetterTile* tile : board.LetterTiles()) {
        EXPECT_FALSE(tile->Selected());
        EXPECT_FALSE(tile->Found());
        EXPECT_EQ(tile->BackgroundImage()->GetColor(), kBackgroundNormal);
    }
}

TEST_F(LetterBoardTest, APressBetweenTilesStartsNothingUntilTheNextPress) {
    Open(MakeBoard(4, kNewYearLetters, {"喜發"}));
    // The gap is 20 units wide and its middle lies 10 units from either tile, outside both touch
    // squares even though these cover whole cells.
    const glm::vec2 gap = (CellCentre(5) + CellCentre(6)) * 0.5f;
    Press(gap);
    EXPECT_EQ(board.CurrentState(), LetterBoard::State::Idle);
    MoveTo(CellCentre(6));
    MoveTo(CellCentre(7));
    Release();
    EXPECT_TRUE(selectedWords.empty()) << "the held button reached tiles, but it was no press";

    // The ignored press must leave nothing behind: a new press on a tile works at once.
    Drag({5, 6});
    ASSERT_EQ(foundWords.size(), 1u);
    EXPECT_EQ(foundWords[0].word, "喜發");
}

TEST_F(LetterBoardTest, AFoundTileCannotBeSelectedAgainButItsWordCanMatchElsewhere) {
    // 新年 twice: at the top left and the bottom right.
    Open(MakeBoard(4, u"新年............新年", {"新年", "新年"}));
    // Uses up the first entry of the word and tiles 0 and 1; the second entry stays open for the
    // pair at 14 and 15.
    Drag({0, 1});
    Press(CellCentre(0));
    EXPECT_EQ(board.CurrentState(), LetterBoard::State::Idle)
        << "a press on a found tile starts nothing";
    Release();
    Press(CellCentre(15));
    MoveTo(CellCentre(14));
    MoveTo(CellCentre(15));
    // Coming back to 15 does not add it again, and the chain 年新 is not in the list, so the release
    // clears it and leaves both tiles free for the next drag.
    EXPECT_EQ(SelectedIndices(), (std::vector<std::int32_t>{15, 14}));
    Release();
    Drag({14, 15});
    ASSERT_EQ(foundWords.size(), 2u);
    EXPECT_EQ(foundWords[1].word, "新年");
    EXPECT_EQ(foundWords[1].tileIndices, (std::vector<std::int32_t>{14, 15}));
    EXPECT_FALSE(foundWords[0].foundAllWords);
    EXPECT_TRUE(foundWords[1].foundAllWords);
}

TEST_F(LetterBoardTest, OnlyTheLastWordFoundReportsThatAllAreFound) {
    Open(MakeBoard(3, u"新年.恭喜.發財.", {"新年", "恭喜", "發財"}));
    Drag({0, 1});
    Drag({3, 4});
    Drag({6, 7});
    ASSERT_EQ(foundWords.size(), 3u);
    EXPECT_FALSE(foundWords[0].foundAllWords);
    EXPECT_FALSE(foundWords[1].foundAllWords);
    EXPECT_TRUE(foundWords[2].foundAllWords);
    EXPECT_TRUE(board.FoundAllWords());
}

// The word flags of this state are all false, as MakeBoard leaves them, although the tiles of two
// words are marked found. Finding the last word must still report the board as complete, because
// no tile remains in play.
TEST_F(LetterBoardTest, AResumedBoardLeavesFoundCellsEmptyAndJudgesCompletionByTheTilesShown) {
    // 新年 and 恭喜 were found before; 發財 is left.
    Open(MakeBoard(3, u"新年.恭喜.發財.", {"新年", "恭喜", "發財"}, {0, 1, 3, 4}));
    for (int i : {0, 1, 2, 3, 4, 5, 8}) {
        EXPECT_EQ(board.LetterTiles()[static_cast<std::size_t>(i)], nullptr);
        EXPECT_EQ(board.GridCells()[static_cast<std::size_t>(i)]->ChildCount(), 0u);
    }
    EXPECT_FALSE(board.FoundAllWords());
    Press(CellCentre(0));
    EXPECT_EQ(board.CurrentState(), LetterBoard::State::Idle)
        << "an empty cell has nothing to press";
    Release();

    Drag({6, 7});
    ASSERT_EQ(foundWords.size(), 1u);
    EXPECT_TRUE(foundWords[0].foundAllWords);
}

// 迎 . 春 / 春 風 花 / . . 開: 迎春 must take the lower 春, so 春風 must start at the upper one.
const std::u16string kTwoSpringLetters = u"迎.春春風花..開";
// By index, the board has 迎 at 0, 春 at 2 and 3, 風 at 4, 花 at 5 and 開 at 8. 迎 touches only the 春 at
// 3, while 風 touches both, so the one way to find all three words is 0-3, 2-4 and 5-8.
const std::vector<std::string> kTwoSpringWords = {"迎春", "花開", "春風"};

TEST_F(LetterBoardTest, AChainThatWouldBlockTheBoardIsRefusedAndCostsNothing) {
    Open(MakeBoard(3, kTwoSpringLetters, kTwoSpringWords));
    Drag({3, 4});  // 春風 from the lower 春: 迎 and the upper 春 no longer touch

    EXPECT_TRUE(foundWords.empty());
    EXPECT_EQ(refusedWords, (std::vector<std::string>{"春風"}));
    EXPECT_EQ(selectedWords, (std::vector<std::string>{"春", "春風", ""}));
    for (int i : {3, 4}) {
        const LetterTile& tile = *board.LetterTiles()[static_cast<std::size_t>(i)];
        EXPECT_FALSE(tile.Found());
        EXPECT_FALSE(tile.Selected());
    }
    // A refusal must leave the word open as well as the tiles, or the correct chain could not be
    // taken afterwards.
    EXPECT_EQ(board.FoundWords(), (std::vector<bool>{false, false, false}));

    // The right chains still finish the board.
    Drag({0, 3});
    Drag({2, 4});
    Drag({5, 8});
    ASSERT_EQ(foundWords.size(), 3u);
    // The same word that was refused is accepted now, because its tiles are 2 and 4 and tile 3 has
    // gone to 迎春.
    EXPECT_EQ(foundWords[1].word, "春風");
    EXPECT_EQ(foundWords[1].tileIndices, (std::vector<std::int32_t>{2, 4}));
    EXPECT_TRUE(foundWords[2].foundAllWords);
    EXPECT_EQ(refusedWords.size(), 1u);
}

// Each of the three chains that finish the board is accepted as the guide, since the order in
// which they are found does not matter; 3-4 is not accepted, as it would leave 迎 without a 春
// beside it.
TEST_F(LetterBoardTest, TheFirstMoveGuideGlowsAlongAWordUntilTheFirstDrag) {
    Open(MakeBoard(3, kTwoSpringLetters, kTwoSpringWords));
    std::vector<bool> guides;
    board.OnFirstMoveGuide.AddListener([&guides](bool shown) { guides.push_back(shown); });
    board.ShowFirstMove();
    std::vector<std::int32_t> guided;
    for (const LetterTile* tile : board.FirstMoveTiles()) {
        guided.push_back(tile->TileIndex());
    }
    // A word of a way through the board: 春風 from the upper 春 would not be one.
    EXPECT_TRUE(guided == (std::vector<std::int32_t>{0, 3}) ||
                guided == (std::vector<std::int32_t>{5, 8}) ||
                guided == (std::vector<std::int32_t>{2, 4}))
        << ::testing::PrintToString(guided);
    // Collected over a second's worth of frames, because in a single frame the glow may be at or
    // near the normal colour.
    bool glowed = false;
    for (int frame = 0; frame < 60; ++frame) {
        runner.Step();
        glowed = glowed || board.LetterTiles()[static_cast<std::size_t>(guided[0])]
                                   ->BackgroundImage()
                                   ->GetColor() != kBackgroundNormal;
    }
    EXPECT_TRUE(glowed);

    // The pressed tile need not belong to the guided word; a press on any playable tile is a first
    // drag. Here it is tile 5, which may or may not be the one shown.
    Press(CellCentre(5));
    EXPECT_TRUE(board.FirstMoveTiles().empty()) << "the first drag ends the guide";
    EXPECT_EQ(guides, (std::vector<bool>{true, false}));
    Release();
    for (const LetterTile* tile : board.LetterTiles()) {
        // Cells 1, 6 and 7 have no letter and so no tile on this board.
        if (tile != nullptr) {
            EXPECT_EQ(tile->BackgroundImage()->GetColor(), kBackgroundNormal) << tile->TileIndex();
        }
    }
}

// The guide's glow runs on the wall clock; while nobody plays it settles into a steady glow, so
// an idle board holds still. Three looks a quarter second apart see a running glow change.
TEST_F(LetterBoardTest, TheFirstMoveGuideHoldsASteadyGlowWhileNobodyPlays) {
    Open(MakeBoard(3, kTwoSpringLetters, kTwoSpringWords));
    board.ShowFirstMove();
    // The reference stays good through the test because the board is not set up again.
    const LetterTile& guided = *board.FirstMoveTiles().front();
    // How many different colours the tile shows in three looks.
    const auto threeLooks = [&] {
        // Waits in real time before each look, because stepping frames alone would hardly move a
        // glow that follows the wall clock. The count is 1 when the colour holds still and more
        // when it changes.
        std::vector<cny::Color> colours;
        for (int look = 0; look < 3; ++look) {
            std::this_thread::sleep_for(std::chrono::milliseconds(250));
            runner.Step();
            const cny::Color colour = guided.BackgroundImage()->GetColor();
            if (std::find(colours.begin(), colours.end(), colour) == colours.end()) {
                colours.push_back(colour);
            }
        }
        return colours.size();
    };
    EXPECT_GT(threeLooks(), 1u) << "the glow runs while the player is about";
    // Runs through the idle time and the time it takes to settle, in coarse steps of a quarter
    // second and without any input, which would count as play.
    runner.RunSeconds(cny::GameTime::kRestAfterIdleSeconds + cny::GameTime::kComingToRestSeconds,
                      0.25);
    EXPECT_EQ(threeLooks(), 1u) << "a steady glow at rest";
    // Standing still is not enough: a guide that had simply gone out would also show one colour.
    EXPECT_NE(guided.BackgroundImage()->GetColor(), kBackgroundNormal) << "still glowing";
}

TEST_F(LetterBoardTest, RefusedTilesShakeAndComeToRestInTheirCells) {
    Open(MakeBoard(3, kTwoSpringLetters, kTwoSpringWords));
    Drag({3, 4});
    LetterTile& tile = *board.LetterTiles()[3];
    float widest = 0.0f;
    // Counts each step as a sixtieth of a second and keeps the largest sideways offset, since the
    // shake passes through the middle and a single frame could catch it there.
    for (double shown = 0; shown < LetterBoard::kShakeMilliseconds; shown += 1000.0 / 60.0) {
        runner.Step();
        widest = std::max(widest, std::abs(tile.transform().localPosition.x));
    }
    EXPECT_GT(widest, 0.05f * board.CurrentTileSize()) << "the refused tiles visibly shake";
    // The amplitude is a share of the tile size, so the limit grows with the cells; on this board
    // they are 140 units. The small margin covers rounding.
    EXPECT_LE(widest, LetterBoard::kShakeAmplitude * board.CurrentTileSize() + 1e-3f);
    EXPECT_EQ(board.LetterTiles()[0]->transform().localPosition.x, 0.0f) << "only the chain shakes";
    runner.Step();
    // The position is relative to the cell, so rest is exactly zero; an offset left over here
    // would stay visible as a crooked tile.
    EXPECT_EQ(tile.transform().localPosition.x, 0.0f);
}

// A word found before, spelled again over tiles the other words need, is neither refused nor
// taken: the board says it is already found (it was refused as if only the path were wrong), and
// nothing shakes. Where taking it again harms nothing (a word listed twice) it is taken.
TEST_F(LetterBoardTest, AWordAlreadyFoundSaysSoAndTakesNothing) {
    std::vector<std::string> alreadyFound;
    const auto subscription = board.OnWordAlreadyFound.Connect(
        [&alreadyFound](const std::string& word) { alreadyFound.push_back(word); });
    // 新年 / 年新: once 新年 is found, 新年 spelled over 年新's tiles.
    Open(MakeBoard(3, u"新年.年新....", {"新年", "年新"}));
    Drag({0, 1});
    // Tiles 4 and 3 read 新年 again, but 年新 needs both of them, so taking them would leave that word
    // without a path.
    Drag({4, 3});
    ASSERT_EQ(foundWords.size(), 1u);
    EXPECT_EQ(alreadyFound, (std::vector<std::string>{"新年"}));
    EXPECT_TRUE(refusedWords.empty()) << "not refused: the word is right and found";
    EXPECT_FALSE(board.LetterTiles()[3]->Found());
    EXPECT_FALSE(board.LetterTiles()[4]->Found());
    EXPECT_FALSE(board.LetterTiles()[4]->Selected());
    EXPECT_EQ(selectedWords.back(), "");
    // A shake would move the tile within the next frame, so one is stepped before the position is
    // checked.
    runner.Step();
    EXPECT_EQ(board.LetterTiles()[4]->transform().localPosition.x, 0.0f) << "no shake";
    // The same two tiles in the other order spell the open word, which shows that the repeated one
    // used up nothing.
    Drag({3, 4});
    ASSERT_EQ(foundWords.size(), 2u);
    EXPECT_TRUE(foundWords[1].foundAllWords);

    alreadyFound.clear();
    foundWords.clear();
    // Now the list has the word twice, so after the first chain an entry is still open and the
    // second chain is an ordinary find, not a repeat.
    Open(MakeBoard(3, u"新年.新年....", {"新年", "新年"}));
    Drag({0, 1});
    Drag({3, 4});
    EXPECT_TRUE(alreadyFound.empty());
    ASSERT_EQ(foundWords.size(), 2u) << "the second entry of a word listed twice";
    EXPECT_TRUE(foundWords[1].foundAllWords);
}

// The refusal protects a board that can still be finished. Once no way is left, each chain would
// fail that test, and refusing them all would leave the player unable to take anything; so a
// listed word is accepted as it is.
TEST_F(LetterBoardTest, ABoardThatCanNoLongerBeFinishedRefusesNothing) {
    // Restored after 春風 was taken from the lower 春: 迎 and the upper 春 are apart.
    Open(MakeBoard(3, kTwoSpringLetters, kTwoSpringWords, {3, 4}));
    EXPECT_FALSE(board.WordsLeftTraceable());
    Drag({5, 8});
    ASSERT_EQ(foundWords.size(), 1u);
    EXPECT_EQ(foundWords[0].word, "花開");
    EXPECT_TRUE(refusedWords.empty());
}

// One press near a tile, with the offset from its centre and whether it should start a selection.
// The offset is in pixels, so at half canvas scale the same place on a tile has half the offset.
struct TouchSquareCase {
    const char* name;
    glm::vec2 screen;  // the canvas scale factor is screen width / 1080
    float tileTouchOffset;
    glm::vec2 offsetFromCentre;  // in screen pixels
    bool hit;
};

// GoogleTest finds this overload by the argument's type and prints the case's name in a failure
// instead of its raw bytes.
void PrintTo(const TouchSquareCase& c, std::ostream* out) {
    *out << c.name;
}

class TouchSquareTest : public LetterBoardTest,
                        public ::testing::WithParamInterface<TouchSquareCase> {};

TEST_P(TouchSquareTest, APressStartsASelectionOnlyInsideTheTouchSquare) {
    const TouchSquareCase& c = GetParam();
    // The screen size and the parts are set before the board is opened, so that the layout and the
    // touch squares are made with them; CellCentre picks up the new scale by itself.
    engine.input().SetScreenSize(c.screen);
    boardParts.tileTouchOffset = c.tileTouchOffset;
    board.Attach(boardParts);
    Open(MakeBoard(4, kNewYearLetters, {"unreachable"}));

    // The button is left down, because the selection has to be read before a release would clear
    // it. At half scale a cell is 50 pixels wide, so its half side is 25: an offset of 24.5 hits
    // and 25.5 misses. A press exactly on the edge counts as outside.
    Press(CellCentre(5) + c.offsetFromCentre);
    EXPECT_EQ(SelectedIndices(),
              (c.hit ? std::vector<std::int32_t>{5} : std::vector<std::int32_t>{}));
}

// A 4 x 4 board has 100-unit cells: touch squares of half side 50 (whole cell)
// or 25 (the middle half) units; 20-unit gaps lie between cells.
INSTANTIATE_TEST_SUITE_P(
    LetterBoard, TouchSquareTest,
    ::testing::Values(
        TouchSquareCase{"WholeCellNearItsRightEdge", {1080, 1920}, 1.0f, {49.5f, 0}, true},
        TouchSquareCase{
            "WholeCellNearItsLowerLeftCorner", {1080, 1920}, 1.0f, {-49.5f, -49.5f}, true},
        TouchSquareCase{"WholeCellOnItsEdge", {1080, 1920}, 1.0f, {50, 0}, false},
        TouchSquareCase{"WholeCellInTheGapBelow", {1080, 1920}, 1.0f, {0, -60}, false},
        TouchSquareCase{"MiddleHalfInside", {1080, 1920}, 0.5f, {24.5f, -24.5f}, true},
        TouchSquareCase{"MiddleHalfOutsideToTheLeft", {1080, 1920}, 0.5f, {-25.5f, 0}, false},
        TouchSquareCase{"MiddleHalfOutsideAbove", {1080, 1920}, 0.5f, {0, 25.5f}, false},
        TouchSquareCase{"HalfScaleCanvasInside", {540, 960}, 1.0f, {24.5f, 0}, true},
        TouchSquareCase{"HalfScaleCanvasOutside", {540, 960}, 1.0f, {25.5f, 0}, false}),
    [](const ::testing::TestParamInfo<TouchSquareCase>& info) { return info.param.name; });

// The same drag as with the mouse, one frame for each tile, but through finger 0.
TEST_F(LetterBoardTest, ATouchDragSelectsLikeTheMouse) {
    Open(MakeBoard(4, kNewYearLetters, {"萬事如意"}));
    cny::Input& input = engine.input();
    input.BeginTouch(0, CellCentre(8));
    runner.Step();
    for (int index : {9, 10, 11}) {
        input.MoveTouch(0, CellCentre(index));
        runner.Step();
    }
    input.EndTouch(0, CellCentre(11));
    runner.Step();
    ASSERT_EQ(foundWords.size(), 1u);
    EXPECT_EQ(foundWords[0].tileIndices, (std::vector<std::int32_t>{8, 9, 10, 11}));
}

// A cancelled touch is not a release: the chain is dropped without being judged, though its
// clearing is reported like any other.
TEST_F(LetterBoardTest, ACancelledTouchEndsTheSelectionWithNothingFound) {
    Open(MakeBoard(4, kNewYearLetters, {"新年快"}));
    cny::Input& input = engine.input();
    input.BeginTouch(0, CellCentre(0));
    runner.Step();
    input.MoveTouch(0, CellCentre(1));
    runner.Step();
    input.CancelTouch(0, CellCentre(1));
    runner.Step();
    EXPECT_EQ(board.CurrentState(), LetterBoard::State::Idle);
    EXPECT_TRUE(board.SelectedLetterTiles().empty());
    EXPECT_FALSE(board.LetterTiles()[1]->Selected());
    EXPECT_EQ(selectedWords, (std::vector<std::string>{"新", "新年", ""}));

    // A later tap on 快 starts afresh instead of finishing the cancelled drag as 新年快.
    input.BeginTouch(0, CellCentre(2));
    runner.Step();
    input.EndTouch(0, CellCentre(2));
    runner.Step();
    EXPECT_TRUE(foundWords.empty()) << "the player never traced 新年快";
    EXPECT_EQ(selectedWords.back(), "");
}

TEST_F(LetterBoardTest, ACoveredBoardEndsTheDragAndTakesNoInput) {
    // The shorter word matters: tiles 0 and 1 are already a full match when the cover comes, so a
    // board that judged the chain instead of dropping it would report a find.
    Open(MakeBoard(4, kNewYearLetters, {"新年快樂", "新年"}));
    bool covered = false;
    board.SetCoverCheck([&covered] { return covered; });
    Press(CellCentre(0));
    MoveTo(CellCentre(1));
    covered = true;  // the level-complete screen slides in mid-drag
    // No input is fed in this frame; the board has to notice the cover by itself and end the drag.
    runner.Step();
    EXPECT_EQ(board.CurrentState(), LetterBoard::State::Idle);
    EXPECT_FALSE(board.LetterTiles()[0]->Selected());
    Release();
    Drag({0, 1});
    EXPECT_TRUE(foundWords.empty()) << "nothing is found under the cover";
    EXPECT_TRUE(board.SelectedLetterTiles().empty());

    // The tiles were neither found nor left selected, so the same drag works once the cover is
    // gone.
    covered = false;
    Drag({0, 1});
    ASSERT_EQ(foundWords.size(), 1u);
}

TEST_F(LetterBoardTest, ResetHandsTheTilesBackAndANewBoardReusesThem) {
    Open(MakeBoard(4, kNewYearLetters, {"新年"}));
    Drag({0, 1});
    // One found tile is moved out of the board's own objects, so that Reset has to bring back a
    // tile that no longer sits in its cell.
    LetterTile& flown = *board.LetterTiles()[0];
    flown.gameObject().SetParent(&canvasObject,
                                 true);  // as the word grid takes found letters
    Press(CellCentre(4));                // a selection in progress stays through Reset
    // A copy, so the loop after Reset still goes through the sixteen old tiles whatever happens to
    // the board's own list.
    const std::vector<LetterTile*> firstTiles = board.LetterTiles();

    board.Reset();
    for (LetterTile* tile : firstTiles) {
        EXPECT_FALSE(tile->gameObject().activeSelf());
        // Tiles return to the board object rather than staying in their cells, which Reset gives
        // up; a tile left under a cell would be lost with it.
        EXPECT_EQ(tile->gameObject().Parent(), &boardObject);
        EXPECT_FALSE(tile->Found());
    }
    EXPECT_FALSE(board.LetterTiles()[4]->Selected());
    EXPECT_EQ(board.SelectedWord(), "恭") << "the selection itself is Setup's to clear";
    EXPECT_TRUE(board.CurrentWords().empty());
    EXPECT_TRUE(board.GridCells().empty());

    Open(MakeBoard(3, u"恭喜發財萬事如意心", {"恭喜"}));
    EXPECT_EQ(containerObject.ChildCount(), 9u) << "the old cells are gone";
    const glm::vec3 first = board.LetterTiles()[0]->transform().Position();
    EXPECT_NEAR(first.x, CellCentre(0).x, 1e-3f) << "laid out without the old cells";
    EXPECT_NEAR(first.y, CellCentre(0).y, 1e-3f);
    // The first board needed sixteen tiles and this one needs nine, so the pool can serve it
    // without making more.
    EXPECT_EQ(manager.LetterTilePool()->instantiatedObjects.size(), 16u)
        << "no new tiles were made";
    EXPECT_TRUE(board.SelectedLetterTiles().empty());
    EXPECT_EQ(board.SelectedWord(), "") << "the held drag does not carry into the new board";
    EXPECT_EQ(selectedWords.back(), "");
    // The button pressed before Reset is still down while the new board runs its first frame, and
    // that must not start a selection. The Release below ends that press so the next drag begins
    // cleanly.
    EXPECT_EQ(board.CurrentState(), LetterBoard::State::Idle);
    EXPECT_FLOAT_EQ(board.CurrentTileSize(), 140.0f);
    // The scale is set anew for the reused tiles: 140 / 200 = 0.7 where the first board had 0.5.
    EXPECT_EQ(board.LetterTiles()[0]->transform().localScale, glm::vec3(0.7f, 0.7f, 1.0f));
    Release();
    Drag({0, 1});
    ASSERT_EQ(foundWords.size(), 2u);
    EXPECT_EQ(foundWords[1].word, "恭喜");
}

TEST_F(LetterBoardTest, ASetupWithoutItsPartsLogsAndBuildsNothing) {
    // The errors are expected here, so they are kept off the console and read from the capture.
    cny::Log::SetConsoleEnabled(false);
    cny::LogCapture log;
    const GameManager::BoardState state = MakeBoard(2, u"新年恭喜", {"新年"});

    LetterBoard::Parts parts = boardParts;
    parts.letterTileContainer = nullptr;
    board.Attach(parts);
    board.Setup(state);
    // Starts again from the full set, so each attempt lacks exactly one thing and each accounts
    // for one of the three errors counted below.
    parts = boardParts;
    parts.uiCanvas = nullptr;
    board.Attach(parts);
    board.Setup(state);
    board.Attach(boardParts);
    // Four letters for a side of 3, which needs nine; the setup must stop before it creates a
    // cell.
    board.Setup(MakeBoard(3, u"新年恭喜", {"新年"}));  // fewer tiles than the side says
    EXPECT_EQ(log.Texts(cny::LogLevel::Error).size(), 3u);
    EXPECT_EQ(containerObject.ChildCount(), 0u);

    parts = boardParts;
    parts.gameManager = nullptr;
    board.Attach(parts);
    log.Clear();
    board.Setup(state);
    EXPECT_FALSE(log.Texts(cny::LogLevel::Error).empty());
    // A plain position, since without a board there is no cell to work out a centre for. The press
    // must simply do nothing.
    Press({540, 960});
    Release();
    EXPECT_TRUE(board.LetterTiles().empty());
    EXPECT_TRUE(selectedWords.empty());
    // The setting is shared by the whole program, so it has to be put back for later tests. The
    // checks above are all EXPECT ones, which carry on after a failure and so still reach this
    // line.
    cny::Log::SetConsoleEnabled(true);
}

}  // namespace
