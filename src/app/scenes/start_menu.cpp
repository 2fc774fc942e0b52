/*
 * Builds the first screen's object tree in code: camera, canvas, decorations, the buttons that
 * load other scenes, the score panel, the back key's handler and the advert banner. BuildStartMenu
 * runs the helpers in turn, and each hangs its elements under the canvas. The menu's rows are
 * placed by fixed distances from the top edge, so changing one height means checking the rows
 * below it. Labels whose text changes are made with empty or placeholder text and handed to the
 * component that looks after them. Later siblings draw over earlier ones, so the order of the
 * calls is also the drawing order.
 */
#include "app/scenes/start_menu.h"

#include <memory>
#include <string>

#include "app/scenes/building_blocks.h"
#include "app/scenes/daily.h"
#include "app/scenes/quiz_scenes.h"
#include "app/scenes/settings.h"
#include "app/scenes/word_puzzle.h"
#include "common/texts.h"
#include "platform/animation.h"
#include "platform/leave_service.h"
#include "platform/widgets/button.h"
#include "platform/widgets/camera.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/event_system.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "platform/widgets/rect_transform.h"
#include "shell/advertising.h"
#include "shell/daily_button.h"
#include "shell/handling_back.h"
#include "shell/lock_caption.h"
#include "shell/start_menu.h"

