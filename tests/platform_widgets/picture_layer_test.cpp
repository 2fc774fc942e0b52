/*
 * Builds small element trees on the fixture's canvas and checks the draw list made from them when
 * an object carries a PictureLayer. The frame's commands then hold one image command with the
 * layer's PictureName, and a DrawLayer of the same name holds the images below that object, placed
 * from the layer's lower-left corner. Texts stay in the frame's own list, and images under a
 * RectMask are drawn there too. Frame() builds a new list at each call, so a change to the tree
 * shows in the next one.
 */
#include "platform/widgets/picture_layer.h"

#include <gtest/gtest.h>

#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "platform/widgets/rect_mask.h"
#include "ui_fixture.h"

namespace cny::widgets::testing {
namespace {

struct PictureLayerTest : UiFixture {
    Image& AddImage(GameObject& parent, const std::string& picture, glm::vec2 size) {
        auto& image = Element(picture, parent, size).AddComponent<Image>();
        image.picture = picture;
        return image;
    }
    static const std::string& PictureOf(const DrawCommand& command) {
        return std::get<DrawImage>(command).picture;
    }
};

// Before "wheel", its layer's picture (where its first image would be) and its label; then
// what follows the layer as usual.
TEST_F(PictureLayerTest, TheLayersImagesGoIntoItsPictureAndItsTextsStayInTheList) {
    AddImage(canvasObject, "back", {1080, 1920});
    GameObject& wheel = Element("Wheel", canvasObject, {400, 400});
    auto& layer = wheel.AddComponent<PictureLayer>();
    AddImage(wheel, "slice", {400, 400});
    Element("Name", wheel, {200, 50}).AddComponent<Label>().SetText("歌曲");
    AddImage(wheel, "icon", {60, 60});
    AddImage(canvasObject, "front", {100, 100});

    const DrawList frame = Frame();
    ASSERT_EQ(frame.commands.size(), 4u);
    EXPECT_EQ(PictureOf(frame.commands[0]), "back");
    EXPECT_EQ(PictureOf(frame.commands[1]), layer.PictureName());
    EXPECT_EQ(std::get<DrawText>(frame.commands[2]).text, "歌曲");
    EXPECT_EQ(PictureOf(frame.commands[3]), "front");
    // Centred on the 1080 x 1920 canvas, the 400 x 400 wheel starts at 540 - 200 = 340 and 960 -
    // 200 = 760.
    ExpectRect(std::get<DrawImage>(frame.commands[1]).placement.rect, {340, 760}, {400, 400});

    ASSERT_EQ(frame.layers.size(), 1u);
    const DrawLayer& picture = frame.layers[0];
    EXPECT_EQ(picture.name, layer.PictureName());
    EXPECT_EQ(picture.size, glm::vec2(400, 400));
    ASSERT_EQ(picture.commands.size(), 2u);
    EXPECT_EQ(PictureOf(picture.commands[0]), "slice");
    ExpectRect(std::get<DrawImage>(picture.commands[0]).placement.rect, {0, 0}, {400, 400});
    EXPECT_EQ(PictureOf(picture.commands[1]), "icon");
    // Inside the layer the icon is placed from the wheel's corner, not the screen's: (400 - 60) /
    // 2 = 170 on both axes.
    ExpectRect(std::get<DrawImage>(picture.commands[1]).placement.rect, {170, 170}, {60, 60});

    layer.SetEnabled(false);
    EXPECT_TRUE(Frame().layers.empty()) << "a disabled layer draws its images one by one";
}

// The picture is the same however the layer is turned: what turns with it is unturned inside.
TEST_F(PictureLayerTest, TurningTheLayerTurnsItsPictureAndNotWhatIsInIt) {
    GameObject& wheel = Element("Wheel", canvasObject, {400, 400});
    wheel.AddComponent<PictureLayer>();
    Image& slice = AddImage(wheel, "slice", {100, 40});
    // Off the centre and with a turn of its own, the slice would show it if the wheel's turn
    // leaked into its placement.
    RectOf(slice.gameObject()).SetAnchoredPosition({100, 0});
    slice.transform().SetLocalEulerAngles({0, 0, 30});

    const DrawList still = Frame();
    for (float degrees : {13.7f, 90.0f, 217.3f}) {
        wheel.transform().SetLocalEulerAngles({0, 0, degrees});
        const DrawList turned = Frame();
        // This comparison is exact, so even a rounding difference left by the wheel's angle would
        // fail it.
        EXPECT_EQ(turned.layers, still.layers) << degrees;
        EXPECT_NEAR(std::get<DrawImage>(turned.commands[0]).placement.rotationDegrees, degrees,
                    1e-3f);
    }
    const DrawImage& inside = std::get<DrawImage>(still.layers[0].commands[0]);
    EXPECT_NEAR(inside.placement.rotationDegrees, 30.0f, 1e-3f);
    // The rectangle is the unturned one, with its angle kept apart: centre (200 + 100, 200) less
    // half of 100 x 40 gives (250, 180).
    ExpectRect(inside.placement.rect, {250, 180}, {100, 40});
}

TEST_F(PictureLayerTest, ImagesUnderAMaskAreDrawnOnTheirOwn) {
    GameObject& wheel = Element("Wheel", canvasObject, {400, 400});
    wheel.AddComponent<PictureLayer>();
    GameObject& window = Element("Window", wheel, {200, 200});
    window.AddComponent<RectMask>();
    AddImage(window, "masked", {300, 300});
    const DrawList frame = Frame();
    EXPECT_TRUE(frame.layers.empty());
    ASSERT_EQ(frame.commands.size(), 1u);
    EXPECT_EQ(PictureOf(frame.commands[0]), "masked");
}

}  // namespace
}  // namespace cny::widgets::testing
