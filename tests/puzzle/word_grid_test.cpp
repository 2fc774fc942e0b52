/*
 * Checks how a puzzle's words are laid out as rows of slots and how letters come to stand in them:
 * by a hint, by a flight from the letter board, or at once when a saved board reopens. The fixture
 * builds a canvas with a WordGrid and a GameManager; the grid has its own pool of slots and takes
 * letter tiles from the manager's pool, so the manager must run a frame before the grid is
 * initialised. A test hands a BoardState to the grid, usually through SetUpBoard, then asks for a
 * hint, a found word, a flash or a reset, and reads the slots, rows and positions. Layout and
 * tweens advance when the runner steps, so positions are compared after a step.
 */
#include "puzzle/word_grid.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/backend/headless/headless_runner.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/label.h"
#include "platform/widgets/rect_transform.h"
#include "puzzle/game_manager.h"
#include "puzzle/letter_board.h"
#include "puzzle/recording_screens.h"
#include "support/temp_folder.h"

namespace {

using cny::GameObject;
using cny::widgets::RectTransform;
using BoardState = GameManager::BoardState;

// Slot and letter tile differ in size, so a tile standing in a slot must be scaled by 100 / 120.
// With equal sides a missing scale would go unnoticed.
constexpr float kSlotSide = 100.0f;        // the slot template's rectangle
constexpr float kLetterTileSide = 120.0f;  // the letter-tile template's rectangle
constexpr double kFrame = 1.0 / 60.0;

RectTransform& Rect(GameObject& object) {
    return cny::widgets::EnsureRectTransform(object);
}

// A word-puzzle canvas at two screen pixels per layout unit (so world and layout coordinates
// differ), holding the word grid's rows, the flight layer above them, a strip standing in for the
// letter board, and a game manager whose pool gives out 120 × 120 letter tiles.
class WordGridTest : public ::testing::Test {
protected:
    WordGridTest() {
        // The console switch belongs to the whole process, not to this engine, so the destructor
        // has to turn it back on for the tests that follow.
        cny::Log::SetConsoleEnabled(false);
        // 1080 / 540 and 1920 / 960 are both 2, so the canvas scale is the same whether it follows
        // the width or the height.
        engine.input().SetScreenSize({1080.0f, 1920.0f});
        auto& canvas = canvasObject.AddComponent<cny::widgets::Canvas>();
        canvas.referenceResolution = {540.0f, 960.0f};

        RectTransform& container = Rect(containerObject);
        // Anchored and pivoted at the middle of its top edge, the container has x = 0 at its
        // centre and y running downwards from 0, which is what the expected coordinates below
        // count from. Its height starts at 0 and is left to the grid.
        container.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
        container.SetPivot({0.5f, 1.0f});
        container.SetSizeDelta({500.0f, 0.0f});
        container.SetAnchoredPosition({0.0f, -100.0f});

        RectTransform& flights = Rect(animationObject);
        // The flight layer covers the whole canvas, so a tile can be moved to it from the letter
        // board and flown to any row.
        flights.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        flights.SetSizeDelta({0.0f, 0.0f});

        RectTransform& board = Rect(boardObject);
        board.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
        board.SetSizeDelta({500.0f, 200.0f});
        board.SetAnchoredPosition({0.0f, 200.0f});

        GameObject& slotTemplate = engine.CreateFromPrefab("letter_slot", [](GameObject& slot) {
            Rect(slot).SetSizeDelta({kSlotSide, kSlotSide});
        });
        slotTemplate.SetActive(false);
        GameObject& tileTemplate = engine.CreateFromPrefab("letter_tile", [](GameObject& tile) {
            Rect(tile).SetSizeDelta({kLetterTileSide, kLetterTileSide});
            // The label has to exist before the LetterTile is added, because its parts hold a
            // pointer to it.
            auto& letter =
                tile.engine().CreateObject("letter", &tile).AddComponent<cny::widgets::Label>();
            tile.AddComponent<LetterTile>(LetterTile::Parts{.letterText = &letter});
        });
        tileTemplate.SetActive(false);
        gameManager.Attach({.screenUIManager = screens, .letterTilePrefab = &tileTemplate});

        grid.Attach({.gameManager = &gameManager,
                     .tilePrefab = &slotTemplate,
                     .tileContainer = &container,
                     .animationContainer = &flights,
                     .tileSize = 100.0f,
                     .spaceBetweenLetters = 10.0f,
                     .spaceBetweenWords = 40.0f,
                     .spaceBetweenRows = 20.0f});

        runner.Step(kFrame);  // the game manager starts and makes its tile pool
        grid.Initialize();
    }
    ~WordGridTest() override { cny::Log::SetConsoleEnabled(true); }