namespace cny::app {
namespace {

constexpr Color kLantern = Color::FromHex(0xE53935);

// One quiz card. The texts are held as keys and looked up when the card is built. The scene
// pointer is captured by the click listener and used long after the build, so it has to point to
// static text, as the constants in the table do.
struct QuizEntry {
    const char* objectName;
    TextKey title;
    TextKey subtitle;
    const char* scene;
    // The starting state of the card; the LockCaption component receives the button and the tag
    // and looks after them from then on.
    bool authoredLocked;
};

// In order from left to right. AddQuizzes lays out for exactly three: centres at -310, 0 and 310.
// A fourth would land at 620, outside the row, which reaches 450 to either side.
constexpr QuizEntry kQuizzes[] = {
    {"Button1", TextKey::Quiz1Title, TextKey::Quiz1Subtitle, kQuizGame1Scene, false},
    {"Button2", TextKey::Quiz2Title, TextKey::Quiz2Subtitle, kQuizGame2Scene, true},
    {"Button3", TextKey::Quiz3Title, TextKey::Quiz3Subtitle, kQuizVerticalScene, true},
};

// One swing to the other side and back takes 3.2 seconds, whatever the angle. The last key equals
// the first, so the loop closes without a jump.
std::shared_ptr<AnimationClip> SwayClip(float degrees) {
    auto clip = std::make_shared<AnimationClip>("Sway", WrapMode::Loop);
    clip->SetRotationKeys(
        {{0.0f, {0, 0, -degrees}}, {1.6f, {0, 0, degrees}}, {3.2f, {0, 0, -degrees}}});
    return clip;
}

// A red lantern hanging on a gold string from the top edge, swaying gently about its hook.
void AddLantern(Engine& engine, GameObject& canvas, std::string name, float centreX,
                float stringLength, float sway) {
    constexpr glm::vec2 kBody{120, 140};
    GameObject& lantern = Element(engine, std::move(name), canvas);
    auto& rect = *lantern.GetComponent<widgets::RectTransform>();
    // Anchor and pivot both sit at the top centre, so the rotation turns the whole lantern about
    // the point where the string meets the canvas edge, and the children swing along with it.
    rect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    rect.SetPivot({0.5f, 1.0f});
    // Room for string, body and tassel. With a string of 60 the height is 60 + 140 + 90 = 290, and
    // the tassel ends at 60 + 140 + 20 + 56 = 276.
    rect.SetSizeDelta({kBody.x, stringLength + kBody.y + 90});
    rect.SetAnchoredPosition({centreX, 0});

    GameObject& string = Element(engine, "String", lantern);
    // Ten units longer than the string's nominal length, so its end is hidden behind the cap,
    // which starts at stringLength and is drawn later.
    PinFromTop(string, 0, {5, stringLength + 10});
    AddImage(string, kGold, 0);
    GameObject& body = Element(engine, "Body", lantern);
    PinFromTop(body, stringLength + 12, kBody);
    AddImage(body, kLantern, 52);
    TextChild(engine, body, "福", 70, kGold).bold = true;
    // Cap and base are created after the body to cover its edges: the body starts at stringLength
    // + 12 while the cap reaches + 22, and the body ends at + 152 while the base starts at + 142.
    GameObject& cap = Element(engine, "Cap", lantern);
    PinFromTop(cap, stringLength, {64, 22});
    AddImage(cap, kGold, 6);
    GameObject& base = Element(engine, "Base", lantern);
    PinFromTop(base, stringLength + kBody.y + 2, {64, 20});
    AddImage(base, kGold, 6);
    GameObject& tassel = Element(engine, "Tassel", lantern);
    PinFromTop(tassel, stringLength + kBody.y + 20, {14, 56});
    AddImage(tassel, kGold, 7);

    auto& animation = lantern.AddComponent<Animation>();
    animation.SetClip(SwayClip(sway));
    // Lanterns that hang still while nobody plays let the idle menu cost next to nothing.
    animation.restWhenIdle = true;
}

// The three rows follow closely: the title from 180 to 360, the subtitle to 450 and the emblem
// from 458 to 608, just above the daily button at 625.
void AddTitle(Engine& engine, GameObject& canvas) {
    Caption(engine, canvas, "Title", Text(engine, TextKey::MenuTitle), 180, {720, 180}, 132, kGold)
        .bold = true;
    Caption(engine, canvas, "Subtitle", Text(engine, TextKey::MenuSubtitle), 360, {700, 90}, 70,
            kCream);
    GameObject& emblem = Element(engine, "Emblem", canvas);
    PinFromTop(emblem, 458, {150, 150});
    auto& picture = emblem.AddComponent<widgets::Image>();
    picture.picture = "Images/category_mandarin";
    picture.preserveAspect = true;
}

// The listener keeps a reference to the engine and the bare name pointer, so both must outlive the
// button. The button is returned for callers that lock it or make it the first selection.
widgets::Button& SceneButton(Engine& engine, GameObject& object, const char* scene) {
    auto& button = object.AddComponent<widgets::Button>();
    button.onClick.AddListener([&engine, scene] { engine.LoadScene(scene); });
    return button;
}

// The day's board: its name, today's date, the time to the next board once it is solved, and
// across the foot the player's daily stats.
void AddDailyButton(Engine& engine, GameObject& canvas) {
    GameObject& object = Element(engine, "DailyButton", canvas);
    PinFromTop(object, 625, {860, 200});
    AddImage(object, kGold, 50);
    GameObject& face = Element(engine, "Face", object);
    // The inset leaves an 8-unit gold rim, and the smaller corner radius, 44 against 50, keeps the
    // rim even round the corners.
    Stretch(face, 8);
    AddImage(face, kDeep, 44);
    widgets::Label& title =
        Caption(engine, face, "Text", Text(engine, TextKey::DailyTitle), 10, {380, 120}, 72, kGold);
    title.bold = true;
    FitOnOneLine(title, 40);
    widgets::Label& date = Caption(engine, face, "DailyDate", "", 14, {430, 56}, 40, kCream);
    widgets::Label& detail = Caption(engine, face, "DailyDetail", "", 72, {430, 50}, 32, kCream);
    // The name on the left half, the date and what follows it on the right.
    const std::pair<widgets::Label*, float> shifts[] = {
        {&title, -210}, {&date, 200}, {&detail, 200}};
    // The captions are created centred and then moved sideways. The face is 844 wide, 422 to each
    // side: the title, 380 wide at -210, covers -400 to -20, and the date, 430 wide at 200, covers
    // -15 to 415.
    for (const auto& [label, shift] : shifts) {
        auto& rect = *label->gameObject().GetComponent<widgets::RectTransform>();
        rect.SetAnchoredPosition(rect.AnchoredPosition() + glm::vec2{shift, 0});
    }
    FitOnOneLine(date, 24);
    FitOnOneLine(detail, 22);
    // Left out of the shifts above, as it spans both halves. It ends at 132 + 48 = 180 of the
    // face's 184 units.
    widgets::Label& stats = Caption(engine, face, "DailyStats", "", 132, {800, 48}, 32, kCream);
    FitOnOneLine(stats, 20);
    object.AddComponent<DailyButton>(DailyButton::Parts{date, detail, stats});
    SceneButton(engine, object, kDailyScene);
}

widgets::Button& AddWordPuzzleButton(Engine& engine, GameObject& canvas) {
    GameObject& object = Element(engine, "WordPuzzleButton", canvas);
    PinFromTop(object, 840, {860, 220});
    AddImage(object, kGold, 60);
    GameObject& face = Element(engine, "Face", object);
    Stretch(face, 10);
    AddImage(face, kCream, 52);
    Caption(engine, face, "Text", Text(engine, TextKey::WordPuzzleTitle), 24, {800, 120}, 104, kInk)
        .bold = true;
    FitOnOneLine(Caption(engine, face, "Subtitle", Text(engine, TextKey::WordPuzzleSubtitle), 138,
                         {800, 50}, 40, kInk.WithAlpha(0.75f)),
                 26);
    return SceneButton(engine, object, kWordPuzzleScene);
}

void AddQuizButton(Engine& engine, GameObject& row, const QuizEntry& quiz, float centreX) {
    GameObject& object = Element(engine, quiz.objectName, row);
    PinFromTop(object, 0, {270, 290}, centreX);
    AddImage(object, kCream, 40);
    Caption(engine, object, "Text", Text(engine, quiz.title), 54, {250, 90}, 64, kInk).bold = true;
    FitOnOneLine(Caption(engine, object, "Subtitle", Text(engine, quiz.subtitle), 144, {250, 50},
                         38, kInk.WithAlpha(0.75f)),
                 24);
    // A locked card gets its load listener too; what sets it apart is the interactable flag and
    // the tag below.
    widgets::Button& button = SceneButton(engine, object, quiz.scene);
    if (!quiz.authoredLocked) {
        return;
    }
    button.SetInteractable(false);
    GameObject& lockTag = Element(engine, "LockCaption", object);
    PinFromTop(lockTag, 214, {230, 56});
    AddImage(lockTag, kDeep, 28);
    FitOnOneLine(TextChild(engine, lockTag, Text(engine, TextKey::UnlockCaption), 32, kGold), 22);
    object.AddComponent<LockCaption>(LockCaption::Parts{.button = button, .caption = lockTag});
}

void AddQuizzes(Engine& engine, GameObject& canvas) {
    Caption(engine, canvas, "QuizHeading", Text(engine, TextKey::QuizHeading), 1078, {800, 80}, 56,
            kGold);
    GameObject& row = Element(engine, "QuizButtons", canvas);
    PinFromTop(row, 1170, {900, 290});
    constexpr float kCardStep = 310;
    // The first centre is one step left of the middle, so the second card stands in the middle.
    // Cards are 270 wide, which leaves 40 between neighbours.
    float centreX = -kCardStep;
    for (const QuizEntry& quiz : kQuizzes) {
        AddQuizButton(engine, row, quiz, centreX);
        centreX += kCardStep;
    }
}

// A round gear beside the high score, in reach of a thumb.
void AddSettingsButton(Engine& engine, GameObject& canvas) {
    GameObject& object = Element(engine, "SettingsButton", canvas);
    // Centred at 418, the gear covers 348 to 488 and clears the high-score panel, whose right edge
    // is at 310.
    PinFromTop(object, 1512, {140, 140}, 418);
    RoundIconFace(engine, object, "Images/icon_settings");
    Caption(engine, object, "Text", Text(engine, TextKey::Settings), 146, {200, 44}, 36, kCream);
    SceneButton(engine, object, kSettingsScene);
}

void AddHighScore(Engine& engine, GameObject& canvas) {
    GameObject& panel = Element(engine, "HighScorePanel", canvas);
    PinFromTop(panel, 1500, {620, 200});
    AddImage(panel, kGold, 40);
    GameObject& inside = Element(engine, "Inside", panel);
    Stretch(inside, 6);
    AddImage(inside, kDeep, 35);
    Caption(engine, inside, "HighScoreCaption", Text(engine, TextKey::BestScoreCaption), 12,
            {560, 60}, 46, kCream);
    // The zero is a placeholder; the HighScore component added to this same object is in charge of
    // the number.
    widgets::Label& score = Caption(engine, inside, "HighScore", "0", 74, {560, 104}, 92, kGold);
    score.bold = true;
    score.gameObject().AddComponent<HighScore>();
}

widgets::Button& LeavePromptButton(Engine& engine, GameObject& panel, std::string name,
                                   TextKey text, float x, Color fill, Color ink) {
    GameObject& object = Element(engine, std::move(name), panel);
    // Pinned to the panel's bottom centre. At x of -200 and 200 the two 360-wide buttons leave a
    // gap of 40 between them.
    Pin(object, {0.5f, 0}, {0.5f, 0}, {x, 60}, {360, kFingertip});
    AddImage(object, fill, kFingertip / 2);
    TextChild(engine, object, Text(engine, text), 56, ink).bold = true;
    return object.AddComponent<widgets::Button>();
}

// Where leaving is the host's (a browser page), the back key asks first: a dimmed menu, the
// question, and Leave beside Stay; the back key again means Stay. Elsewhere it quits at once.
// The back key's action.
HandlingBack::Parts AddLeavePrompt(Engine& engine, GameObject& canvas) {
    auto* host = engine.services().Get<LeaveService>();
    // Without the service no prompt is built, and the empty Parts tells the handler that there is
    // no action of this scene's own.
    if (host == nullptr) {
        return {};
    }
    GameObject& prompt = Element(engine, "LeavePrompt", canvas);
    Stretch(prompt);
    AddImage(prompt, Color::Black().WithAlpha(0.6f));
    GameObject& panel = Element(engine, "Panel", prompt);
    Pin(panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {920, 480});
    AddImage(panel, kPanel, 40);
    Caption(engine, panel, "LeavePromptText", Text(engine, TextKey::LeaveQuestion), 70, {840, 120},
            64, kCream)
        .bold = true;
    widgets::Button& leave = LeavePromptButton(engine, panel, "LeaveConfirmButton",
                                               TextKey::LeaveConfirm, 200, kDeep, kCream);
    widgets::Button& stay = LeavePromptButton(engine, panel, "LeaveCancelButton",
                                              TextKey::LeaveCancel, -200, kGold, kDeep);
    // The active flag is the prompt's whole state: both buttons and the back key read or change
    // nothing else to open and close it.
    prompt.SetActive(false);
    // Closes the prompt before asking the host, so the menu isn't left dimmed if the page stays
    // open.
    leave.onClick.AddListener([&prompt, host] {
        prompt.SetActive(false);
        host->Leave();
    });
    stay.onClick.AddListener([&prompt] { prompt.SetActive(false); });
    // Reads the flag at the moment of the press, so it still toggles correctly after Stay was
    // clicked in between.
    return {[&prompt] { prompt.SetActive(!prompt.activeSelf()); }};
}

}  // namespace

void BuildStartMenu(Engine& engine) {
    GameObject& cameraObject = engine.CreateObject("Main Camera");
    cameraObject.SetTag(widgets::Camera::kMainCameraTag);
    cameraObject.AddComponent<widgets::Camera>().backgroundColor = kBackground;

    GameObject& canvasObject = engine.CreateObject("Canvas");
    canvasObject.AddComponent<widgets::Canvas>();
    AddFrame(engine, canvasObject);
    AddLantern(engine, canvasObject, "LanternLeft", -430, 60, 5);
    AddLantern(engine, canvasObject, "LanternRight", 430, 110, 4);
    AddTitle(engine, canvasObject);
    AddDailyButton(engine, canvasObject);
    widgets::Button& wordPuzzle = AddWordPuzzleButton(engine, canvasObject);
    AddQuizzes(engine, canvasObject);
    AddHighScore(engine, canvasObject);
    AddSettingsButton(engine, canvasObject);

    GameObject& menu = engine.CreateObject("StartMenu");
    menu.AddComponent<LevelScript>();
    // The prompt is built after the rest of the canvas's content, which puts it in front of the
    // buttons it has to cover.
    menu.AddComponent<HandlingBack>(AddLeavePrompt(engine, canvasObject));
    engine.CreateObject("Advertising")
        .AddComponent<AdmobController>(AdmobController::Parts{.bannerAdUnitId = kBannerAdUnitId});
    AddFocusRing(engine);
    // Gives keyboard and gamepad players a starting point on a button that is built interactable,
    // unlike two of the quiz cards.
    engine.CreateObject("EventSystem").AddComponent<widgets::EventSystem>().firstSelected =
        &wordPuzzle;
}

}  // namespace cny::app
