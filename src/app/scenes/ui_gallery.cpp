/*
 * Builds a single screen that stacks samples of the UI widgets in one column on a canvas.
 * BuildUiGallery makes the camera, the canvas and the column, then calls one helper per section,
 * and the order of those calls is the order down the screen. The helpers share the content object
 * as parent and wire widgets together through plain pointers and references. Two small components
 * supply the behaviour: FillSweep moves the filled images frame by frame, and ClickResponder ties
 * the button to the counter and the sound. The play button travels back from AddButtons to become
 * the event system's first selection.
 */
#include "app/scenes/ui_gallery.h"

#include <cmath>

#include "app/scenes/building_blocks.h"
#include "common/texts.h"
#include "platform/animation.h"
#include "platform/audio.h"
#include "platform/log.h"
#include "platform/widgets/button.h"
#include "platform/widgets/camera.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/event_system.h"
#include "platform/widgets/grid_layout_group.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "platform/widgets/layout_element.h"
#include "platform/widgets/layout_group.h"
#include "platform/widgets/rect_transform.h"
#include "platform/widgets/slider.h"

namespace cny::app {
namespace {

constexpr Color kBrownInk = Color::FromHex(0x3E2723);
constexpr Color kJade = Color::FromHex(0x2E7D32);

// Sweeps an image's fill from empty to full and over again, on game time, starting part-way so
// the first frames already show a clear share. Like the gallery's other loop it rests while the
// player is idle.
class FillSweep : public Component {
public:
    widgets::Image* image = nullptr;
    float secondsPerSweep = 3.0f;
    float startFraction = 0.5f;

protected:
    // The image pointer is followed without a check and secondsPerSweep is a divisor, so both must
    // be set before the first update; a duration of zero would turn the fraction into a NaN.
    void Update() override {
        const GameTime& time = engine().time();
        // Time is summed here instead of being read from a clock, so a pace below one slows the
        // sweep and a pace of zero holds it still, with no jump when it resumes. The sum is a
        // double so that small frame steps still count once it has grown large.
        sweptSeconds_ += time.deltaTime * time.IdlePace();
        // The remainder stays below 1, so a nearly full image drops straight to empty. With the
        // defaults the fill starts at 0.5, wraps to 0 after 1.5 seconds (0.5 + 1.5 / 3 = 1) and is
        // back at 0.5 after 3.
        image->fillAmount =
            std::fmod(startFraction + static_cast<float>(sweptSeconds_) / secondsPerSweep, 1.0f);
    }

private:
    double sweptSeconds_ = 0;
};

// Counts the clicks on the gallery's button, shows the count and plays the click sound.
class ClickResponder : public Component {
public:
    widgets::Label* label = nullptr;
    AudioSource* source = nullptr;
    std::shared_ptr<const AudioClip> sound;