    static BoardState Board(std::vector<std::string> words) {
        BoardState state;
        state.wordBoardId = "test";
        // The flags are sized from words before the next line moves the vector away; in the other
        // order the size read could be 0.
        state.foundWords.assign(words.size(), false);
        state.words = std::move(words);
        return state;
    }

    // Sets the board up and lets the canvas lay it out.
    void SetUpBoard(const BoardState& state) {
        grid.Setup(state);
        runner.Step(kFrame);
    }

    // Letter tiles standing on the letter board strip, 150 layout units apart, as the letter
    // board hands them over with a found word.
    std::vector<LetterTile*> BoardTiles(int count) {
        std::vector<LetterTile*> tiles;
        for (int i = 0; i < count; ++i) {
            LetterTile& tile = gameManager.GetLetterTileInstance(false);
            GameObject& object = tile.gameObject();
            object.SetParent(&boardObject, false);
            // The tiles are centred for a count of 3, at -150, 0 and 150. Standing apart from the
            // slots, they have a real distance to fly.
            object.transform().localPosition = {-150.0f + 150.0f * static_cast<float>(i), 0, 0};
            object.SetActive(true);
            tiles.push_back(&tile);
        }
        runner.Step(kFrame);
        return tiles;
    }

    // A slot is recognised by being one of the pool's objects and not by its name, so an object of
    // another kind with a similar name is not taken for one.
    bool IsSlot(const GameObject& object) const {
        for (const GameObject* slot : grid.TilePool()->instantiatedObjects) {
            if (slot == &object) {
                return true;
            }
        }
        return false;
    }

    // One character per child of the row: S a shown slot, s a hidden one, _ a word gap,
    // L a letter container.
    std::string RowPattern(const GameObject& row) const {
        std::string pattern;
        for (const GameObject* child : row.Children()) {
            if (IsSlot(*child)) {
                pattern += child->activeSelf() ? 'S' : 's';
            } else if (child->name() == "word_space") {
                pattern += '_';
            } else if (child->name() == "letter_tile_container") {
                pattern += 'L';
            } else {
                // An unexpected child becomes a mark that no expected pattern contains, so the
                // comparison fails instead of passing over it.
                pattern += '?';
            }
        }
        return pattern;
    }

    std::vector<std::string> RowPatterns() const {
        std::vector<std::string> patterns;
        for (const GameObject* row : grid.RowObjects()) {
            patterns.push_back(RowPattern(*row));
        }
        return patterns;
    }

    // A point of the world (screen pixels) in the tile container's layout units.
    glm::vec2 InContainer(const glm::vec3& world) const {
        return glm::vec2(containerObject.transform().InverseTransformPoint(world));
    }

    // A slot that has no letter tile gives a null entry, so the positions in the result match the
    // letters of the word. Tiles that flew in are kept in another field and do not appear here. A
    // word that is not on the grid makes at() throw.
    std::vector<GameObject*> ShownLetterTiles(const std::string& word) {
        std::vector<GameObject*> tiles;
        for (const WordGrid::GridTile& slot : grid.AllGridTiles().at(word)) {
            tiles.push_back(slot.letterTileObject);
        }
        return tiles;
    }

    static std::string LabelOf(const GameObject* tile) {
        return tile->GetComponent<LetterTile>()->LetterText()->text();
    }

    // A flight moves and scales a tile along x and y. One running tween of the four is enough for
    // true, so false means that none of them is left.
    static bool HasFlightTweens(GameObject& tile) {
        for (const auto type : {Tween::TweenType::ScaleX, Tween::TweenType::ScaleY,
                                Tween::TweenType::PositionX, Tween::TweenType::PositionY}) {
            if (Tween::GetTween(&tile, type) != nullptr) {
                return true;
            }
        }
        return false;
    }

