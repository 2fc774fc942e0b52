// "CS_Game2": one to four players take turns through three categories chosen on a category wheel.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>

#include "app/scenes/building_blocks.h"
#include "app/scenes/quiz_scene_parts.h"
#include "app/scenes/quiz_scenes.h"
#include "platform/animation.h"
#include "platform/audio.h"
#include "platform/log.h"
#include "platform/widgets/button.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture_layer.h"
#include "platform/widgets/rect_transform.h"
#include "platform/widgets/subscriptions.h"
#include "quiz/category_wheel.h"
#include "quiz/game_controller.h"
#include "quiz/quiz_part_names.h"

namespace cny::app {
namespace {

using namespace quiz;
using namespace Brisvale::part_names;

constexpr int kPlayerSlots = 4;
constexpr int kCategoriesToVictory = 3;
constexpr float kWheelSide = 820;
constexpr int kWheelCanvasOrder = 5;

std::vector<Brisvale::Types::Category*> LoadCategories(Engine& engine) {
    GameObject& holder = engine.CreateObject("Categories");
    std::vector<Brisvale::Types::Category*> categories;
    for (const QuizCategory& file : kQuizCategories) {
        const std::string name = Text(engine, file.name);
        auto& category =
            engine.CreateObject(name, &holder)
                .AddComponent<Brisvale::Types::Category>(Brisvale::Types::Category::Parts{
                    .categoryName = name, .categoryIcon = file.icon, .categoryColor = file.color});
        if (const Result<std::size_t> loaded = category.LoadXml(ReadQuizFile(file.file)); !loaded) {
            Log::Error("The question file {0} cannot be read: {1}",
                       QuizFilePath(file.file).string(), loaded.error());
        }
        categories.push_back(&category);
    }
    return categories;
}

// One slice of the wheel, turned by the wheel to its place: a radially filled disc covering its
// share counter-clockwise from the top, its name halfway across it and its icon (which the wheel
// turns into the middle of the slice) near the rim.
void SlicePrefab(GameObject& slice) {
    Engine& engine = slice.engine();
    constexpr float kHalfSlice = 180.0f / static_cast<float>(std::size(kQuizCategories));
    widgets::EnsureRectTransform(slice).SetSizeDelta({kWheelSide, kWheelSide});
    GameObject& fill = Element(engine, kSliceFill, slice);
    Stretch(fill);
    auto& disc = fill.AddComponent<widgets::Image>();
    disc.picture = "Images/quiz/wheel_disc";
    disc.fillMethod = widgets::FillMethod::Radial360;
    disc.fillOrigin = widgets::RadialOrigin::Top;
    disc.fillClockwise = false;
    disc.raycastTarget = false;

    // The name sits on one line, as large as the slice's width there allows.
    GameObject& text = Element(engine, kText, slice);
    const float angle = glm::radians(kHalfSlice);
    // Kept upright by the selector, so across the slices at the sides it must clear the icon, and
    // across those at the top and bottom its neighbour's name, as far from it as from the hub.
    constexpr float kTextRadius = 186;
    constexpr float kGapBetweenNames = 24;
    const float textWidth = std::min({200.0f, 2 * kTextRadius * std::tan(angle) - 24,
                                      2 * kTextRadius * std::sin(angle) - kGapBetweenNames});
    Pin(text, {0.5f, 0.5f}, {0.5f, 0.5f},
        {-std::sin(angle) * kTextRadius, std::cos(angle) * kTextRadius}, {textWidth, 90});
    text.transform().SetLocalEulerAngles({0, 0, kHalfSlice});
    widgets::Label& name = AddLabel(text, "", 60, kCream);
    name.bold = true;
    name.SetWrap(false);
    name.SetBestFit(true, 28, 60);

    GameObject& icon = Element(engine, kSliceIcon, slice);
    Pin(icon, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 332}, {130, 130});
    auto& picture = icon.AddComponent<widgets::Image>();
    picture.preserveAspect = true;
    picture.raycastTarget = false;
    slice.AddComponent<Brisvale::CategorySlice>(
        Brisvale::CategorySlice::Parts{.fill = &disc, .name = &name, .icon = &icon});
}

std::shared_ptr<AnimationClip> SpinClip() {
    auto spin = std::make_shared<AnimationClip>("Spin");
    spin->SetRotationKeys(
        {{0, {0, 0, 720}}, {0.5f, {0, 0, 200}}, {1.0f, {0, 0, 30}}, {1.4f, {0, 0, 0}}},
        kWheelHolder);
    return spin;
}

// "CategoryWheel": its own canvas over the game, with the wheel centred on it (the wheel turns
// icons about this object's position), a pointer at the middle of the slice to play and the
// start button.
Brisvale::BVLCategorySelector& BuildWheel(Engine& engine, const Brisvale::EndScreen& finalVictory,
                                          Brisvale::BVLGameController& controller) {
    GameObject& wheelScreen = engine.CreateObject(kCategoryWheel);
    auto& canvas = wheelScreen.AddComponent<widgets::Canvas>();
    canvas.sortingOrder = kWheelCanvasOrder;
    wheelScreen.AddComponent<widgets::Image>().SetColor(kBackground);

    GameObject& title = Element(engine, "Title", wheelScreen);
    PinFromTop(title, 180, {900, 150});
    AddLabel(title, Text(engine, TextKey::WheelTitle), 110, kGold).bold = true;
    GameObject& info = Element(engine, "Info", wheelScreen);
    PinFromTop(info, 340, {900, 120});
    AddLabel(info, Text(engine, TextKey::WheelRules), 44, kCream);

    GameObject& holder = Element(engine, kWheelHolder, wheelScreen);
    Pin(holder, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {kWheelSide + 40, kWheelSide + 40});
    auto& rim = holder.AddComponent<widgets::Image>();
    rim.SetColor(kGold);
    rim.cornerRadius = (kWheelSide + 40) / 2;
    // The rim, slices, icons and hub spin as one picture; the upright names are drawn over it.
    holder.AddComponent<widgets::PictureLayer>();
    GameObject& wheel = Element(engine, kWheel, holder);
    Stretch(wheel, 20);
    GameObject& templateSlice = engine.CreateFromPrefab(kCategorySlice, SlicePrefab, &wheel);
    GameObject& hub = Element(engine, "Hub", holder);
    Pin(hub, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {140, 140});
    auto& hubImage = hub.AddComponent<widgets::Image>();
    hubImage.SetColor(kGold);
    hubImage.cornerRadius = 70;

    // Halfway across the slice to play, which covers its share counter-clockwise from the top.
    GameObject& pointer = Element(engine, "Pointer", wheelScreen);
    const float half = glm::radians(180.0f / static_cast<float>(std::size(kQuizCategories)));
    constexpr float kPointerRadius = kWheelSide / 2 + 70;
    Pin(pointer, {0.5f, 0.5f}, {0.5f, 0.5f},
        {-std::sin(half) * kPointerRadius, std::cos(half) * kPointerRadius}, {140, 140});
    pointer.transform().SetLocalEulerAngles({0, 0, glm::degrees(half)});
    AddLabel(pointer, "▼", 120, kGold);

    // Named by the selector once the spin stops.
    GameObject& chosen = Element(engine, kChosenCategory, wheelScreen);
    PinFromTop(chosen, 1395, {800, 80});
    widgets::Label& chosenName = AddLabel(chosen, "", 56, kGold);
    chosenName.bold = true;

    wheelScreen.AddComponent<Animation>().SetClip(SpinClip());
    auto& selector = wheelScreen.AddComponent<Brisvale::BVLCategorySelector>(
        Brisvale::BVLCategorySelector::Parts{
            .categories = LoadCategories(engine),
            .categoriesToVictory = kCategoriesToVictory,
            .victoryCanvas = finalVictory,
            .soundVictory = AudioClip::Load("sounds/victory"),
            .categoryWheelObject = &wheelScreen,
            .wheel = &wheel,
            .categoryObject = templateSlice.GetComponent<widgets::RectTransform>(),
            .chosenCategory = &chosenName,
            .gameController = &controller});

    widgets::Button& start = CaptionButton(engine, wheelScreen, "WheelStartButton",
                                           Text(engine, TextKey::StartButton), {520, 160});
    PinFromTop(start.gameObject(), 1490, {520, 160});
    start.onClick.AddListener([&selector, &wheelScreen] {
        selector.StartGame();
        wheelScreen.SetActive(false);
    });
    wheelScreen.SetActive(false);
    return selector;
}

}  // namespace

