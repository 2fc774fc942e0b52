/*
 * Builds the settings screen as a column of rows: sound effects, music, fullscreen, vibration and
 * language. The first four hold a switch that gets a pair of functions to read and write its
 * setting, so the rows keep no value of their own. Device rows go through a description that also
 * says whether the device can do it. Languages are buttons instead, and choosing one stores it and
 * loads this scene again. BuildSettings creates the click source before the rows, then connects
 * the four switches to it once they exist.
 */
#include "app/scenes/settings.h"

#include <functional>
#include <string>
#include <utility>

#include "app/scenes/building_blocks.h"
#include "app/scenes/start_menu.h"
#include "common/haptics.h"
#include "common/language.h"
#include "common/texts.h"
#include "platform/audio.h"
#include "platform/engine.h"
#include "platform/prefs.h"
#include "platform/widgets/button.h"
#include "platform/widgets/camera.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/event_system.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "platform/widgets/rect_transform.h"
#include "shell/advertising.h"
#include "shell/fullscreen_choice.h"
#include "shell/handling_back.h"
#include "shell/setting_switch.h"
#include "shell/sound_choice.h"

namespace cny::app {
namespace {

constexpr Color kTrackOff = Color::FromHex(0x3D0909);

// Layout of the 1080 x 1920 canvas, in canvas units from the top.
constexpr float kFirstRowTop = 340;
// A row is 210 high, so 40 units stay free between rows. The fifth row, index 4, starts at 340 + 4
// * 250 = 1340 and ends at 1550, inside the canvas height of 1920.
constexpr float kRowStep = 250;
constexpr glm::vec2 kRowSize{920, 210};
constexpr glm::vec2 kSwitchSize{240, kFingertip};
constexpr glm::vec2 kChoiceSize{220, kFingertip};

// The two functions let one kind of switch serve sound and device settings alike. They capture the
// engine by reference, so it must outlive the switch that holds them.
struct SwitchBinding {
    std::function<bool()> read;
    std::function<void(bool)> write;
};

// A row of the settings: a dark panel with a gold rim, the setting's name on the left.
GameObject& Row(Engine& engine, GameObject& canvas, std::string name, TextKey caption, int index) {
    GameObject& row = Element(engine, std::move(name), canvas);
    PinFromTop(row, kFirstRowTop + kRowStep * static_cast<float>(index), kRowSize);
    AddImage(row, kGold, 40);
    GameObject& inside = Element(engine, "Inside", row);
    // The inset leaves 6 units of the gold image visible on each side, which forms the rim.
    Stretch(inside, 6);
    AddImage(inside, kDeep, 35);
    GameObject& text = Element(engine, "Caption", row);
    // The name spans 50 to 610 from the row's left edge. The switch starts at 920 - 44 - 240 =
    // 636, so the two boxes don't overlap.
    Pin(text, {0, 0.5f}, {0, 0.5f}, {50, 0}, {560, 120});
    AddLabel(text, Text(engine, caption), 64, kCream, widgets::HorizontalAlign::Left).bold = true;
    return row;
}

// The row's switch at its right end: a rounded track with a cream knob and the state's word.
SettingSwitch& AddSwitch(Engine& engine, GameObject& row, std::string name, SwitchBinding binding) {
    GameObject& object = Element(engine, std::move(name), row);
    Pin(object, {1, 0.5f}, {1, 0.5f}, {-44, 0}, kSwitchSize);
    widgets::Image& track = AddImage(object, kTrackOff, kSwitchSize.y / 2);
    // AddDeviceRow and BuildSettings look this button up on the switch's own object, so it has to
    // stay here and not on a child.
    object.AddComponent<widgets::Button>();

    GameObject& word = Element(engine, "State", object);
    Stretch(word, 22);
    widgets::Label& stateText = AddLabel(word, "", 44, kCream);
    stateText.bold = true;

    GameObject& knob = Element(engine, "Knob", object);
    // With the knob centred vertically, this leaves 10 units of track above and below it.
    const float knobSide = kSwitchSize.y - 20;
    widgets::EnsureRectTransform(knob).SetSizeDelta({knobSide, knobSide});
    // The knob takes no pointer hits, so a press on it reaches the track underneath.
    AddImage(knob, kCream, knobSide / 2).raycastTarget = false;

    return object.AddComponent<SettingSwitch>(SettingSwitch::Parts{
        .read = std::move(binding.read),
        .write = std::move(binding.write),
        .track = &track,
        .knob = knob.GetComponent<widgets::RectTransform>(),
        .stateText = &stateText,
        .onText = Text(engine, TextKey::SwitchOn),
        .offText = Text(engine, TextKey::SwitchOff),
        .trackOn = kGold,
        .trackOff = kTrackOff,
        .textOn = kInk,
        .textOff = kCream,
    });
}

// The choice is captured by reference too, so pass one that outlives the screen, such as a
// constant, and not a temporary.
SwitchBinding SoundBinding(Engine& engine, const SoundChoice& choice) {
    return {[&engine, &choice] { return IsOn(engine.prefs(), choice); },
            [&engine, &choice](bool on) { Choose(engine, choice, on); }};
}

// Every switch clicks on the effects' source, so turning the effects on is heard at once.
AudioSource& AddClickSource(Engine& engine) {
    GameObject& sounds = engine.CreateObject("SoundEffects");
    sounds.SetTag(kSoundEffectsTag);
    auto& source = sounds.AddComponent<AudioSource>();
    source.playOnAwake = false;
    // The stored choice sets the starting volume; without this, clicks would sound on a freshly
    // opened screen even with the effects off.
    source.SetVolume(IsOn(engine.prefs(), kSoundEffects) ? kSoundEffects.volumeOn : 0.0f);
    return source;
}

void ClickOnChange(SettingSwitch& control, AudioSource& source) {
    // The clip is loaded once, here, and kept in the listener. The source is held by reference and
    // must last as long as the switch.
    control.onChanged.AddListener(
        [&source, click = AudioClip::Load("sounds/click")](bool) { source.PlayOneShot(click); });
}

// A row whose switch steers the device (its screen, its motor): dimmed, with the reason under the
// row's name, where the device cannot do it.
struct DeviceSetting {
    const char* rowName;
    TextKey caption;
    const char* switchName;
    SwitchBinding binding;
    // Taken once when the row is built, so a change while the screen is open shows only after it
    // is built again.
    bool available;
    TextKey unavailableReason;
};

SettingSwitch& AddDeviceRow(Engine& engine, GameObject& canvas, DeviceSetting setting, int index) {
    GameObject& row = Row(engine, canvas, setting.rowName, setting.caption, index);
    // Only the binding is moved out; the remaining fields are still intact for the code below.
    SettingSwitch& control = AddSwitch(engine, row, setting.switchName, std::move(setting.binding));
    if (!setting.available) {
        control.gameObject().GetComponent<widgets::Button>()->SetInteractable(false);
        // Found by the name Row gives it, so both must change together. The name moves up 24
        // units, and the reason sits 46 below the centre, its lower edge at 74, within the row's
        // half height of 105.
        row.FindChild("Caption")->GetComponent<widgets::RectTransform>()->SetAnchoredPosition(
            {50, 24});
        GameObject& reason = Element(engine, "Unavailable", row);
        Pin(reason, {0, 0.5f}, {0, 0.5f}, {50, -46}, {600, 56});
        AddLabel(reason, Text(engine, setting.unavailableReason), 38, kCream.WithAlpha(0.7f),
                 widgets::HorizontalAlign::Left);
    }
    return control;
}

// The values fill DeviceSetting by position, so their order must follow its fields.
DeviceSetting FullscreenSetting(Engine& engine) {
    return {"FullscreenRow",
            TextKey::FullscreenSetting,
            "FullscreenSwitch",
            {[&engine] { return IsFullscreen(engine); },
             [&engine](bool on) { ChooseFullscreen(engine, on); }},
            FullscreenAvailable(engine),
            TextKey::FullscreenUnavailable};
}

DeviceSetting VibrationSetting(Engine& engine) {
    return {"VibrationRow",
            TextKey::VibrationSetting,
            "VibrationSwitch",
            {[&engine] { return HapticsOn(engine); },
             [&engine](bool on) { ChooseHaptics(engine, on); }},
            HapticsAvailable(engine),
            TextKey::VibrationUnavailable};
}

// The languages side by side, each named in itself; the one in use is gold. Choosing another
// builds the screen again in it.
void AddLanguageRow(Engine& engine, GameObject& canvas, int index) {
    GameObject& row = Row(engine, canvas, "LanguageRow", TextKey::LanguageSetting, index);
    float fromRight = -44;
    // Placed from the right edge inwards, hence the reverse order: the last language sits at -44,
    // the one before it at -44 - 240 = -284, and the row reads left to right in the order of
    // kLanguages.
    for (auto language = kLanguages.rbegin(); language != kLanguages.rend(); ++language) {
        const bool inUse = *language == CurrentLanguage(engine);
        GameObject& object =
            Element(engine, std::string("Language_") + std::string(LanguageCode(*language)), row);
        Pin(object, {1, 0.5f}, {1, 0.5f}, {fromRight, 0}, kChoiceSize);
        fromRight -= kChoiceSize.x + 20;
        AddImage(object, kGold, kChoiceSize.y / 2);
        GameObject& face = Element(engine, "Face", object);
        Stretch(face, 6);
        // The radius shrinks by the same 6 units as the inset, so the rim keeps an even width
        // round the ends.
        AddImage(face, inUse ? kGold : kDeep, kChoiceSize.y / 2 - 6).raycastTarget = false;
        TextChild(engine, face, std::string(LanguageName(*language)), 42, inUse ? kInk : kCream)
            .bold = true;
        // The language in use gets no button, so pressing it doesn't reload the scene.
        if (!inUse) {
            object.AddComponent<widgets::Button>().onClick.AddListener(
                [&engine, chosen = *language] {
                    // The choice must be made before the load, because the new screen takes its
                    // texts and its gold mark from the current language.
                    ChooseLanguage(engine, chosen);
                    engine.LoadScene(kSettingsScene);
                });
        }
    }
}

// The back button, and the back key, which does the same.
void AddWaysBack(Engine& engine, GameObject& canvas) {
    const auto toStartMenu = [&engine] { engine.LoadScene(kStartMenuScene); };
    GameObject& object = Element(engine, "BackButton", canvas);
    Pin(object, {0, 1}, {0, 1}, {70, -80}, {kFingertip, kFingertip});
    RoundIconFace(engine, object, "Images/icon_back");
    object.AddComponent<widgets::Button>().onClick.AddListener(toStartMenu);
    engine.CreateObject("Settings").AddComponent<HandlingBack>(HandlingBack::Parts{toStartMenu});
}

}  // namespace

void BuildSettings(Engine& engine) {
    GameObject& cameraObject = engine.CreateObject("Main Camera");
    cameraObject.SetTag(widgets::Camera::kMainCameraTag);
    cameraObject.AddComponent<widgets::Camera>().backgroundColor = kBackground;

    GameObject& canvas = engine.CreateObject("Canvas");
    canvas.AddComponent<widgets::Canvas>();
    AddFrame(engine, canvas);
    AddWaysBack(engine, canvas);
    Caption(engine, canvas, "Title", Text(engine, TextKey::Settings), 90, {600, 150}, 110, kGold)
        .bold = true;

    AudioSource& clicks = AddClickSource(engine);
    SettingSwitch& effects =
        AddSwitch(engine, Row(engine, canvas, "SoundRow", TextKey::SoundEffectsSetting, 0),
                  "SoundSwitch", SoundBinding(engine, kSoundEffects));
    SettingSwitch& music =
        AddSwitch(engine, Row(engine, canvas, "MusicRow", TextKey::MusicSetting, 1), "MusicSwitch",
                  SoundBinding(engine, kMusic));
    SettingSwitch& fullscreen = AddDeviceRow(engine, canvas, FullscreenSetting(engine), 2);
    SettingSwitch& vibration = AddDeviceRow(engine, canvas, VibrationSetting(engine), 3);
    AddLanguageRow(engine, canvas, 4);
    // An unavailable switch is connected as well; its button is already disabled.
    for (SettingSwitch* control : {&effects, &music, &fullscreen, &vibration}) {
        ClickOnChange(*control, clicks);
    }

    engine.CreateObject("Advertising")
        .AddComponent<AdmobController>(AdmobController::Parts{.bannerAdUnitId = kBannerAdUnitId});
    AddFocusRing(engine);
    // Focus starts on the sound switch, whose button is never disabled here, unlike those of the
    // device rows.
    engine.CreateObject("EventSystem").AddComponent<widgets::EventSystem>().firstSelected =
        effects.gameObject().GetComponent<widgets::Button>();
}

}  // namespace cny::app