    // The order of the members matters: the runner needs the folder's path, the engine comes from
    // the runner, and the objects and components come from the engine. Destruction goes the other
    // way round, so the runner is gone before its data folder is.
    puzzle_testing::RecordingScreens screens;
    cny::testing::TempFolder data;
    cny::HeadlessRunner runner{cny::HeadlessOptions{.dataFolder = data.path()}};
    cny::Engine& engine = runner.engine();
    GameObject& canvasObject = engine.CreateObject("canvas");
    GameObject& containerObject = engine.CreateObject("tile_container", &canvasObject);
    GameObject& boardObject = engine.CreateObject("letter_board", &canvasObject);
    GameObject& animationObject = engine.CreateObject("animation_container", &canvasObject);
    GameObject& gridObject = engine.CreateObject("word_grid", &canvasObject);
    WordGrid& grid = gridObject.AddComponent<WordGrid>();
    GameManager& gameManager = engine.CreateObject("game_manager").AddComponent<GameManager>();
};

// ---- packing words into rows

struct PackingCase {
    float containerWidth;
    std::vector<std::string> rows;  // RowPattern of each row
};

// Names a case by its width in failure messages, where GoogleTest would otherwise print raw bytes.
void PrintTo(const PackingCase& c, std::ostream* out) {
    *out << c.containerWidth << " wide";
}

class WordGridPackingTest : public WordGridTest,
                            public ::testing::WithParamInterface<PackingCase> {};

// Words of 2, 2 and 3 letters measure 210, 250 with the gap before it, and 360 with the gap.
TEST_P(WordGridPackingTest, WholeWordsFillRowsUpToTheContainerWidth) {
    // The width has to be set before the board is, as packing depends on it. A word takes 100 per
    // letter and 10 between letters, so two letters make 210 and three make 320; each further word
    // in a row adds the 40 between words.
    Rect(containerObject).SetSizeDelta({GetParam().containerWidth, 0.0f});
    cny::LogCapture log;
    SetUpBoard(Board({"新年", "快樂", "恭喜發"}));
    EXPECT_EQ(RowPatterns(), GetParam().rows);
    EXPECT_TRUE(log.Texts(cny::LogLevel::Warning).empty());
    EXPECT_EQ(grid.CurrentWords(), (std::vector<std::string>{"新年", "快樂", "恭喜發"}));
}

// At 500 the first two words take 460 and the third would bring the row to 820, so it opens a new
// one. At 459 the second word is 1 short of fitting, and 820 is the smallest width that holds all
// three.
INSTANTIATE_TEST_SUITE_P(
    ContainerWidths, WordGridPackingTest,
    ::testing::Values(PackingCase{500.0f, {"SS_SS", "SSS"}},
                      PackingCase{460.0f, {"SS_SS", "SSS"}},  // 210 + 250 fills it exactly
                      PackingCase{459.0f, {"SS", "SS", "SSS"}}, PackingCase{820.0f, {"SS_SS_SSS"}},
                      PackingCase{210.0f, {"SS", "SS", "SSS"}}));  // the last word overflows

TEST_F(WordGridTest, RowsAreLaidOutCentredWithTheGapBetweenWordsAndStackedDownTheContainer) {
    SetUpBoard(Board({"新年", "快樂", "恭喜發"}));
    ASSERT_EQ(RowPatterns(), (std::vector<std::string>{"SS_SS", "SSS"}));

    // Left and right edges and vertical centre of a row element, in container units.
    struct Span {
        float left, right, middle;
    };
    // Corners 0 and 2 lie opposite each other, so together they give both edges and the middle.
    // They come in screen pixels and are turned into container units, since otherwise each number
    // would be twice as large.
    const auto span = [this](GameObject& element) {
        const auto corners = Rect(element).WorldCorners();
        const glm::vec2 low = InContainer(corners[0]);
        const glm::vec2 high = InContainer(corners[2]);
        return Span{low.x, high.x, (low.y + high.y) / 2.0f};
    };
    GameObject& first = *grid.RowObjects()[0];
    GameObject& second = *grid.RowObjects()[1];
    // On screen a gap adds the letter spacing on both sides: 460 measured, 480 wide.
    EXPECT_FLOAT_EQ(span(first.Child(0)).left, -240.0f);
    // The row has five children: four slots of 100, a gap of 40 and four spacings of 10 make 480,
    // centred on 0. The gap seen between the words is thus 10 + 40 + 10 = 60. The second row, 3 ×
    // 100 + 2 × 10 = 320, reaches from -160 to 160.
    EXPECT_FLOAT_EQ(span(first.Child(4)).right, 240.0f);
    EXPECT_FLOAT_EQ(span(first.Child(3)).left - span(first.Child(1)).right, 60.0f);
    EXPECT_FLOAT_EQ(span(first.Child(2)).right - span(first.Child(2)).left, 40.0f);
    EXPECT_FLOAT_EQ(span(second.Child(0)).left, -160.0f);
    EXPECT_FLOAT_EQ(span(second.Child(2)).right, 160.0f);

    // The first row runs from 0 to -100, with its middle at -50. The second starts at -120, which
    // puts its middle at -170, and the container ends at 100 + 20 + 100 = 220.
    EXPECT_FLOAT_EQ(span(first.Child(0)).middle, -50.0f);
    EXPECT_FLOAT_EQ(span(second.Child(0)).middle, -170.0f) << "100 high, 20 apart";
    EXPECT_FLOAT_EQ(Rect(first).Width(), 500.0f) << "rows span the container";
    EXPECT_FLOAT_EQ(Rect(containerObject).Height(), 220.0f) << "the container fits its rows";
}

TEST_F(WordGridTest, AFirstWordWiderThanTheContainerIsWarnedAboutAndStillPlacedFirst) {
    // A width of 150 holds one slot. The words need 320 and 430, so both overflow, yet only the
    // first is reported.
    Rect(containerObject).SetSizeDelta({150.0f, 0.0f});
    cny::LogCapture log;
    SetUpBoard(Board({"恭喜發", "新年快樂"}));
    EXPECT_EQ(log.Texts(cny::LogLevel::Warning),
              (std::vector<std::string>{"The word \"恭喜發\" is to large to fit in the "
                                        "tileContainer using a size of 100"}));
    EXPECT_EQ(RowPatterns(), (std::vector<std::string>{"SSS", "SSSS"}))
        << "a later word that is too wide opens its own row without a warning";
    for (GameObject* slot : grid.RowObjects()[1]->Children()) {
        EXPECT_FLOAT_EQ(Rect(*slot).Width(), 100.0f) << "overflowing, not squeezed";
    }
}

// ---- hints

TEST_F(WordGridTest, AHintShowsTheLetterInATileInPlaceOfItsSlot) {
    BoardState state = Board({"新年", "快樂", "恭喜發"});
    // The first letter is shown from the start, so the hint has to pass over it and take letter 1
    // of the same word.
    state.hintLettersShown = {{0, 0}};
    SetUpBoard(state);
    // The position is read before the hint, because afterwards the slot is hidden and a container
    // stands in its place.
    const glm::vec3 slotPosition =
        grid.AllGridTiles().at("新年")[1].gridTileObject->transform().Position();

    // The index is read and then moved on by the call, while word and letter are only results.
    // They start at 7, a value no hint on this board can give, so a call that left them unwritten
    // would be noticed.
    std::int32_t next = 0;
    std::int32_t word = 7;
    std::int32_t letter = 7;
    ASSERT_TRUE(grid.DisplayNextHint(next, word, letter));
    EXPECT_EQ(word, 0);
    EXPECT_EQ(letter, 1) << "the first letter not yet shown";
    EXPECT_EQ(next, 1);

    const WordGrid::GridTile& revealed = grid.AllGridTiles().at("新年")[1];
    ASSERT_NE(revealed.letterTileObject, nullptr);
    GameObject& tile = *revealed.letterTileObject;
    EXPECT_TRUE(revealed.displayed);
    EXPECT_EQ(LabelOf(&tile), "年");
    EXPECT_TRUE(tile.activeSelf());
    // The hidden slot stays in the row right behind its container. Were it still shown, the row
    // would grow by a tile and shift the other letters.
    EXPECT_EQ(RowPattern(*grid.RowObjects()[0]), "LsLs_SS")
        << "each container takes its slot's place";
    EXPECT_EQ(tile.Parent()->name(), "letter_tile_container");
    EXPECT_FLOAT_EQ(tile.transform().localScale.x, 100.0f / kLetterTileSide);
    EXPECT_FLOAT_EQ(tile.transform().localScale.y, 100.0f / kLetterTileSide);
    EXPECT_FLOAT_EQ(tile.transform().localScale.z, 1.0f);

    // The new container gets its place when the canvas next lays out, so the comparison with the
    // old slot position needs this frame.
    runner.Step(kFrame);
    const glm::vec3 tilePosition = tile.transform().Position();
    EXPECT_FLOAT_EQ(tilePosition.x, slotPosition.x);
    EXPECT_FLOAT_EQ(tilePosition.y, slotPosition.y);
    EXPECT_FALSE(HasFlightTweens(tile)) << "hint letters appear at once";
}

TEST_F(WordGridTest, HintsTakeTheWordsInTurnSkipOnesFullyShownAndStopWhenAllAreShown) {
    BoardState state = Board({"新年", "快樂", "恭喜發"});
    state.foundWords = {false, true, false};
    state.hintLettersShown = {{2, 0}};
    SetUpBoard(state);

    struct Hint {
        std::int32_t word, letter, next;
    };
    std::vector<Hint> hints;
    // From index 2, 恭喜發 gives letter 1, since its letter 0 is already shown, and 新年 gives letter
    // 0. 快樂 is found and is skipped, so 恭喜發 comes again with letter 2, then 新年 with letter 1.
    // After that the call returns false.
    std::int32_t next = 2;
    std::int32_t word = 0;
    std::int32_t letter = 0;
    while (grid.DisplayNextHint(next, word, letter)) {
        hints.push_back({word, letter, next});
        // Ends the loop if hints never run out, as would happen if a letter just shown were
        // offered again.
        ASSERT_LE(hints.size(), 10u);
    }
    const std::vector<std::pair<int, int>> expected = {{2, 1}, {0, 0}, {2, 2}, {0, 1}};
    ASSERT_EQ(hints.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(hints[i].word, expected[i].first) << "hint " << i;
        EXPECT_EQ(hints[i].letter, expected[i].second) << "hint " << i;
        EXPECT_EQ(hints[i].next, (expected[i].first + 1) % 3) << "hint " << i;
    }
    EXPECT_EQ(word, -1);
    EXPECT_EQ(letter, -1);
    EXPECT_EQ(next, 1) << "a hint with nothing left to show keeps the start index";
    EXPECT_EQ(LabelOf(grid.AllGridTiles().at("恭喜發")[2].letterTileObject), "發");
}

// With three words, -1 wraps to 2 and 4 wraps to 1. In C++ -1 % 3 is -1, so a plain remainder
// would still point in front of the first word.
TEST_F(WordGridTest, AStartIndexOutsideTheWordsStillPicksAWord) {
    SetUpBoard(Board({"新年", "快樂", "恭喜發"}));
    for (const auto& [start, expectedWord] :
         std::vector<std::pair<std::int32_t, std::int32_t>>{{-1, 2}, {4, 1}}) {
        std::int32_t next = start;
        std::int32_t word = 0;
        std::int32_t letter = 0;
        ASSERT_TRUE(grid.DisplayNextHint(next, word, letter)) << start;
        EXPECT_EQ(word, expectedWord) << start;
        EXPECT_EQ(next, (expectedWord + 1) % 3) << start;
    }
}

// ---- found words

TEST_F(WordGridTest, FoundTilesFlyOntoTheirSlotsAndOntoAHintLetterAndCallBackOnceFromTheFirst) {
    BoardState state = Board({"恭喜發", "新年"});
    state.hintLettersShown = {{0, 1}};
    SetUpBoard(state);
    // This is a copy, so the targets are those from before FoundWord changes the grid's entries.
    const std::vector<WordGrid::GridTile> slots = grid.AllGridTiles().at("恭喜發");
    GameObject& hintTile = *slots[1].letterTileObject;
    std::vector<LetterTile*> tiles = BoardTiles(3);
    const glm::vec3 start = tiles[0]->transform().Position();

    std::vector<GameObject*> landed;
    std::vector<std::size_t> bundleSizes;
    grid.FoundWord("恭喜發", tiles, [&](GameObject& tweened, const BundleObjects& bundle) {
        landed.push_back(&tweened);
        bundleSizes.push_back(bundle.size());
    });
    // The slots count as displayed as soon as the word is found, not when the tiles land, so a
    // hint asked for during the flight does not offer these letters.
    for (const WordGrid::GridTile& slot : grid.AllGridTiles().at("恭喜發")) {
        EXPECT_TRUE(slot.displayed);
    }
    for (LetterTile* tile : tiles) {
        EXPECT_EQ(tile->gameObject().Parent(), &animationObject);
    }
    const glm::vec3 sameWorld = tiles[0]->transform().Position();
    EXPECT_FLOAT_EQ(sameWorld.x, start.x) << "moved to the flight layer where it stood";
    EXPECT_FLOAT_EQ(sameWorld.y, start.y);

    runner.Step(kFrame);  // the tweens open their 300 ms windows
    // The flight lasts 300 ms: after 150 ms nothing has landed, and after another 160 ms, 310 in
    // all, it is over.
    runner.Step(0.15);
    EXPECT_TRUE(landed.empty()) << "still flying";
    runner.Step(0.16);
    ASSERT_EQ(landed.size(), 1u);
    EXPECT_EQ(landed[0], &tiles[0]->gameObject());
    EXPECT_EQ(bundleSizes[0], 0u);

    // The middle letter's slot is hidden behind the hint, so the place to reach there is the hint
    // tile's own.
    const GameObject* targets[] = {slots[0].gridTileObject, &hintTile, slots[2].gridTileObject};
    for (std::size_t i = 0; i < 3; ++i) {
        const cny::Transform& placed = tiles[i]->transform();
        EXPECT_FLOAT_EQ(placed.Position().x, targets[i]->transform().Position().x) << i;
        EXPECT_FLOAT_EQ(placed.Position().y, targets[i]->transform().Position().y) << i;
        // As large as a slot, also on the hint letter, which is shown at the slot's size.
        EXPECT_FLOAT_EQ(placed.localScale.x, 100.0f / kLetterTileSide) << i;
        EXPECT_FLOAT_EQ(placed.localScale.y, 100.0f / kLetterTileSide) << i;
    }
    runner.RunFrames(30);
    EXPECT_EQ(landed.size(), 1u) << "the callback runs once";
    EXPECT_FLOAT_EQ(tiles[2]->transform().Position().x,
                    slots[2].gridTileObject->transform().Position().x)
        << "landed tiles stay";
}

TEST_F(WordGridTest, AWordFoundRightAfterAHintLandsOnTheHintWhereItWillBeLaidOut) {
    SetUpBoard(Board({"新年"}));
    // Read while the slot is still laid out, this is the place the hint's container will take
    // over.
    const glm::vec3 firstSlot =
        grid.AllGridTiles().at("新年")[0].gridTileObject->transform().Position();
    std::vector<LetterTile*> tiles = BoardTiles(2);
    std::int32_t next = 0;
    std::int32_t word = 0;
    std::int32_t letter = 0;
    ASSERT_TRUE(grid.DisplayNextHint(next, word, letter));
    grid.FoundWord("新年", tiles, nullptr);  // in the same frame, before the canvas lays out
    runner.Step(kFrame);
    // 0.31 s is just past the 300 ms of the flight. A target read from the container before its
    // first layout would leave the tile somewhere else.
    runner.Step(0.31);
    EXPECT_FLOAT_EQ(tiles[0]->transform().Position().x, firstSlot.x);
    EXPECT_FLOAT_EQ(tiles[0]->transform().Position().y, firstSlot.y);
}

// An unknown word is logged as an error and its tiles are switched off where they are. They keep
// their parent, get no tweens, and leave the slots of the other words unmarked.
TEST_F(WordGridTest, AWordNotOnTheGridHidesItsTilesAndChangesNothingElse) {
    SetUpBoard(Board({"新年", "快樂"}));
    std::vector<LetterTile*> tiles = BoardTiles(2);
    cny::LogCapture log;
    bool called = false;
    grid.FoundWord("恭喜", tiles, [&](GameObject&, const BundleObjects&) { called = true; });
    EXPECT_EQ(log.Texts(cny::LogLevel::Error),
              (std::vector<std::string>{
                  "There is no word \"恭喜\" on the WordGrid. Hiding the GameTiles."}));
    for (LetterTile* tile : tiles) {
        EXPECT_FALSE(tile->gameObject().activeSelf());
        EXPECT_EQ(tile->gameObject().Parent(), &boardObject);
        EXPECT_FALSE(HasFlightTweens(tile->gameObject()));
    }
    for (const auto& [word, slots] : grid.AllGridTiles()) {
        for (const WordGrid::GridTile& slot : slots) {
            EXPECT_FALSE(slot.displayed) << word;
        }
    }
    // These frames are enough for a flight to end, so a callback that was merely late would still
    // be seen.
    runner.RunFrames(30);
    EXPECT_FALSE(called);
}

// ---- reopening and taking the board down

TEST_F(WordGridTest, ReopeningShowsFoundWordsAndHintLettersAtOnce) {
    BoardState state = Board({"新年", "快樂", "恭喜發"});
    state.foundWords = {true, false, false};
    // Such pairs are passed over without disturbing the valid one: there is no word 9, and word 1
    // has no letter 5.
    state.hintLettersShown = {{2, 1}, {9, 0}, {1, 5}};  // the last two point past the words
    SetUpBoard(state);

    std::vector<std::string> labels;
    for (GameObject* tile : ShownLetterTiles("新年")) {
        ASSERT_NE(tile, nullptr);
        EXPECT_TRUE(tile->activeSelf());
        EXPECT_FALSE(HasFlightTweens(*tile));
        labels.push_back(LabelOf(tile));
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"新", "年"}));
    const std::vector<GameObject*> hinted = ShownLetterTiles("恭喜發");
    EXPECT_EQ(hinted[0], nullptr);
    ASSERT_NE(hinted[1], nullptr);
    EXPECT_EQ(LabelOf(hinted[1]), "喜");
    EXPECT_EQ(hinted[2], nullptr);
    // Found and hinted letters are built alike, as a container in front of a hidden slot; only the
    // middle letter of the last word has one.
    EXPECT_EQ(RowPatterns(), (std::vector<std::string>{"LsLs_SS", "SLsS"}));
}