void BuildQuizGame2(Engine& engine) {
    QuizSceneObjects scene =
        BuildQuizScene(engine, {.sceneName = kQuizGame2Scene,
                                .title = Text(engine, TextKey::Quiz2StartTitle),
                                .subtitle = Text(engine, TextKey::Quiz2StartSubtitle),
                                .rules = Text(engine, TextKey::Quiz2Rules),
                                .playerSlots = kPlayerSlots,
                                .playerSlider = true,
                                .ranking = true});
    Brisvale::BVLGameController& controller = *scene.controller;
    // One correct answer per player and bonus level: five rising questions per category.
    scene.parts.questionsPerGroup = 1;

    const Brisvale::EndScreen finalVictory =
        RankingVictoryScreen(engine, *scene.canvas, "FinalVictoryCanvas", kPlayerSlots);
    EndButtons(engine, *finalVictory.screen, 1420);
    finalVictory.screen->SetActive(false);
    Brisvale::BVLCategorySelector& selector = BuildWheel(engine, finalVictory, controller);
    GameObject& wheelScreen = selector.gameObject();
    widgets::ListenWhileAlive(
        controller.gameObject(), selector.OnSetQuestions,
        [&controller](const std::vector<Brisvale::Types::Question>& questions) {
            controller.SetQuestions(questions);
        });
    widgets::ListenWhileAlive(controller.gameObject(), selector.OnStartGame,
                              [&controller] { controller.StartGame(); });

    // The start screen leads to the wheel; each category's victory screen leads back to it.
    widgets::ListenWhileAlive(wheelScreen, scene.startButton->onClick,
                              [&scene = *scene.startCanvas, &wheelScreen] {
                                  scene.SetActive(false);
                                  wheelScreen.SetActive(true);
                              });
    GameObject& victory = *scene.victoryCanvas;
    widgets::Button& next = CaptionButton(engine, victory, "NextCategoryButton",
                                          Text(engine, TextKey::NextCategoryButton), {520, 130});
    PinFromTop(next.gameObject(), 1420, {520, 130});
    widgets::ListenWhileAlive(wheelScreen, next.onClick, [&victory, &wheelScreen] {
        victory.SetActive(false);
        wheelScreen.SetActive(true);
    });
    controller.Attach(std::move(scene.parts));
}

}  // namespace cny::app
