#include "app/scenes/quiz_scene_parts.h"

#include <fmt/format.h>

#include <array>
#include <memory>

#include "app/scenes/building_blocks.h"
#include "app/scenes/start_menu.h"
#include "common/preference_keys.h"
#include "common/texts.h"
#include "platform/animation.h"
#include "platform/audio.h"
#include "platform/engine.h"
#include "platform/prefs.h"
#include "platform/widgets/button.h"
#include "platform/widgets/camera.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/event_system.h"
#include "platform/widgets/grid_layout_group.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "platform/widgets/layout_element.h"
#include "platform/widgets/layout_group.h"
#include "platform/widgets/rect_mask.h"
#include "platform/widgets/rect_transform.h"
#include "platform/widgets/slider.h"
#include "platform/widgets/subscriptions.h"
#include "quiz/game_controller.h"
#include "quiz/quiz_part_names.h"
#include "quiz_components/animate_ui.h"
#include "quiz_components/global_music.h"
#include "quiz_components/load_level.h"
#include "quiz_components/pause.h"
#include "quiz_components/pause_on_start_button.h"
#include "quiz_components/pause_when_away.h"
#include "quiz_components/play_sound.h"
#include "quiz_components/question_text_placement.h"
#include "quiz_components/select_button.h"
#include "quiz_components/toggle_sound.h"
#include "quiz_components/whole_text_on_hold.h"
#include "shell/advertising.h"
#include "shell/handling_back.h"

namespace cny::app::quiz {

using Brisvale::BVLGameController;
using ControllerParts = Brisvale::BVLGameController::Parts;
using namespace Brisvale::part_names;

namespace {

constexpr Color kCorrectFace = Color::FromHex(0xAED581);
constexpr Color kWrongFace = Color::FromHex(0xBCAAA4);
constexpr Color kVeil = Color{0.16f, 0.02f, 0.02f, 0.88f};
// Indexed by slot modulo four in PlayerEntry, so a fifth player would get the first colour again
// instead of reading past the end.
const std::array<Color, 4> kPlayerColors = {Color::FromHex(0xFFD54F), Color::FromHex(0x80DEEA),
                                            Color::FromHex(0xC5E1A5), Color::FromHex(0xF8BBD0)};

constexpr const char* kTurnMark = "TurnMark";

// Configuration: the ad unit this scene's interstitials are served from.
constexpr const char* kInterstitialAdUnitId = "cnyplay-quiz-interstitial";

// Layout of the 1080 x 1920 canvas, in canvas units from the top. The bottom 180 units are left
// free for the banner advert.
constexpr float kTopBarTop = 20;
constexpr float kTopBarHeight = 150;
constexpr float kCanvasWidth = 1080;
constexpr float kStripTop = 185;
constexpr float kStripHeight = 140;
constexpr float kEntryWidth = 200;  // the players strip moves 200 units per turn
constexpr float kPanelTop = 350;
constexpr glm::vec2 kPanelSize{1000, 580};
constexpr float kAnswersTop = 945;
constexpr glm::vec2 kAnswerSize{960, kFingertip};
constexpr float kAnswerStep = 148;
constexpr float kFollowupTop = 1540;
constexpr float kFollowupHeight = 190;
constexpr float kProgressTabSide = 56;
constexpr float kLivesBarWidth = 150;
// The smallest sizes text shrinks to before it is cut with "…": a question or an answer still
// read at arm's length, a number in its badge whole (ten digits fit even the timer's ring).
constexpr float kSmallestContentSize = 26;
constexpr float kSmallestNumberSize = 14;

// Authored settings shared by the quiz scenes.
constexpr float kLives = 3;
// Given to the menu and restart loaders. The loader that StartGameOnPress adds keeps its own
// default instead.
constexpr float kLoadDelay = 0.3f;

// --- small pieces

// A decoration that leaves the pointer to the control below it.
widgets::Image& Decoration(GameObject& object, Color color, float cornerRadius = 0) {
    widgets::Image& image = AddImage(object, color, cornerRadius);
    image.raycastTarget = false;
    return image;
}

// Every button clicks; a tap leaves only a light focus tint, for keyboard players.
widgets::Button& ClickingButton(GameObject& object) {
    auto& button = object.AddComponent<widgets::Button>();
    button.colors.selected = Color{1.0f, 0.93f, 0.75f, 1.0f};
    auto& click = object.AddComponent<Brisvale::BVLPlaySound>(Brisvale::BVLPlaySound::Parts{
        .sound = AudioClip::Load("sounds/click"), .playOnStart = false});
    button.onClick.AddListener([&click] { click.PlaySound(); });
    return button;
}

// A round button on the top bar: a gold rim, a red face and a white glyph. Returns the glyph's
// object with the button.
struct RoundButtonParts {
    widgets::Button* button = nullptr;
    GameObject* glyph = nullptr;
};

RoundButtonParts RoundButton(Engine& engine, GameObject& bar, std::string name, float fromEdge,
                             glm::vec2 anchor, std::string picture) {
    GameObject& object = Element(engine, std::move(name), bar);
    Pin(object, anchor, anchor, {fromEdge, 0}, {kFingertip, kFingertip});
    GameObject& glyph = RoundIconFace(engine, object, std::move(picture));
    return {&ClickingButton(object), &glyph};
}

// --- animations

std::shared_ptr<AnimationClip> ScaleClip(std::string name,
                                         const std::vector<TimedValue<glm::vec3>>& keys) {
    auto clip = std::make_shared<AnimationClip>(std::move(name));
    clip->SetScaleKeys(keys);
    return clip;
}

// Depth stays at 1, since the widgets are flat and need scaling in the plane alone.
glm::vec3 Uniform(float scale) {
    return {scale, scale, 1};
}

// One set of clips serves all the answer buttons. Each feedback clip begins and ends at normal
// size and upright, so playing it leaves no lasting change of shape; hiding ends at zero scale,
// and the show clip brings the button back from 0.85 through a small overshoot to 1.
struct AnswerClips {
    std::shared_ptr<AnimationClip> show =
        ScaleClip("AnswerShow", {{0, Uniform(0.85f)}, {0.2f, Uniform(1.03f)}, {0.3f, Uniform(1)}});
    std::shared_ptr<AnimationClip> hide =
        ScaleClip("AnswerHide", {{0, Uniform(1)}, {0.25f, Uniform(0)}});
    std::shared_ptr<AnimationClip> correct =
        ScaleClip("AnswerCorrect", {{0, Uniform(1)}, {0.15f, Uniform(1.06f)}, {0.3f, Uniform(1)}});
    std::shared_ptr<AnimationClip> wrong = std::make_shared<AnimationClip>("AnswerWrong");