// A word spelled again after it was found: its shown letters swell twice and come back to their
// size, whether they flew in this time or were shown when the board reopened; other words stay.
TEST_F(WordGridTest, FlashingAFoundWordSwellsItsLettersForAMoment) {
    BoardState state = Board({"新年", "快樂"});
    state.foundWords = {true, false};
    SetUpBoard(state);
    std::vector<LetterTile*> tiles = BoardTiles(2);
    grid.FoundWord("快樂", tiles, nullptr);
    runner.RunFrames(30);  // landed
    for (const char* word : {"新年", "快樂"}) {
        SCOPED_TRACE(word);
        std::vector<GameObject*> letters;
        // 快樂 flew in, so its letters are the flown tiles; 新年 was shown by the reopened board and
        // has letter tiles of the grid's own. A flash has to reach both kinds.
        for (const WordGrid::GridTile& slot : grid.AllGridTiles().at(word)) {
            letters.push_back(slot.flownTileObject != nullptr ? slot.flownTileObject
                                                              : slot.letterTileObject);
            ASSERT_NE(letters.back(), nullptr);
        }
        const GameObject* other = grid.AllGridTiles()
                                      .at(word == std::string("新年") ? "快樂" : "新年")
                                      .front()
                                      .gridTileObject;
        const float size = letters[0]->transform().localScale.x;
        const glm::vec3 otherScale = other->transform().localScale;
        grid.FlashWord(word);
        float largest = size;
        int swells = 0;
        bool growing = false;
        float last = size;
        // The loop runs 50 ms past the flash, so that the last frames show the letters back at
        // rest and not still shrinking.
        for (double shown = 0; shown < WordGrid::kFlashMilliseconds + 50; shown += 1000.0 / 60.0) {
            runner.Step();
            const float now = letters[0]->transform().localScale.x;
            largest = std::max(largest, now);
            // A swell is counted where growth begins, not at each frame that grows: up, down, up,
            // down therefore counts as 2.
            if (now > last && !growing) {
                ++swells;
            }
            growing = now > last;
            last = now;
            EXPECT_EQ(other->transform().localScale, otherScale);
        }
        EXPECT_GT(largest, 1.15f * size);
        EXPECT_EQ(swells, 2);
        for (const GameObject* letter : letters) {
            EXPECT_FLOAT_EQ(letter->transform().localScale.x, size) << "back to its size";
        }
    }
}