    // The count goes up before it is shown, so the first click reads 1; the 0 before it is written
    // by AddButtons. The sound is optional: with no clip a click is still counted, shown and
    // logged. The label must be set beforehand, and so must the source once there is a clip.
    void Respond() {
        ++count_;
        label->SetText(FormatText(engine(), TextKey::ClickCount, count_));
        Log::Info("Gallery button clicked ({0})", count_);
        if (sound) {
            source->PlayOneShot(sound);
        }
    }

private:
    int count_ = 0;
};

void Heading(Engine& engine, GameObject& content, std::string text) {
    GameObject& object = Element(engine, "Heading", content);
    Prefer(object, -1, 52);
    AddLabel(object, std::move(text), 38, kGold, widgets::HorizontalAlign::Left);
}

// Children take their preferred sizes and are not stretched, so they gather in the middle and the
// spare width stays at the two ends. An element put into such a row therefore needs its own Prefer
// call to get a sensible size.
template <typename Group>
Group& Row(GameObject& object, float spacing) {
    auto& group = object.AddComponent<Group>();
    group.SetSpacing(spacing);
    group.SetChildAlignment(widgets::ChildAlignment::MiddleCenter);
    group.SetChildControlSize(true, true);
    group.SetChildForceExpand(false, false);
    return group;
}

void AddLabels(Engine& engine, GameObject& content) {
    Heading(engine, content, Text(engine, TextKey::GalleryLabels));
    GameObject& row = Element(engine, "ChineseLabels", content);
    Prefer(row, -1, 96);
    Row<widgets::HorizontalLayoutGroup>(row, 36);
    for (const char* text : {"華語新年歌", "粵語新年歌", "恭喜發財"}) {
        GameObject& label = Element(engine, text, row);
        Prefer(label, -1, 96);
        AddLabel(label, text, 58, kCream);
    }
    GameObject& latin = Element(engine, "LatinLabel", content);
    Prefer(latin, -1, 110);
    AddLabel(latin,
             "Happy New Year! Long Latin text wraps at the edge of its box, word by word, "
             "and keeps its alignment.",
             38, kCream, widgets::HorizontalAlign::Left);
}

// A filled image over a dim copy of its whole shape, so the missing share reads as missing.
widgets::Image& FillImage(Engine& engine, GameObject& row, std::string name, glm::vec2 size,
                          Color color, widgets::FillMethod method, float secondsPerSweep) {
    // The holder carries the size and the dim shape, and the filled image is stretched over it as
    // a child, so the row places both as one. The returned reference is the moving image, which
    // lets AddFills change its origin and direction afterwards.
    GameObject& holder = Element(engine, std::move(name), row);
    Prefer(holder, size.x, size.y);
    AddImage(holder, kBrownInk.WithAlpha(0.6f), 12);
    GameObject& filled = Element(engine, "Fill", holder);
    Stretch(filled);
    widgets::Image& image = AddImage(filled, color);
    image.fillMethod = method;
    auto& sweep = filled.AddComponent<FillSweep>();
    sweep.image = &image;
    sweep.secondsPerSweep = secondsPerSweep;
    return image;
}

void AddFills(Engine& engine, GameObject& content) {
    Heading(engine, content, Text(engine, TextKey::GalleryFills));
    GameObject& row = Element(engine, "Fills", content);
    Prefer(row, -1, 200);
    Row<widgets::HorizontalLayoutGroup>(row, 48);

    FillImage(engine, row, "RadialFromTop", {180, 180}, kGold, widgets::FillMethod::Radial360,
              3.0f);
    widgets::Image& counter = FillImage(engine, row, "RadialFromLeftCounterClockwise", {180, 180},
                                        kJade, widgets::FillMethod::Radial360, 4.0f);
    counter.fillOrigin = widgets::RadialOrigin::Left;
    counter.fillClockwise = false;

    // The corner radii follow from the heights: the track is 64 high with a radius of 32, and the
    // bar, inset by 8 on each side, is 64 - 16 = 48 high with a radius of 24. Both ends stay round
    // only if height, inset and radii change together.
    GameObject& track = Element(engine, "ProgressTrack", row);
    Prefer(track, 420, 64);
    auto& trackImage = track.AddComponent<widgets::Image>();
    trackImage.SetColor(kBrownInk);
    trackImage.cornerRadius = 32;
    GameObject& bar = Element(engine, "ProgressBar", track);
    Stretch(bar, 8);
    auto& barImage = bar.AddComponent<widgets::Image>();
    barImage.SetColor(kGold);
    barImage.cornerRadius = 24;
    barImage.fillMethod = widgets::FillMethod::Horizontal;
    auto& sweep = bar.AddComponent<FillSweep>();
    sweep.image = &barImage;
    sweep.secondsPerSweep = 5.0f;
}

widgets::Button& AddButton(Engine& engine, GameObject& row, std::string name, std::string text) {
    GameObject& object = Element(engine, std::move(name), row);
    Prefer(object, 360, 120);
    auto& image = object.AddComponent<widgets::Image>();
    image.SetColor(kCream);
    image.cornerRadius = 28;
    TextChild(engine, object, std::move(text), 42, kBrownInk);
    return object.AddComponent<widgets::Button>();
}

widgets::Button& AddButtons(Engine& engine, GameObject& content, GameObject& gallery) {
    Heading(engine, content, Text(engine, TextKey::GalleryButtons));
    GameObject& row = Element(engine, "Buttons", content);
    Prefer(row, -1, 130);
    Row<widgets::HorizontalLayoutGroup>(row, 40);

    widgets::Button& play =
        AddButton(engine, row, "PlaySoundButton", Text(engine, TextKey::PlaySoundButton));
    widgets::Button& disabled =
        AddButton(engine, row, "DisabledButton", Text(engine, TextKey::DisabledButton));
    disabled.SetInteractable(false);

    GameObject& clicks = Element(engine, "ClickCount", content);
    Prefer(clicks, -1, 50);
    auto& responder = clicks.AddComponent<ClickResponder>();
    responder.label = &AddLabel(clicks, FormatText(engine, TextKey::ClickCount, 0), 34, kCream);
    // The audio source is added to the object passed as gallery, which is the canvas, while the
    // responder sits on the counter's object. playOnAwake is turned off so that only a click makes
    // a sound.
    responder.source = &gallery.AddComponent<AudioSource>();
    responder.source->playOnAwake = false;
    responder.sound = AudioClip::Load("sounds/click");
    // The listener holds a reference to the responder, so the counter's object has to live as long
    // as the button can be clicked. Both hang below the same content object.
    play.onClick.AddListener([&responder] { responder.Respond(); });
    return play;
}

void AddSlider(Engine& engine, GameObject& content) {
    Heading(engine, content, Text(engine, TextKey::GallerySlider));
    GameObject& row = Element(engine, "SliderRow", content);
    Prefer(row, -1, 90);
    Row<widgets::HorizontalLayoutGroup>(row, 40);

    GameObject& sliderObject = Element(engine, "Slider", row);
    Prefer(sliderObject, 600, 60);
    GameObject& background = Element(engine, "Background", sliderObject);
    // An inset of 18 leaves 60 - 36 = 24 of the slider's height, which the radius of 12 rounds off
    // fully. The fill area below uses the same inset, so a full fill covers the background
    // exactly.
    Stretch(background, 18);
    auto& backgroundImage = background.AddComponent<widgets::Image>();
    backgroundImage.SetColor(kBrownInk);
    backgroundImage.cornerRadius = 12;

    GameObject& fillArea = Element(engine, "Fill Area", sliderObject);
    Stretch(fillArea, 18);
    GameObject& fill = Element(engine, "Fill", fillArea);
    Stretch(fill);  // the slider moves its right edge to the value
    auto& fillImage = fill.AddComponent<widgets::Image>();
    fillImage.SetColor(kGold);
    fillImage.cornerRadius = 12;

    GameObject& slideArea = Element(engine, "Handle Slide Area", sliderObject);
    Stretch(slideArea);
    // The slide area is 30 narrower at each end, half the handle's width of 60, so the handle
    // stays inside the slider at both extremes. Of 600 units 540 are left for travel: at value 6
    // of 10 the handle's centre stands at 30 + 0.6 * 540 = 354.
    slideArea.GetComponent<widgets::RectTransform>()->SetOffsetMin({30, 0});
    slideArea.GetComponent<widgets::RectTransform>()->SetOffsetMax({-30, 0});
    GameObject& handle = Element(engine, "Handle", slideArea);
    // As tall as the slide area, 60 wide; the slider moves its anchors to the value.
    handle.GetComponent<widgets::RectTransform>()->SetAnchors({0, 0}, {0, 1});
    handle.GetComponent<widgets::RectTransform>()->SetSizeDelta({60, 0});
    auto& handleImage = handle.AddComponent<widgets::Image>();
    handleImage.SetColor(kCream);
    handleImage.cornerRadius = 30;

    GameObject& valueObject = Element(engine, "SliderValue", row);
    Prefer(valueObject, 240, 60);
    widgets::Label& valueLabel =
        AddLabel(valueObject, "", 40, kCream, widgets::HorizontalAlign::Left);

    auto& slider = sliderObject.AddComponent<widgets::Slider>();
    slider.targetGraphic = &handleImage;
    slider.fillRect = fill.GetComponent<widgets::RectTransform>();
    slider.handleRect = handle.GetComponent<widgets::RectTransform>();
    // The order matters: the range is set before the value, so that 6 is measured against 0 to 10,
    // and the listener is added before SetValue, so that this first change can fill the label,
    // which starts empty.
    slider.SetRange(0, 10);
    slider.SetWholeNumbers(true);
    slider.onValueChanged.AddListener([&engine, &valueLabel](float value) {
        valueLabel.SetText(FormatText(engine, TextKey::SliderValue, value));
    });
    slider.SetValue(6);
}

void AddGrid(Engine& engine, GameObject& content) {
    Heading(engine, content, Text(engine, TextKey::GalleryLayouts));
    GameObject& gridObject = Element(engine, "Grid", content);
    // Eight tiles in four columns make two rows, hence two cells of 110 and one gap of 16, 236 in
    // all. A ninth tile would start a third row and need 126 more here.
    Prefer(gridObject, -1, 2 * 110 + 16);
    auto& grid = gridObject.AddComponent<widgets::GridLayoutGroup>();
    grid.SetCellSize({110, 110});
    grid.SetSpacing({16, 16});
    grid.SetConstraint(widgets::GridLayoutGroup::Constraint::FixedColumnCount, 4);
    grid.SetChildAlignment(widgets::ChildAlignment::MiddleCenter);
    for (const char* letter : {"新", "年", "快", "樂", "恭", "喜", "發", "財"}) {
        GameObject& tile = Element(engine, letter, gridObject);
        auto& image = tile.AddComponent<widgets::Image>();
        image.SetColor(kCream);
        image.cornerRadius = 16;
        TextChild(engine, tile, letter, 64, kBackground);
    }
}

// One loop lasts two seconds, and the first and last keys are equal, so it repeats without a jump.
// The scale peaks twice per loop, at 0.5 and 1.5 seconds, between the outermost angles of -12 and
// 12 degrees.
std::shared_ptr<AnimationClip> SwingClip() {
    auto clip = std::make_shared<AnimationClip>("Swing", WrapMode::Loop);
    clip->SetRotationKeys({{0.0f, {0, 0, -12}}, {1.0f, {0, 0, 12}}, {2.0f, {0, 0, -12}}});
    clip->SetScaleKeys({{0.0f, {1, 1, 1}},
                        {0.5f, {1.08f, 1.08f, 1}},
                        {1.0f, {1, 1, 1}},
                        {1.5f, {1.08f, 1.08f, 1}},
                        {2.0f, {1, 1, 1}}});
    return clip;
}

void AddAnimation(Engine& engine, GameObject& content) {
    Heading(engine, content, Text(engine, TextKey::GalleryAnimation));
    GameObject& holder = Element(engine, "LanternHolder", content);
    // The height leaves room for the pulse: the lantern is 170 high and hangs from the top edge,
    // and at its largest scale it reaches 170 * 1.08 = 183.6.
    Prefer(holder, -1, 190);
    GameObject& lantern = Element(engine, "Lantern", holder);
    auto& rect = *lantern.GetComponent<widgets::RectTransform>();
    rect.SetPivot({0.5f, 1.0f});  // it swings from its string
    rect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    rect.SetSizeDelta({150, 170});
    auto& image = lantern.AddComponent<widgets::Image>();
    image.SetColor(Color::FromHex(0xE53935));
    image.cornerRadius = 60;
    TextChild(engine, lantern, "福", 84, kGold);
    auto& animation = lantern.AddComponent<Animation>();
    animation.SetClip(SwingClip());
    animation.restWhenIdle = true;
}

}  // namespace

void BuildUiGallery(Engine& engine) {
    GameObject& cameraObject = engine.CreateObject("Main Camera");
    cameraObject.SetTag(widgets::Camera::kMainCameraTag);
    cameraObject.AddComponent<widgets::Camera>().backgroundColor = kBackground;

    GameObject& canvasObject = engine.CreateObject("Canvas");
    canvasObject.AddComponent<widgets::Canvas>();

    GameObject& panel = Element(engine, "Panel", canvasObject);
    Stretch(panel, 24);
    auto& panelImage = panel.AddComponent<widgets::Image>();
    panelImage.SetColor(kPanel);
    panelImage.cornerRadius = 40;

    GameObject& content = Element(engine, "Content", canvasObject);
    Stretch(content, 56);
    // The column stretches its children to its full width but keeps their preferred heights. Those
    // add up to 1524, and the 14 gaps of 14 between the 15 children bring it to 1720, a sum to
    // check before adding a section.
    auto& stack = content.AddComponent<widgets::VerticalLayoutGroup>();
    stack.SetSpacing(14);
    stack.SetChildAlignment(widgets::ChildAlignment::UpperCenter);
    stack.SetChildControlSize(true, true);
    stack.SetChildForceExpand(true, false);

    GameObject& title = Element(engine, "Title", content);
    Prefer(title, -1, 110);
    AddLabel(title, Text(engine, TextKey::GalleryTitle), 72, Color::White()).bold = true;

    AddLabels(engine, content);
    AddFills(engine, content);
    widgets::Button& play = AddButtons(engine, content, canvasObject);
    AddSlider(engine, content);
    AddGrid(engine, content);
    AddAnimation(engine, content);

    // The event system comes last because it needs the button that AddButtons returned.
    engine.CreateObject("EventSystem").AddComponent<widgets::EventSystem>().firstSelected = &play;
}

}  // namespace cny::app