    AnswerClips() {
        // The show clip holds the face at cream for its whole length. The correct and wrong clips
        // leave the face tinted, so without these keys an answer could come back for the next
        // question in its old colour. "Face" is the name of the child made in BuildAnswers and has
        // to match it.
        show->SetColorKeys({{0, kCream}, {0.3f, kCream}}, "Face");
        correct->SetColorKeys({{0, kCorrectFace}, {0.3f, kCorrectFace}}, "Face");
        wrong->SetColorKeys({{0, kWrongFace}, {0.3f, kWrongFace}}, "Face");
        // The swing shrinks and ends at zero, so the button does not stay tilted. This clip has no
        // scale keys, which leaves the size as it was.
        wrong->SetRotationKeys({{0, {0, 0, 0}},
                                {0.08f, {0, 0, -2}},
                                {0.16f, {0, 0, 2}},
                                {0.24f, {0, 0, -1}},
                                {0.3f, {0, 0, 0}}});
    }
};

// --- the game screen

Brisvale::BVLLoadLevel& MenuLoader(GameObject& object) {
    return object.AddComponent<Brisvale::BVLLoadLevel>(
        Brisvale::BVLLoadLevel::Parts{.loadDelay = kLoadDelay, .levelName = kStartMenuScene});
}

void BuildTopBar(Engine& engine, GameObject& screen, const QuizSceneLayout& layout,
                 BVLGameController& controller, GameObject& pauseScreen) {
    GameObject& bar = Element(engine, "TopBar", screen);
    PinFromTop(bar, kTopBarTop, {1040, kTopBarHeight});
    Decoration(bar, kDeep, 40);

    auto& pauser =
        bar.AddComponent<Brisvale::BVLPause>(Brisvale::BVLPause::Parts{.pauseOnStart = false});
    const auto pauseGame = [&pauser, &pauseScreen] {
        pauser.Pause();
        pauseScreen.SetActive(true);
    };
    const auto resumeGame = [&pauser, &pauseScreen] {
        pauser.Resume();
        pauseScreen.SetActive(false);
    };
    widgets::Button& back =
        *RoundButton(engine, bar, "BackButton", 20, {0, 0.5f}, "Images/icon_back").button;
    Brisvale::BVLLoadLevel& toMenu = MenuLoader(back.gameObject());
    // Once the questions have begun, leaving would throw the game away: back (the button, the
    // device key, the gamepad's B) pauses and lets the pause screen ask, and back again there
    // takes the player back to the game. Before the first question and after the last it leaves.
    const auto goBack = [&controller, &toMenu, &pauseScreen, pauseGame, resumeGame] {
        if (pauseScreen.activeSelf()) {
            resumeGame();
        } else if (controller.CurrentQuestionIndex() >= 0 && !controller.IsGameOver()) {
            pauseGame();
        } else {
            toMenu.LoadLevel();
        }
    };
    back.onClick.AddListener(goBack);
    bar.AddComponent<HandlingBack>(HandlingBack::Parts{goBack});

    // Narrow enough that a long title keeps clear of the pause button's ring, not only its box.
    widgets::Label& title = Caption(engine, bar, "Title", layout.title, 20, {360, 110}, 60, kGold);
    title.bold = true;
    FitOnOneLine(title, 36);

    widgets::Button& pause = *RoundButton(engine, bar, "PauseButton", -(32 + kFingertip), {1, 0.5f},
                                          "Images/quiz/icon_pause")
                                  .button;
    widgets::ListenWhileAlive(bar, pause.onClick, pauseGame);
    // A player who turns to another window comes back to a paused game, not a lost life.
    bar.AddComponent<Brisvale::PauseWhenAway>(Brisvale::PauseWhenAway::Parts{pauseGame});
    bar.AddComponent<Brisvale::PauseOnStartButton>(
        Brisvale::PauseOnStartButton::Parts{[&pauseScreen, pauseGame, resumeGame] {
            if (pauseScreen.activeSelf()) {
                resumeGame();
            } else {
                pauseGame();
            }
        }});

    const RoundButtonParts sound =
        RoundButton(engine, bar, "SoundButton", -20, {1, 0.5f}, "Images/quiz/icon_sound");
    // One button silences the quiz's sounds and the music, each remembered on its own; the glyph
    // shows half transparent while they are off. It shows the state set last, the music's; the
    // settings screen can set the two apart, and a press then brings the effects along to the
    // music's new state, so every press changes what the glyph shows.
    auto& effects = sound.glyph->AddComponent<Brisvale::BVLToggleSound>();
    auto& music = sound.glyph->AddComponent<Brisvale::BVLToggleSound>(
        Brisvale::BVLToggleSound::Parts{.soundObjectTag = "Music",
                                        .playerPref = PreferenceKeys::kMusicVolume,
                                        .volumeOn = PreferenceKeys::kMusicOnVolume});
    widgets::ListenWhileAlive(*sound.glyph, sound.button->onClick, [&effects, &music] {
        music.ToggleSound();
        effects.SetSoundOn(music.IsOn());
    });
}

// One player's entry in the players strip: name, score and lives bar.
Brisvale::Types::Player PlayerEntry(Engine& engine, GameObject& strip, int slot) {
    Brisvale::Types::Player player;
    player.name = FormatText(engine, TextKey::PlayerName, slot + 1);
    player.color = kPlayerColors[static_cast<std::size_t>(slot) % kPlayerColors.size()];

    GameObject& entry = Element(engine, fmt::format("Player{}", slot + 1), strip);
    Pin(entry, {0, 1}, {0, 1}, {kEntryWidth * static_cast<float>(slot) + 5, 0},
        {kEntryWidth - 10, kStripHeight});
    Decoration(entry, kDeep, 30);
    // A gold rim round the entry of the player whose turn it is.
    GameObject& mark = Element(engine, kTurnMark, entry);
    Stretch(mark);
    Decoration(mark, kGold, 30);
    GameObject& face = Element(engine, "Face", mark);
    Stretch(face, 6);
    Decoration(face, kDeep, 24);
    mark.SetActive(false);
    player.nameText = &Caption(engine, entry, "Name", "", 8, {180, 44}, 34, player.color);
    player.scoreText = &Caption(engine, entry, "Score", "0", 48, {180, 56}, 50, kCream);
    player.scoreText->bold = true;
    FitOnOneLine(*player.scoreText, kSmallestNumberSize);

    GameObject& track = Element(engine, kLivesTrack, entry);
    player.livesTrack = &track;
    Pin(track, {0.5f, 0}, {0.5f, 0}, {0, 14}, {kLivesBarWidth, 18});
    Decoration(track, kBackground, 9);
    GameObject& bar = Element(engine, "LivesBar", track);
    Pin(bar, {0, 0.5f}, {0, 0.5f}, {0, 0}, {kLivesBarWidth, 18});
    player.livesBar = &Decoration(bar, kGold, 9);
    return player;
}

// Shows the turn mark of the player whose turn it is, when several play.
class TurnMarks final : public Component {
public:
    explicit TurnMarks(const BVLGameController& controller) : controller_(controller) {}

protected:
    void Update() override {
        const GameObject& strip = gameObject();
        for (std::size_t slot = 0; slot < strip.ChildCount(); ++slot) {
            if (GameObject* mark = strip.Child(slot).FindChild(kTurnMark)) {
                mark->SetActive(controller_.NumberOfPlayers() > 1 &&
                                static_cast<std::size_t>(controller_.CurrentPlayer()) == slot);
            }
        }
    }

private:
    const BVLGameController& controller_;
};

// "PlayersObject": entry i sits 200 units right of entry i - 1. When every slot fits across the
// canvas, the strip stays with the entries of those playing centred on `anchorX` (a fraction of
// the canvas width) and the current player's entry is marked; otherwise the controller slides it
// so that the current player's entry is centred there.
void BuildPlayersStrip(Engine& engine, GameObject& screen, BVLGameController& controller,
                       ControllerParts& parts, int slots, float anchorX) {
    GameObject& strip = Element(engine, kPlayersObject, screen);
    Pin(strip, {anchorX, 1}, {0, 1}, {-kEntryWidth / 2, -kStripTop},
        {kEntryWidth * static_cast<float>(slots), kStripHeight});
    for (int slot = 0; slot < slots; ++slot) {
        parts.players.push_back(PlayerEntry(engine, strip, slot));
    }
    parts.playersObject = strip.GetComponent<widgets::RectTransform>();
    const float room = 2 * std::min(anchorX, 1 - anchorX) * kCanvasWidth;
    parts.slidePlayersStrip = kEntryWidth * static_cast<float>(slots) > room;
    strip.AddComponent<TurnMarks>(controller);
}

// "ProgressObject": one numbered tab per question of the limit, made from the template "Tab",
// in a row that holds all ten beside the counter. Laid out by a row rather than a grid, the strip
// stays where it is instead of sliding to the current tab.
Brisvale::ProgressStrip BuildProgressStrip(Engine& engine, GameObject& screen) {
    constexpr float kWindowWidth = 730;
    constexpr float kCounterWidth = 120;
    constexpr float kTabSpacing = 4;
    GameObject& window = Element(engine, "ProgressWindow", screen);
    Pin(window, {1, 1}, {1, 1}, {-20, -kStripTop}, {kWindowWidth, kStripHeight});
    Decoration(window, kDeep, 30);
    window.AddComponent<widgets::RectMask>();

    GameObject& strip = Element(engine, kProgressObject, window);
    Pin(strip, {kCounterWidth / kWindowWidth, 0.5f}, {0, 0.5f}, {0, 0},
        {kProgressTabSide * 10 + kTabSpacing * 9, kProgressTabSide});
    auto& row = strip.AddComponent<widgets::HorizontalLayoutGroup>();
    row.SetSpacing(kTabSpacing);
    row.SetChildAlignment(widgets::ChildAlignment::MiddleLeft);
    row.SetChildControlSize(false, false);
    row.SetChildForceExpand(false, false);
    GameObject& tab = engine.CreateFromPrefab(
        kProgressTab,
        [](GameObject& tab) {
            Engine& e = tab.engine();
            widgets::EnsureRectTransform(tab).SetSizeDelta({kProgressTabSide, kProgressTabSide});
            Decoration(tab, kCream.WithAlpha(0.35f), kProgressTabSide / 2);
            TextChild(e, tab, "", 34, kDeep).bold = true;
        },
        &strip);
    GameObject& counter = Element(engine, kText, strip);
    counter.AddComponent<widgets::LayoutElement>().SetIgnoreLayout(true);
    Pin(counter, {0, 0.5f}, {1, 0.5f}, {-12, 0}, {kCounterWidth - 16, kProgressTabSide});
    return {&strip, &tab, &AddLabel(counter, "", 40, kGold, widgets::HorizontalAlign::Right)};
}

Brisvale::BonusDisplay BuildBonus(Engine& engine, GameObject& screen) {
    GameObject& bonus = Element(engine, "Bonus", screen);
    PinFromTop(bonus, kPanelTop - 40, {250, 86}, -360);
    Decoration(bonus, kGold, 43);
    GameObject& caption = Element(engine, "Caption", bonus);
    Pin(caption, {0, 0.5f}, {0, 0.5f}, {18, 0}, {90, 70});
    FitOnOneLine(AddLabel(caption, Text(engine, TextKey::BonusCaption), 34, kDeep), 22);
    GameObject& value = Element(engine, kText, bonus);
    Pin(value, {1, 0.5f}, {1, 0.5f}, {-18, 0}, {130, 70});
    widgets::Label& amount = AddLabel(value, "", 50, kDeep);
    amount.bold = true;
    FitOnOneLine(amount, kSmallestNumberSize);
    // Grows when a correct answer earns it; played backwards when the next question comes.
    auto earned = std::make_shared<AnimationClip>("BonusEarned");
    earned->SetScaleKeys({{0, Uniform(1)}, {0.3f, Uniform(1.25f)}});
    earned->SetColorKeys({{0, kGold}, {0.3f, kCorrectFace}});
    auto& animation = bonus.AddComponent<Animation>();
    animation.playAutomatically = false;
    animation.SetClip(earned);
    return {&bonus, &amount};
}

// "TimerIcon": a gold ring that empties as time runs out, the seconds left inside it, and a shake
// when the time is up.
Brisvale::QuestionTimer BuildTimer(Engine& engine, GameObject& screen) {
    GameObject& timer = Element(engine, kTimerIcon, screen);
    // On the panel's corner, clear of the strip above it.
    PinFromTop(timer, kStripTop + kStripHeight + 12, {140, 140}, 400);
    Decoration(timer, kDeep, 70);
    GameObject& ring = Element(engine, kTimerBar, timer);
    Stretch(ring, 4);
    widgets::Image& bar = Decoration(ring, kGold);
    bar.picture = "Images/quiz/timer_ring";
    bar.fillMethod = widgets::FillMethod::Radial360;
    widgets::Label& seconds = TextChild(engine, timer, "", 52, kCream);
    seconds.bold = true;
    // Inside the ring.
    seconds.rectTransform().SetOffsetMin({32, 34});
    seconds.rectTransform().SetOffsetMax({-32, -34});
    FitOnOneLine(seconds, kSmallestNumberSize);
    auto shake = std::make_shared<AnimationClip>("TimeUp");
    shake->SetRotationKeys({{0, {0, 0, 0}},
                            {0.1f, {0, 0, -18}},
                            {0.2f, {0, 0, 18}},
                            {0.3f, {0, 0, -10}},
                            {0.4f, {0, 0, 0}}});
    auto& animation = timer.AddComponent<Animation>();
    animation.playAutomatically = false;
    animation.SetClip(shake);
    return {&timer, &bar, &seconds};
}

void BuildQuestionPanel(Engine& engine, GameObject& screen, BVLGameController& controller,
                        ControllerParts& parts) {
    GameObject& panel = Element(engine, "QuestionPanel", screen);
    PinFromTop(panel, kPanelTop, kPanelSize);
    widgets::Image& rim = AddImage(panel, kGold, 44);
    GameObject& face = Element(engine, "Face", panel);
    Stretch(face, 8);
    Decoration(face, kCream, 38);
    widgets::Button& showPicture = ClickingButton(panel);
    showPicture.targetGraphic = &rim;
    // Without a picture the panel is not a button, but it must not look dimmed either.
    showPicture.colors.disabled = Color::White();
    widgets::ListenWhileAlive(controller.gameObject(), showPicture.onClick,
                              [&controller] { controller.ShowLargerImage(); });

    GameObject& text = Element(engine, kText, panel);
    Stretch(text, 50);
    // Clear of the timer's ring over the panel's corner.
    text.GetComponent<widgets::RectTransform>()->SetOffsetMax({-50, -130});
    widgets::Label& question = AddLabel(text, "", 52, kInk);
    question.bold = true;
    question.SetBestFit(true, kSmallestContentSize, 52);

    // Stretched over its anchors in the lower part of the panel, so the close-up offsets enlarge
    // it from there.
    // The close-up starts larger than its place; the frame keeps it inside the panel's border.
    GameObject& frame = Element(engine, kPictureFrame, panel);
    Stretch(frame, 8);
    frame.AddComponent<widgets::RectMask>();
    GameObject& picture = Element(engine, kImage, frame);
    auto& pictureRect = *picture.GetComponent<widgets::RectTransform>();
    pictureRect.SetAnchors({0.36f, 0.04f}, {0.64f, 0.5f});
    pictureRect.SetOffsetMin({0, 0});
    pictureRect.SetOffsetMax({0, 0});
    Decoration(picture, Color::White()).preserveAspect = true;
    GameObject& video = Element(engine, kVideo, panel);

    // The question uses the whole panel when it has no picture, the top part when it has.
    panel.AddComponent<Brisvale::QuestionTextPlacement>(
        Brisvale::QuestionTextPlacement::Parts{.text = text.GetComponent<widgets::RectTransform>(),
                                               .picture = &picture,
                                               .bottomWithPicture = 290,
                                               .bottomWithoutPicture = 40});

    // How the last answer went, on the panel's top edge; whose turn it is, at its top left.
    GameObject& result = Element(engine, kAnswerResult, panel);
    Pin(result, {0.5f, 1}, {0.5f, 1}, {0, -10}, {520, 90});
    widgets::Label& resultText = AddLabel(result, "", 60, kDeep);
    resultText.bold = true;
    GameObject& turn = Element(engine, kTurnText, panel);
    Pin(turn, {0, 1}, {0, 1}, {190, -40}, {340, 60});
    widgets::Label& turnText = AddLabel(turn, "", 40, kCream);
    turnText.bold = true;

    // Shown after a single player's answer, in the band below the answers.
    GameObject& followup = Element(engine, kFollowup, panel);
    Pin(followup, {0.5f, 0}, {0.5f, 1}, {-130, -(kFollowupTop - kPanelTop - kPanelSize.y)},
        {740, kFollowupHeight});
    Decoration(followup, kDeep, 30);
    widgets::Label& followupText = AddLabel(followup, "", 40, kCream);
    followupText.SetBestFit(true, 28, 40);
    followup.SetActive(false);

    GameObject& next = Element(engine, kButtonContinue, panel);
    Pin(next, {0.5f, 0}, {0.5f, 1}, {380, -(kFollowupTop - kPanelTop - kPanelSize.y)},
        {220, kFollowupHeight});
    AddImage(next, kGold, 40);
    widgets::Label& nextText =
        TextChild(engine, next, Text(engine, TextKey::NextQuestionButton), 60, kDeep);
    nextText.bold = true;
    FitOnOneLine(nextText, 30);
    widgets::ListenWhileAlive(controller.gameObject(), ClickingButton(next).onClick,
                              [&controller] { controller.SkipQuestion(); });

    auto intro = std::make_shared<AnimationClip>("QuestionIn");
    intro->SetScaleKeys({{0, Uniform(1)}, {0.2f, Uniform(0.96f)}, {0.5f, Uniform(1)}});
    auto& animation = panel.AddComponent<Animation>();
    animation.playAutomatically = false;
    animation.SetClip(intro);
    parts.animationQuestion = intro;
    parts.questionObject = {.panel = &panel,
                            .text = &question,
                            .followup = &followup,
                            .followupText = &followupText,
                            .buttonContinue = &next,
                            .imageObject = &picture,
                            .videoObject = &video,
                            .answerResult = &resultText,
                            .turnText = &turnText};
}

void BuildAnswers(Engine& engine, GameObject& screen, BVLGameController& controller,
                  ControllerParts& parts) {
    const AnswerClips clips;
    parts.animationShow = clips.show;
    parts.animationHide = clips.hide;
    parts.animationCorrect = clips.correct;
    parts.animationWrong = clips.wrong;
    for (int i = 0; i < kAnswerButtonCount; ++i) {
        GameObject& answer = Element(engine, fmt::format("Answer{}", i + 1), screen);
        PinFromTop(answer, kAnswersTop + kAnswerStep * static_cast<float>(i), kAnswerSize);
        widgets::Image& rim = AddImage(answer, kGold, kAnswerSize.y / 2);
        GameObject& face = Element(engine, "Face", answer);
        Stretch(face, 6);
        Decoration(face, kCream, kAnswerSize.y / 2 - 6);
        GameObject& text = Element(engine, kText, answer);
        Stretch(text, 24);
        widgets::Label& label = AddLabel(text, "", 46, kInk);
        label.SetBestFit(true, kSmallestContentSize, 46);
        widgets::Button& button = ClickingButton(answer);
        button.targetGraphic = &rim;
        widgets::ListenWhileAlive(controller.gameObject(), button.onClick,
                                  [&controller, i] { controller.ChooseAnswer(i); });
        parts.answerObjects.push_back({answer, &label});
    }
}

// A card over the game with the whole of a question, follow-up or answer cut with "…", while it
// is held.
void BuildWholeTextCard(Engine& engine, GameObject& screen, const Brisvale::QuestionPanel& panel,
                        const std::vector<Brisvale::AnswerButton>& answers) {
    GameObject& card = Element(engine, "WholeText", screen);
    PinFromTop(card, kPanelTop, {kPanelSize.x, kFollowupTop + kFollowupHeight - kPanelTop});
    AddImage(card, kDeep.WithAlpha(0.96f), 40).raycastTarget = false;
    GameObject& text = Element(engine, kText, card);
    Stretch(text, 40);
    widgets::Label& whole = AddLabel(text, "", 44, kCream);
    whole.SetBestFit(true, 20, 44);
    card.SetActive(false);
    std::vector<widgets::Label*> sources = {panel.text, panel.followupText};
    for (const Brisvale::AnswerButton& answer : answers) {
        sources.push_back(answer.text);
    }
    screen.AddComponent<Brisvale::WholeTextOnHold>(
        Brisvale::WholeTextOnHold::Parts{.sources = sources, .card = &card, .cardText = &whole});
}

// --- screens over the game

GameObject& Screen(Engine& engine, GameObject& canvas, std::string name) {
    GameObject& screen = Element(engine, std::move(name), canvas);
    Stretch(screen);
    // The veil is a full image that takes the pointer, so a tap beside a screen's buttons stops
    // here and does not reach the game underneath.
    AddImage(screen, kVeil);
    return screen;
}

// The card a screen's contents sit on, `top` from the canvas top.
void PanelCard(Engine& engine, GameObject& screen, float top, glm::vec2 size) {
    GameObject& card = Element(engine, "Card", screen);
    // The card is a sibling of the contents, not their parent: contents are placed from the canvas
    // top on their own, so moving the card does not move them. It has to be built first to lie
    // behind them.
    PinFromTop(card, top, size);
    Decoration(card, kPanel, 44);
}

// The same card inside a gold rim, for the start and end screens.
void GoldRimmedCard(Engine& engine, GameObject& screen, float top, glm::vec2 size) {
    GameObject& card = Element(engine, "Card", screen);
    PinFromTop(card, top, size);
    Decoration(card, kGold, 50);
    GameObject& inside = Element(engine, "Inside", card);
    Stretch(inside, 8);
    Decoration(inside, kPanel, 44);
}

// A title that pops in each time its screen is shown, on real time so a pause does not hold it.
widgets::Label& PoppingTitle(Engine& engine, GameObject& screen, std::string text, float top) {
    widgets::Label& title =
        Caption(engine, screen, kTextTitle, std::move(text), top, {860, 150}, 110, kGold);
    title.bold = true;
    FitOnOneLine(title, 60);
    auto pop =
        ScaleClip("TitlePop", {{0, Uniform(0.6f)}, {0.3f, Uniform(1.08f)}, {0.45f, Uniform(1)}});
    auto& animation = title.gameObject().AddComponent<Animation>();
    animation.playAutomatically = false;
    animation.SetClip(pop);
    title.gameObject().AddComponent<Brisvale::BVLAnimateUI>(
        Brisvale::BVLAnimateUI::Parts{.introAnimation = pop});
    return title;
}

void FocusOnShow(GameObject& screen, widgets::Button& button) {
    screen.AddComponent<Brisvale::BVLSelectButton>(
        Brisvale::BVLSelectButton::Parts{.selectedButton = &button});
}

// Non-owning pointers to two objects that the callers of BuildStartScreen still need: the screen
// to hide and the button to wire and select.
struct StartScreen {
    GameObject* screen = nullptr;
    widgets::Button* start = nullptr;
};

// "NumberOfPlayers": a slider straight below the start screen; returns its handle's label, which
// the controller writes the number of players on.
widgets::Label& PlayersSlider(Engine& engine, GameObject& screen, BVLGameController& controller,
                              const ControllerParts& parts, float top) {
    GameObject& sliderObject = Element(engine, kNumberOfPlayers, screen);
    PinFromTop(sliderObject, top, {760, kFingertip});
    // The track and the handle take the pointer (and so the keys, which reach only controls the
    // pointer could press); the fill is only drawn.
    AddImage(sliderObject, kDeep, kFingertip / 2);
    GameObject& fillArea = Element(engine, "Fill Area", sliderObject);
    Stretch(fillArea, 20);
    GameObject& fill = Element(engine, "Fill", fillArea);
    Decoration(fill, kGold.WithAlpha(0.45f), 35);
    GameObject& slideArea = Element(engine, kHandleSlideArea, sliderObject);
    Stretch(slideArea);
    auto& slideRect = *slideArea.GetComponent<widgets::RectTransform>();
    slideRect.SetOffsetMin({130, 0});
    slideRect.SetOffsetMax({-130, 0});
    GameObject& handle = Element(engine, kHandle, slideArea);
    auto& handleRect = *handle.GetComponent<widgets::RectTransform>();
    handleRect.SetSizeDelta({260, kFingertip - 20});
    AddImage(handle, kGold, (kFingertip - 20) / 2);
    widgets::Label& count = TextChild(engine, handle, "", 40, kDeep);
    count.bold = true;

    auto& slider = sliderObject.AddComponent<widgets::Slider>();
    slider.fillRect = fill.GetComponent<widgets::RectTransform>();
    slider.handleRect = &handleRect;
    slider.SetRange(1, static_cast<float>(parts.players.size()));
    slider.SetWholeNumbers(true);
    slider.SetValueWithoutNotify(static_cast<float>(parts.numberOfPlayers));
    widgets::ListenWhileAlive(controller.gameObject(), slider.onValueChanged,
                              [&controller](float value) { controller.SetNumberOfPlayers(value); });
    return count;
}

StartScreen BuildStartScreen(Engine& engine, GameObject& canvas, const QuizSceneLayout& layout,
                             BVLGameController& controller, ControllerParts& parts) {
    GameObject& screen = Screen(engine, canvas, "StartCanvas");
    GoldRimmedCard(engine, screen, 300, {920, 1200});

    PoppingTitle(engine, screen, layout.title, 370);
    FitOnOneLine(Caption(engine, screen, "Subtitle", layout.subtitle, 530, {820, 80}, 54, kCream),
                 36);
    widgets::Label& rules =
        Caption(engine, screen, "Rules", layout.rules, 640, {780, 300}, 42, kCream);
    rules.verticalAlign = widgets::VerticalAlign::Top;
    rules.SetBestFit(true, 30, rules.fontSize());
    const float best = engine.prefs().GetFloat(PreferenceKeys::HighScore(layout.sceneName), 0.0f);
    Caption(engine, screen, "BestScore", FormatText(engine, TextKey::StartBestScore, best), 960,
            {780, 80}, 50, kGold);
    parts.startCanvas.screen = &screen;
    if (layout.playerSlider) {
        parts.startCanvas.numberOfPlayers = &PlayersSlider(engine, screen, controller, parts, 1070);
    }

    GameObject& startObject = Element(engine, "StartButton", screen);
    PinFromTop(startObject, layout.playerSlider ? 1230 : 1150, {560, 170});
    AddImage(startObject, kGold, 85);
    TextChild(engine, startObject, Text(engine, TextKey::StartButton), 84, kDeep).bold = true;
    widgets::Button& start = ClickingButton(startObject);
    FocusOnShow(screen, start);
    return {&screen, &start};
}

// A screen with its card and title, the score texts still to add.
Brisvale::EndScreen EndScreen(Engine& engine, GameObject& canvas, std::string name, float cardTop,
                              glm::vec2 cardSize) {
    GameObject& screen = Screen(engine, canvas, std::move(name));
    GoldRimmedCard(engine, screen, cardTop, cardSize);
    return {.screen = &screen, .title = &PoppingTitle(engine, screen, "", cardTop + 60)};
}

// "ScoreTexts" with the score and the high score, `top` from the canvas top.
GameObject& ScoreTexts(Engine& engine, Brisvale::EndScreen& screen, float top, float height) {
    GameObject& texts = Element(engine, kScoreTexts, *screen.screen);
    PinFromTop(texts, top, {860, height});
    screen.score = &Caption(engine, texts, kTextScore, "", 0, {860, 100}, 72, kCream);
    screen.score->bold = true;
    screen.highScore = &Caption(engine, texts, kTextHighScore, "", 110, {860, 80}, 50, kGold);
    return texts;
}

Brisvale::EndScreen BuildGameOver(Engine& engine, GameObject& canvas) {
    Brisvale::EndScreen screen = EndScreen(engine, canvas, "GameOverCanvas", 460, {920, 860});
    ScoreTexts(engine, screen, 700, 200);
    EndButtons(engine, *screen.screen, 1080);
    return screen;
}

Brisvale::EndScreen BuildVictory(Engine& engine, GameObject& canvas,
                                 const QuizSceneLayout& layout) {
    if (layout.ranking) {
        return RankingVictoryScreen(engine, canvas, "VictoryCanvas", layout.playerSlots);
    }
    Brisvale::EndScreen screen = EndScreen(engine, canvas, "VictoryCanvas", 400, {920, 980});
    GameObject& texts = ScoreTexts(engine, screen, 640, 320);
    if (layout.progressStrip) {
        Caption(engine, texts, "ProgressCaption", Text(engine, TextKey::CorrectAnswersCaption), 210,
                {860, 50}, 38, kCream);
        screen.progress = &Caption(engine, texts, kTextProgress, "", 260, {860, 60}, 50, kCream);
        screen.progress->bold = true;
    }
    EndButtons(engine, *screen.screen, 1140);
    return screen;
}

// The question's picture at full size; a tap anywhere closes it.
Brisvale::LargerImage BuildLargerImage(Engine& engine, GameObject& canvas) {
    GameObject& screen = Screen(engine, canvas, "LargerImage");
    GameObject& picture = Element(engine, kImage, screen);
    PinFromTop(picture, 420, {960, 960});
    Decoration(picture, Color::White()).preserveAspect = true;
    GameObject& video = Element(engine, kVideo, screen);
    Caption(engine, screen, "Hint", Text(engine, TextKey::TapToClose), 1420, {600, 70}, 44, kCream);
    ClickingButton(screen).onClick.AddListener([&screen] { screen.SetActive(false); });
    return {&screen, &picture, &video};
}

Brisvale::LoadErrorCard BuildDownloadError(Engine& engine, GameObject& canvas) {
    GameObject& screen = Screen(engine, canvas, "XmlLoadError");
    PanelCard(engine, screen, 620, {920, 620});
    widgets::Label& reason =
        Caption(engine, screen, kText, Text(engine, TextKey::QuestionsNotLoaded), 700, {820, 220},
                46, kCream);
    GameObject& menu = Element(engine, "MenuButton", screen);
    PinFromTop(menu, 1020, {420, kFingertip});
    AddImage(menu, kGold, kFingertip / 2);
    TextChild(engine, menu, Text(engine, TextKey::MainMenuButton), 56, kDeep).bold = true;
    Brisvale::BVLLoadLevel& toMenu = MenuLoader(menu);
    ClickingButton(menu).onClick.AddListener([&toMenu] { toMenu.LoadLevel(); });
    return {&screen, &reason};
}

// Shown while the question file downloads; back (the button or the device key) leaves for the
// start menu, and leaving the scene drops the download.
GameObject& BuildDownloadIndicator(Engine& engine, GameObject& canvas) {
    GameObject& screen = Screen(engine, canvas, "XmlLoading");
    PanelCard(engine, screen, 700, {820, 440});
    Caption(engine, screen, kText, Text(engine, TextKey::DownloadingQuestions), 780, {760, 120}, 60,
            kCream)
        .bold = true;
    widgets::Button& back = CaptionButton(engine, screen, "BackButton",
                                          Text(engine, TextKey::BackButton), {420, kFingertip});
    PinFromTop(back.gameObject(), 950, {420, kFingertip});
    Brisvale::BVLLoadLevel& toMenu = MenuLoader(back.gameObject());
    back.onClick.AddListener([&toMenu] { toMenu.LoadLevel(); });
    return screen;
}

GameObject& BuildPauseScreen(Engine& engine, GameObject& canvas) {
    GameObject& screen = Screen(engine, canvas, "PauseScreen");
    PanelCard(engine, screen, 620, {860, 640});
    Caption(engine, screen, "Title", Text(engine, TextKey::PausedTitle), 680, {700, 140}, 110,
            kGold)
        .bold = true;
    widgets::Button& resume = CaptionButton(engine, screen, "ResumeButton",
                                            Text(engine, TextKey::ResumeButton), {520, kFingertip});
    PinFromTop(resume.gameObject(), 860, {520, kFingertip});
    resume.onClick.AddListener([&engine, &screen] {
        if (auto* pause = engine.FindObjectOfType<Brisvale::BVLPause>()) {
            pause->Resume();
        }
        screen.SetActive(false);
    });
    widgets::Button& menu = CaptionButton(engine, screen, "MenuButton",
                                          Text(engine, TextKey::MainMenuButton), {520, kFingertip});
    PinFromTop(menu.gameObject(), 1020, {520, kFingertip});
    Brisvale::BVLLoadLevel& toMenu = MenuLoader(menu.gameObject());
    menu.onClick.AddListener([&toMenu] { toMenu.LoadLevel(); });
    FocusOnShow(screen, resume);
    screen.SetActive(false);
    return screen;
}

void BuildMusic(Engine& engine) {
    GameObject& music = engine.CreateObject("Music");
    // The top bar's music toggle finds its target by this tag, so the two strings have to stay
    // equal.
    music.SetTag("Music");
    auto& source = music.AddComponent<AudioSource>();
    source.clip = AudioClip::Load("sounds/festive_loop");
    source.SetLoop(true);
    source.SetVolume(PreferenceKeys::kMusicOnVolume);
    music.AddComponent<Brisvale::BVLGlobalMusic>();
}

// The controller, on an object with its sound source, and its parts' settings and sounds.
BVLGameController& BuildController(Engine& engine, ControllerParts& parts) {
    GameObject& holder = engine.CreateObject(kGameControllerTag);
    holder.SetTag(kGameControllerTag);
    auto& source = holder.AddComponent<AudioSource>();
    source.playOnAwake = false;
    parts.soundSource = &source;
    parts.lives = kLives;
    // The start screen's slider, where there is one, chooses more.
    parts.numberOfPlayers = 1;
    parts.interstitialAdUnitId = kInterstitialAdUnitId;
    parts.soundQuestion = AudioClip::Load("sounds/question");
    parts.soundCorrect = AudioClip::Load("sounds/correct");
    parts.soundWrong = AudioClip::Load("sounds/wrong");
    parts.soundTimeUp = AudioClip::Load("sounds/time_up");
    parts.soundGameOver = AudioClip::Load("sounds/game_over");
    parts.soundVictory = AudioClip::Load("sounds/victory");
    return holder.AddComponent<BVLGameController>();
}

// The results table of a victory screen, "ScoreTexts/Players", one row per player slot, and its
// "TextResult" below it; both tops from the canvas top.
void RankingTable(Engine& engine, Brisvale::EndScreen& screen, GameObject& scoreTexts, int rows,
                  float scoreTextsTop, float top) {
    GameObject& table = Element(engine, kRankingTable, scoreTexts);
    constexpr float kRowHeight = 96;
    Pin(table, {0.5f, 1}, {0.5f, 1}, {0, -(top - scoreTextsTop)}, {820, kRowHeight * rows + 20});
    Decoration(table, kDeep, 30);
    for (int i = 0; i < rows; ++i) {
        GameObject& row = Element(engine, fmt::format("Row{}", i + 1), table);
        Pin(row, {0.5f, 1}, {0.5f, 1}, {30, -10 - kRowHeight * static_cast<float>(i)},
            {660, kRowHeight});
        widgets::Label& name = AddLabel(row, "", 50, kCream, widgets::HorizontalAlign::Left);
        name.bold = true;
        GameObject& score = Element(engine, "Score", row);
        Stretch(score);
        widgets::Label& points = AddLabel(score, "", 50, kGold, widgets::HorizontalAlign::Right);
        points.bold = true;
        // How many the player got right, between the name and the points.
        GameObject& right = Element(engine, kRightAnswers, row);
        Pin(right, {1, 0.5f}, {1, 0.5f}, {-190, 0}, {210, kRowHeight});
        widgets::Label& rightCount =
            AddLabel(right, "", 38, kCream, widgets::HorizontalAlign::Right);
        FitOnOneLine(rightCount, 24);
        GameObject& winner = Element(engine, kWinnerIcon, row);
        Pin(winner, {0, 0.5f}, {1, 0.5f}, {-16, 0}, {70, 70});
        Decoration(winner, Color::White()).picture = "Images/completed_mark";
        screen.ranking.push_back({.row = row,
                                  .name = &name,
                                  .score = &points,
                                  .rightAnswers = &rightCount,
                                  .winnerIcon = &winner});
    }
    screen.result = &Caption(engine, *screen.screen, kTextResult, "", top + kRowHeight * rows + 40,
                             {900, 120}, 42, kCream);
}

}  // namespace

widgets::Button& CaptionButton(Engine& engine, GameObject& parent, std::string name,
                               std::string caption, glm::vec2 size) {
    GameObject& object = Element(engine, std::move(name), parent);
    // Just the size is set here. Placing is left to the caller, and the callers in this scene do
    // it with PinFromTop, repeating the same size.
    widgets::EnsureRectTransform(object).SetSizeDelta(size);
    // A radius of half the height gives round ends at any size passed in.
    AddImage(object, kGold, size.y / 2);
    TextChild(engine, object, std::move(caption), 54, kDeep).bold = true;
    return ClickingButton(object);
}

void EndButtons(Engine& engine, GameObject& screen, float top) {
    widgets::Button& restart = CaptionButton(
        engine, screen, "RestartButton", Text(engine, TextKey::PlayAgainButton), {380, kFingertip});
    PinFromTop(restart.gameObject(), top, {380, kFingertip}, -210);
    auto& reload = restart.gameObject().AddComponent<Brisvale::BVLLoadLevel>(
        Brisvale::BVLLoadLevel::Parts{.loadDelay = kLoadDelay});
    restart.onClick.AddListener([&reload] { reload.RestartLevel(); });

    widgets::Button& menu = CaptionButton(engine, screen, "MenuButton",
                                          Text(engine, TextKey::MainMenuButton), {380, kFingertip});
    PinFromTop(menu.gameObject(), top, {380, kFingertip}, 210);
    Brisvale::BVLLoadLevel& toMenu = MenuLoader(menu.gameObject());
    menu.onClick.AddListener([&toMenu] { toMenu.LoadLevel(); });
    FocusOnShow(screen, restart);
}

Brisvale::EndScreen RankingVictoryScreen(Engine& engine, GameObject& canvas, std::string name,
                                         int rows) {
    Brisvale::EndScreen screen = EndScreen(engine, canvas, std::move(name), 240, {960, 1360});
    constexpr float kScoreTextsTop = 420;
    GameObject& texts = ScoreTexts(engine, screen, kScoreTextsTop, 200);
    RankingTable(engine, screen, texts, rows, kScoreTextsTop, 640);
    return screen;
}

void StartGameOnPress(const QuizSceneObjects& scene) {
    GameObject& startObject = scene.startButton->gameObject();
    auto& starter = startObject.AddComponent<Brisvale::BVLLoadLevel>();
    BVLGameController& controller = *scene.controller;
    widgets::ListenWhileAlive(controller.gameObject(), starter.OnStartGame,
                              [&controller] { controller.StartGame(); });
    GameObject* startCanvas = scene.startCanvas;
    // The controller does not hide the start screen; the button does.
    scene.startButton->onClick.AddListener([&starter, startCanvas] {
        startCanvas->SetActive(false);
        starter.StartGame();
    });
}

QuizSceneObjects BuildQuizScene(Engine& engine, const QuizSceneLayout& layout) {
    GameObject& cameraObject = engine.CreateObject("Main Camera");
    cameraObject.SetTag(widgets::Camera::kMainCameraTag);
    cameraObject.AddComponent<widgets::Camera>().backgroundColor = kBackground;
    BuildMusic(engine);
    ControllerParts parts;
    BVLGameController& controller = BuildController(engine, parts);

    GameObject& canvasObject = engine.CreateObject("Canvas");
    canvasObject.AddComponent<widgets::Canvas>();
    GameObject& game = Element(engine, "GameScreen", canvasObject);
    Stretch(game);
    if (layout.progressStrip) {
        BuildPlayersStrip(engine, game, controller, parts, layout.playerSlots, 0.2f);
        parts.progressObject = BuildProgressStrip(engine, game);
    } else {
        BuildPlayersStrip(engine, game, controller, parts, layout.playerSlots, 0.5f);
    }
    BuildQuestionPanel(engine, game, controller, parts);
    parts.bonusObject = BuildBonus(engine, game);
    parts.timerIcon = BuildTimer(engine, game);
    BuildAnswers(engine, game, controller, parts);
    BuildWholeTextCard(engine, game, parts.questionObject, parts.answerObjects);

    const StartScreen start = BuildStartScreen(engine, canvasObject, layout, controller, parts);
    parts.gameOverCanvas = BuildGameOver(engine, canvasObject);
    parts.victoryCanvas = BuildVictory(engine, canvasObject, layout);
    GameObject& victory = *parts.victoryCanvas.screen;
    parts.largerImageCanvas = BuildLargerImage(engine, canvasObject);
    parts.xmlLoadErrorCanvas = BuildDownloadError(engine, canvasObject);
    parts.xmlLoadingCanvas = &BuildDownloadIndicator(engine, canvasObject);
    // Last, so that it covers every other screen.
    GameObject& pauseScreen = BuildPauseScreen(engine, canvasObject);
    BuildTopBar(engine, game, layout, controller, pauseScreen);

    engine.CreateObject("Advertising")
        .AddComponent<AdmobController>(AdmobController::Parts{.bannerAdUnitId = kBannerAdUnitId});
    AddFocusRing(engine);
    engine.CreateObject("EventSystem").AddComponent<widgets::EventSystem>().firstSelected =
        start.start;
    return {&canvasObject, &controller, start.screen, start.start, &victory, std::move(parts)};
}

}  // namespace cny::app::quiz