TEST_F(WordGridTest, HintedLettersLookApartFromTheLettersOfFoundWords) {
    BoardState state = Board({"新年", "快樂"});
    state.foundWords = {true, false};
    state.hintLettersShown = {{1, 0}};
    SetUpBoard(state);
    // Word 1 already shows 快, so the hint takes letter 1. Both ways of showing a hint are then on
    // the board, the one restored by Setup and the one just asked for.
    std::int32_t next = 1;
    std::int32_t word = -1;
    std::int32_t letter = -1;
    ASSERT_TRUE(grid.DisplayNextHint(next, word, letter));  // 樂, the last hidden letter

    const LetterTile& found = *ShownLetterTiles("新年")[0]->GetComponent<LetterTile>();
    EXPECT_FALSE(found.Hinted());
    // The fixture sets nothing but the label in the tile's parts, so the colours in use are the
    // defaults of a fresh Parts.
    EXPECT_EQ(found.LetterText()->GetColor(), LetterTile::Parts{}.letterNormalColor);
    for (GameObject* tile : ShownLetterTiles("快樂")) {
        const LetterTile& hinted = *tile->GetComponent<LetterTile>();
        EXPECT_TRUE(hinted.Hinted()) << "every letter of 快樂 hinted, still unlike a found word";
        EXPECT_EQ(hinted.LetterText()->GetColor(), LetterTile::Parts{}.letterHintedColor);
    }

    // The pool hands the hinted tiles back to the next board with the found look.
    grid.Reset();
    state = Board({"快樂"});
    state.foundWords = {true};
    SetUpBoard(state);
    for (GameObject* tile : ShownLetterTiles("快樂")) {
        EXPECT_FALSE(tile->GetComponent<LetterTile>()->Hinted());
    }
}

