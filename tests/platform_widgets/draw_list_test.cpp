/*
 * Checks the draw list that a frame produces from cameras, sprites, canvases, images, labels and
 * masks. Most tests build a small scene, call Frame and compare the resulting commands: their
 * order, their placement in screen pixels, their colours and their clipping. Canvas layouts are
 * made for a screen of 1080 x 1920, so a screen of 540 x 960 halves them, and y grows upwards.
 * World objects are placed through the camera instead. The best-fit and metrics tests check how
 * text is measured, which decides the size a label is drawn at.
 */
#include "platform/services.h"
#include "platform/widgets/camera.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "platform/widgets/rect_mask.h"
#include "platform/widgets/sprite_renderer.h"
#include "platform/widgets/text_metrics.h"
#include "platform/widgets/world_text.h"
#include "ui_fixture.h"

namespace cny::widgets::testing {
namespace {

// What a command shows: the picture of an image, the text of a text.
std::vector<std::string> Contents(const DrawList& list) {
    std::vector<std::string> contents;
    for (const DrawCommand& command : list.commands) {
        if (const auto* image = std::get_if<DrawImage>(&command)) {
            contents.push_back(image->picture);
        } else {
            // A command that is neither an image nor a text would make std::get throw, and the
            // test would fail here.
            contents.push_back(std::get<DrawText>(command).text);
        }
    }
    return contents;
}

// Images are named after their picture, so the contents of a frame show directly which objects
// were drawn and in what order.
struct DrawFixture : UiFixture {
    Image& AddImage(GameObject& parent, const std::string& picture, glm::vec2 size = {100, 100}) {
        auto& image = Element(picture, parent, size).AddComponent<Image>();
        image.picture = picture;
        return image;
    }
    Camera& AddCamera() {
        GameObject& object = engine.CreateObject("Main Camera");
        object.SetTag(Camera::kMainCameraTag);
        return object.AddComponent<Camera>();
    }
};

TEST_F(DrawFixture, TheWorldComesFirstThenCanvasesBySortingOrderInHierarchyOrder) {
    Camera& camera = AddCamera();
    camera.backgroundColor = Color::FromHex(0x880000);
    auto& back = engine.CreateObject("Back").AddComponent<SpriteRenderer>();
    // The pictures are named after the expected depth, not the order of creation: this sprite is
    // made first, but its order of 1 puts it above the other sprite and the text.
    back.picture = "world-front";
    back.sortingOrder = 1;
    engine.CreateObject("Front").AddComponent<SpriteRenderer>().picture = "world-back";
    engine.CreateObject("Greeting").AddComponent<WorldText>().text = "world-text";

    canvas.sortingOrder = 1;
    GameObject& panel = AddImage(canvasObject, "panel").gameObject();
    AddImage(panel, "panel-child");
    auto& caption = Element("Caption", panel, {100, 40}).AddComponent<Label>();
    caption.SetText("caption");
    // An inactive object and a disabled image are both left out, and "last" still follows the
    // caption.
    AddImage(canvasObject, "hidden").gameObject().SetActive(false);
    AddImage(canvasObject, "disabled").SetEnabled(false);
    AddImage(canvasObject, "last");

    GameObject& lowerRoot = engine.CreateObject("LowerCanvas");
    // Made after the fixture's canvas but with the lower order of 0, so its images come before the
    // panel.
    lowerRoot.AddComponent<Canvas>().sortingOrder = 0;
    AddImage(lowerRoot, "lower");
    GameObject& popup = AddImage(lowerRoot, "popup-parent").gameObject();
    GameObject& nested = Element("Popup", popup, {200, 200});
    auto& nestedCanvas = nested.AddComponent<Canvas>();
    // Takes this canvas out of its parent's place in the order: "lower-last" directly follows
    // "popup-parent", and the popup is drawn after both root canvases because 2 is the highest
    // order.
    nestedCanvas.overrideSorting = true;
    nestedCanvas.sortingOrder = 2;
    AddImage(nested, "popup");
    AddImage(lowerRoot, "lower-last");

    const DrawList frame = Frame();
    EXPECT_EQ(frame.clearColor, camera.backgroundColor);
    EXPECT_EQ(Contents(frame),
              (std::vector<std::string>{"world-back", "world-text", "world-front", "lower",
                                        "popup-parent", "lower-last", "panel", "panel-child",
                                        "caption", "last", "popup"}));
}

TEST_F(DrawFixture, ImagesCarryTheirFillTintAndMaterial) {
    Image& ring = AddImage(canvasObject, "Images/ring");
    ring.fillMethod = FillMethod::Radial360;
    ring.fillOrigin = RadialOrigin::Left;
    ring.fillClockwise = false;
    ring.fillAmount = 1.5f;
    ring.SetColor(Color{1, 0.5f, 1, 1});
    ring.materialColor = Color{0.5f, 1, 1, 0.5f};
    Image& bar = AddImage(canvasObject, "Images/bar");
    bar.fillMethod = FillMethod::Horizontal;
    bar.fillAmount = 0.25f;
    bar.fillFromRight = true;
    // An image with nothing filled still gives a command, with its amount raised from -0.2 to 0.
    Image& empty = AddImage(canvasObject, "Images/empty");
    empty.fillMethod = FillMethod::Radial360;
    empty.fillAmount = -0.2f;

    const DrawList frame = Frame();
    ASSERT_EQ(frame.commands.size(), 3u);
    const auto& drawnRing = std::get<DrawImage>(frame.commands[0]);
    EXPECT_EQ(drawnRing.fillMethod, FillMethod::Radial360);
    EXPECT_EQ(drawnRing.fillOrigin, RadialOrigin::Left);
    EXPECT_FALSE(drawnRing.fillClockwise);
    EXPECT_FLOAT_EQ(drawnRing.fillAmount, 1.0f) << "clamped";
    // The tint and the material colour are multiplied channel by channel: red 1 x 0.5, green 0.5 x
    // 1, blue 1 x 1 and alpha 1 x 0.5.
    EXPECT_EQ(drawnRing.color, (Color{0.5f, 0.5f, 1, 0.5f}));
    const auto& drawnBar = std::get<DrawImage>(frame.commands[1]);
    EXPECT_EQ(drawnBar.fillMethod, FillMethod::Horizontal);
    EXPECT_FLOAT_EQ(drawnBar.fillAmount, 0.25f);
    EXPECT_TRUE(drawnBar.fillFromRight);
    EXPECT_FLOAT_EQ(std::get<DrawImage>(frame.commands[2]).fillAmount, 0.0f);
}

TEST_F(DrawFixture, PlacementsAreScreenPixelsWithRotationAndScale) {
    engine.input().SetScreenSize({540, 960});
    Image& icon = AddImage(canvasObject, "icon", {100, 50});
    RectOf(icon.gameObject()).SetAnchoredPosition({200, 0});
    icon.transform().localScale = {2, 2, 1};
    icon.transform().SetLocalEulerAngles({0, 0, 30});

    const DrawList frame = Frame();
    const Placement& placement = std::get<DrawImage>(frame.commands.at(0)).placement;
    // Canvas scale 0.5: the pivot is 100 pixels right of the centre; the size doubles and halves.
    EXPECT_NEAR(placement.pivot.x, 370, 1e-3f);
    EXPECT_NEAR(placement.pivot.y, 480, 1e-3f);
    EXPECT_NEAR(placement.rotationDegrees, 30, 1e-3f);
    // The rectangle is the box before rotation, which is carried separately. Centred on the pivot,
    // it starts at 370 - 50 = 320 and 480 - 25 = 455.
    ExpectRect(placement.rect, {320, 455}, {100, 50});
}

TEST_F(DrawFixture, WorldObjectsAreDrawnThroughTheCamera) {
    Camera& camera = AddCamera();
    camera.orthographicSize = 5;  // 1920 pixels show 10 units: 192 pixels per unit
    camera.transform().localPosition = {1, 0, -10};
    GameObject& object = engine.CreateObject("Lantern");
    object.transform().localPosition = {2, 2, 0};
    auto& sprite = object.AddComponent<SpriteRenderer>();
    sprite.size = {1, 2};
    sprite.SetColor(Color::FromHex(0xFFD54F));
    // A child without a position of its own, so the text is centred on the same point as the
    // sprite.
    auto& text = engine.CreateObject("Label", &object).AddComponent<WorldText>();
    text.text = "福";
    text.fontSize = 0.5f;

    const DrawList frame = Frame();
    ASSERT_EQ(frame.commands.size(), 2u);
    const auto& drawn = std::get<DrawImage>(frame.commands[0]);
    // The object is 1 unit right of the camera and 2 above it, so its centre is 192 and 384 pixels
    // from the middle of the screen. Half the size of 192 x 384 is taken off to get the corner.
    ExpectRect(drawn.placement.rect, {540 + 192 - 96, 960 + 384 - 192}, {192, 384});
    EXPECT_EQ(drawn.color, sprite.GetColor());
    const auto& written = std::get<DrawText>(frame.commands[1]);
    EXPECT_FLOAT_EQ(written.fontSize, 96.0f);
    ExpectRect(written.placement.rect, {540 + 192 - 48, 960 + 384 - 48 * 1.2f}, {96, 96 * 1.2f});
    EXPECT_EQ(camera.ScreenToWorldPoint(camera.WorldToScreenPoint({2, 2, 0})), glm::vec3(2, 2, 0));
}

TEST_F(DrawFixture, MasksClipWhatIsBelowThem) {
    GameObject& viewport = Element("Viewport", canvasObject, {200, 100});
    viewport.AddComponent<RectMask>();
    Image& inside = AddImage(viewport, "row", {300, 300});
    AddImage(canvasObject, "outside");

    const DrawList frame = Frame();
    ASSERT_EQ(frame.commands.size(), 2u);
    const auto& clipped = std::get<DrawImage>(frame.commands[0]);
    ASSERT_TRUE(clipped.clip.has_value());
    // The mask of 200 x 100 is centred on the screen, so its corner is at 540 - 100 = 440 and 960
    // - 50 = 910.
    ExpectRect(*clipped.clip, {440, 910}, {200, 100});
    EXPECT_FALSE(std::get<DrawImage>(frame.commands[1]).clip.has_value());
    // The point at x 680 is right of the mask's edge at 640 but within the image, which ends at
    // 690. Clipping limits what is drawn, not what Contains answers.
    EXPECT_TRUE(inside.Contains({540 + 140, 960})) << "the graphic itself reaches that far";
}

// The screen is 1080 x 1920 with the canvas centred on it; each element is 100 x 100 and
// placed by its centre's offset from the screen's centre.
TEST_F(DrawFixture, WhatLiesWhollyOutsideTheViewIsLeftOut) {
    struct Case {
        const char* name;
        bool text;
        glm::vec2 offset;
        float rotation;
        bool drawn;
    };
    // The right edge is 540 from the centre. At 530 an image spans 480 to 580 and is drawn; at 600
    // it starts at 550 and is not. At 590 it would only touch the edge, but turned by 45 degrees
    // its corner reaches about 71 from its centre, to 519, and it is drawn. A text gets some
    // margin: 50 past the edge is still drawn, 210 is not.
    const Case cases[] = {
        {"an image in the middle", false, {0, 0}, 0, true},
        {"an image half over the right edge", false, {530, 0}, 0, true},
        {"an image just past the right edge", false, {600, 0}, 0, false},
        {"an image a screen to the right, as a screen waiting to slide in",
         false,
         {1080, 0},
         0,
         false},
        {"an image below the bottom", false, {0, -1020}, 0, false},
        {"an image past a corner that turns into the view", false, {590, 0}, 45, true},
        {"an image past the edge by half its side", false, {640, 0}, 0, false},
        {"a text there, whose letters may spill past its box", true, {640, 0}, 0, true},
        {"a text far past the edge", true, {800, 0}, 0, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        GameObject& object = Element(test.name, canvasObject, {100, 100});
        if (test.text) {
            object.AddComponent<Label>().SetText("年");
        } else {
            object.AddComponent<Image>();
        }
        RectOf(object).SetAnchoredPosition(test.offset);
        object.transform().SetLocalEulerAngles({0, 0, test.rotation});
        EXPECT_EQ(Frame().commands.size(), test.drawn ? 1u : 0u);
        // Hidden again, so that the next case counts only its own element.
        object.SetActive(false);
    }
}

TEST_F(DrawFixture, LabelsDrawTheirTextAlignedAtTheCanvasScale) {
    engine.input().SetScreenSize({540, 960});
    auto& label = Element("Title", canvasObject, {400, 100}).AddComponent<Label>();
    label.SetText("華語新年歌");
    label.SetFontSize(48);
    label.horizontalAlign = HorizontalAlign::Left;
    label.verticalAlign = VerticalAlign::Top;
    label.SetColor(Color::White());

    const auto frame = Frame();
    const auto& text = std::get<DrawText>(frame.commands.at(0));
    EXPECT_EQ(text.text, "華語新年歌");
    // The font size follows the canvas scale like the box does: 48 x 0.5.
    EXPECT_FLOAT_EQ(text.fontSize, 24.0f);
    EXPECT_EQ(text.horizontalAlign, HorizontalAlign::Left);
    EXPECT_EQ(text.verticalAlign, VerticalAlign::Top);
    EXPECT_EQ(text.color, Color::White());
    // Alignment is left to whoever draws the text: the box stays centred, with its corner at 270 -
    // 100 = 170 and 480 - 25 = 455.
    ExpectRect(text.placement.rect, {170, 455}, {200, 50});
}

TEST_F(DrawFixture, BestFitPicksTheLargestWholeSizeThatFits) {
    auto& label = Element("Title", canvasObject, {200, 60}).AddComponent<Label>();
    label.SetText("恭喜發財");
    label.SetWrap(false);
    label.SetBestFit(true, 10, 80);
    // Four characters one em wide in 200 units, one line 1.2 em high in 60: 50 just fits.
    EXPECT_FLOAT_EQ(label.ResolvedFontSize(), 50.0f);
    // Now the height decides: 36 / 1.2 = 30, while four characters of 30 need only 120 of the 200
    // in width.
    RectOf(label.gameObject()).SetSizeDelta({200, 36});
    EXPECT_FLOAT_EQ(label.ResolvedFontSize(), 30.0f);
    // With wrapping off, 21 characters at the minimum of 10 are 210 wide, which is still more than
    // 200.
    label.SetText("恭喜發財恭喜發財恭喜發財恭喜發財恭喜發財福");
    EXPECT_FLOAT_EQ(label.ResolvedFontSize(), 10.0f) << "nothing fits: the minimum";

    label.SetWrap(true);
    label.SetText("恭喜發財恭喜發財");
    RectOf(label.gameObject()).SetSizeDelta({200, 200});
    // Eight characters wrapped at 200: at 55 three lines of three are 198 high; at 56, 201.6.
    EXPECT_FLOAT_EQ(label.ResolvedFontSize(), 55.0f);
    // The canvas scale is 1 here, so the command carries the resolved size unchanged.
    EXPECT_FLOAT_EQ(std::get<DrawText>(Frame().commands.at(0)).fontSize, 55.0f);
}

class FixedMetrics final : public TextMetrics {
public:
    glm::vec2 Measure(std::string_view text, float fontSize, float, bool) const override {
        // The width counts bytes, which equals characters only for plain ASCII text such as "ab".
        // The wrap width is ignored, so the result is always a single line.
        return {static_cast<float>(text.size()) * fontSize, fontSize};
    }
};

TEST(TextMetrics, TextIsMeasuredByTheInstalledMetricsAndIsNothingWithoutThem) {
    Services services;
    EXPECT_EQ(MeasureText(services, "ab", 20, 0), glm::vec2(0, 0));
    services.Provide<TextMetrics>(std::make_unique<FixedMetrics>());
    // Two characters of 20 make 40, and the height is the font size itself.
    EXPECT_EQ(MeasureText(services, "ab", 20, 0), glm::vec2(40, 20));
}

}  // namespace
}  // namespace cny::widgets::testing