TEST_F(WordGridTest, ResetHidesSlotsAndShownLettersBackIntoTheirPoolsAndRemovesTheRows) {
    BoardState state = Board({"新年", "快樂", "恭喜發"});
    state.foundWords = {true, false, false};
    state.hintLettersShown = {{2, 1}};
    SetUpBoard(state);
    // The tiles are collected before the reset, because the grid's entries are gone after it.
    std::vector<GameObject*> shown = ShownLetterTiles("新年");
    shown.push_back(ShownLetterTiles("恭喜發")[1]);

    grid.Reset();
    runner.Step(kFrame);
    EXPECT_TRUE(grid.RowObjects().empty());
    EXPECT_TRUE(grid.AllGridTiles().empty());
    EXPECT_TRUE(grid.CurrentWords().empty());
    EXPECT_EQ(containerObject.ChildCount(), 0u) << "rows, gaps and letter containers are gone";
    // The pool stands at 25 while this board uses 2 + 2 + 3 = 7 slots. The next board needs 4, so
    // the pool must not grow for it.
    ASSERT_EQ(grid.TilePool()->instantiatedObjects.size(), 25u);
    for (GameObject* slot : grid.TilePool()->instantiatedObjects) {
        EXPECT_FALSE(slot->activeSelf());
        EXPECT_EQ(slot->Parent(), &gridObject);
    }
    for (GameObject* tile : shown) {
        EXPECT_FALSE(tile->activeSelf()) << "free again in the game manager's pool";
        // The letter tiles are moved out to the grid object as well. One left in its container
        // would go when the rows are removed, and the manager's pool would keep a pointer to it.
        EXPECT_EQ(tile->Parent(), &gridObject);
    }

    SetUpBoard(Board({"萬事如意"}));
    EXPECT_EQ(RowPatterns(), (std::vector<std::string>{"SSSS"}));
    EXPECT_EQ(grid.TilePool()->instantiatedObjects.size(), 25u) << "slots are reused";
}

// Slots are looked up by word, so two equal words share one key. The check goes through the whole
// pool instead of the map, to catch a slot the map no longer lists: left in its row, it would be
// removed with it.
TEST_F(WordGridTest, ARepeatedWordLeavesNoSlotInARowThatIsTakenDown) {
    SetUpBoard(Board({"新年", "新年"}));
    grid.Reset();
    runner.Step(kFrame);
    for (GameObject* slot : grid.TilePool()->instantiatedObjects) {
        EXPECT_EQ(slot->Parent(), &gridObject);
    }
}

TEST_F(WordGridTest, ABoardTakenDownMidFlightStopsTheFlightAndItsCallback) {
    SetUpBoard(Board({"新年"}));
    std::vector<LetterTile*> tiles = BoardTiles(2);
    int calls = 0;
    grid.FoundWord("新年", tiles, [&](GameObject&, const BundleObjects&) { ++calls; });
    // This opens the tweens, and the next step takes them 0.1 s into a flight of 0.3 s, so they
    // are still running when the board changes.
    runner.Step(kFrame);
    runner.Step(0.1);

    // The letter board takes its tiles back first and may hand one out again for the next board.
    GameObject& reused = tiles[0]->gameObject();
    reused.SetParent(&boardObject, false);
    reused.transform().localPosition = glm::vec3(0.0f);
    // Setup is called without Reset before it, so it has to take down the old board itself,
    // including tweens on tiles that now have another parent.
    grid.Setup(Board({"快樂"}));
    const glm::vec3 placed = reused.transform().Position();
    // The frames outlast the rest of the flight. A tween still alive would by now have moved the
    // reused tile off its new place or run the old callback.
    runner.RunFrames(30);
    EXPECT_EQ(calls, 0) << "the old board does not complete";
    EXPECT_FALSE(HasFlightTweens(reused));
    EXPECT_FLOAT_EQ(reused.transform().Position().x, placed.x);
    EXPECT_FLOAT_EQ(reused.transform().Position().y, placed.y);
}

// The grid is never attached, so it has no prefab, container or game manager. The four calls log
// four errors in all and return, with the hint's word set to -1 just as when no letter is left to
// show.
TEST_F(WordGridTest, MissingSettingsAreLoggedAndLeaveAnEmptyGrid) {
    GameObject& object = engine.CreateObject("unset_word_grid");
    WordGrid& unset = object.AddComponent<WordGrid>();
    cny::LogCapture log;
    unset.Initialize();
    unset.Setup(Board({"新年"}));
    std::int32_t next = 0;
    std::int32_t word = 0;
    std::int32_t letter = 0;
    EXPECT_FALSE(unset.DisplayNextHint(next, word, letter));
    EXPECT_EQ(word, -1);
    unset.FoundWord("新年", {}, nullptr);
    EXPECT_EQ(log.Texts(cny::LogLevel::Error).size(), 4u);
    EXPECT_TRUE(unset.RowObjects().empty());
}

}  // namespace
