#include "platform/backend/sdl/mesh.h"

#include <gtest/gtest.h>

#include <numbers>

namespace cny::sdl {
namespace {

ui::DrawImage ImageAt(glm::vec2 min, glm::vec2 size) {
    ui::DrawImage image;
    image.placement.rect = {min, size};
    image.placement.pivot = min + size * 0.5f;
    return image;
}

// The bounding box of a mesh's vertices.
ui::ScreenRect Bounds(const Mesh& mesh) {
    glm::vec2 lo(1e9f);
    glm::vec2 hi(-1e9f);
    for (const MeshVertex& vertex : mesh.vertices) {
        lo = glm::min(lo, vertex.position);
        hi = glm::max(hi, vertex.position);
    }
    return {lo, hi - lo};
}

TEST(Mesh, PlainRectangleCoversItsAreaWithPictureCoordinatesFromTheTopLeft) {
    const Mesh mesh = BuildImageMesh(ImageAt({10, 20}, {100, 50}));
    EXPECT_FLOAT_EQ(mesh.Area(), 5000.0f);
    for (const MeshVertex& vertex : mesh.vertices) {
        // The picture's top edge (uv y = 0) is at the rectangle's top (largest y).
        EXPECT_FLOAT_EQ(vertex.uv.x, (vertex.position.x - 10.0f) / 100.0f);
        EXPECT_FLOAT_EQ(vertex.uv.y, 1.0f - (vertex.position.y - 20.0f) / 50.0f);
    }
}

TEST(Mesh, HorizontalFillKeepsTheFractionFromTheChosenEdge) {
    ui::DrawImage image = ImageAt({0, 0}, {200, 40});
    image.fillMethod = ui::FillMethod::Horizontal;
    image.fillAmount = 0.25f;
    Mesh mesh = BuildImageMesh(image);
    EXPECT_FLOAT_EQ(mesh.Area(), 2000.0f);
    EXPECT_EQ(Bounds(mesh), (ui::ScreenRect{{0, 0}, {50, 40}}));

    image.fillFromRight = true;
    mesh = BuildImageMesh(image);
    EXPECT_EQ(Bounds(mesh), (ui::ScreenRect{{150, 0}, {50, 40}}));
    for (const MeshVertex& vertex : mesh.vertices) {
        EXPECT_GE(vertex.uv.x, 0.75f - 1e-6f) << "the picture is cut, not squeezed";
    }

    image.fillAmount = 0.0f;
    EXPECT_TRUE(BuildImageMesh(image).Empty());
    image.fillAmount = 3.0f;  // clamped to a full fill
    EXPECT_FLOAT_EQ(BuildImageMesh(image).Area(), 8000.0f);
}

TEST(Mesh, RadialFillSweepsFromItsOriginInTheChosenDirection) {
    struct Case {
        ui::RadialOrigin origin;
        bool clockwise;
        float amount;
        float area;  // of a 100x100 square
        ui::ScreenRect bounds;
    };
    const Case cases[] = {
        {ui::RadialOrigin::Top, true, 0.25f, 2500, {{50, 50}, {50, 50}}},   // upper right
        {ui::RadialOrigin::Top, false, 0.25f, 2500, {{0, 50}, {50, 50}}},   // upper left
        {ui::RadialOrigin::Top, true, 0.5f, 5000, {{50, 0}, {50, 100}}},    // right half
        {ui::RadialOrigin::Bottom, true, 0.5f, 5000, {{0, 0}, {50, 100}}},  // left half
        {ui::RadialOrigin::Right, true, 0.25f, 2500, {{50, 0}, {50, 50}}},  // lower right
        {ui::RadialOrigin::Left, false, 0.125f, 1250, {{0, 0}, {50, 50}}},  // to the corner
        {ui::RadialOrigin::Top, true, 0.75f, 7500, {{0, 0}, {100, 100}}},
        {ui::RadialOrigin::Top, true, 0.875f, 8750, {{0, 0}, {100, 100}}},
        {ui::RadialOrigin::Top, true, 1.0f, 10000, {{0, 0}, {100, 100}}},
    };
    for (const Case& c : cases) {
        ui::DrawImage image = ImageAt({0, 0}, {100, 100});
        image.fillMethod = ui::FillMethod::Radial360;
        image.fillOrigin = c.origin;
        image.fillClockwise = c.clockwise;
        image.fillAmount = c.amount;
        const Mesh mesh = BuildImageMesh(image);
        EXPECT_NEAR(mesh.Area(), c.area, 0.5f) << c.amount;
        const ui::ScreenRect bounds = Bounds(mesh);
        EXPECT_NEAR(bounds.min.x, c.bounds.min.x, 1e-3f) << c.amount;
        EXPECT_NEAR(bounds.min.y, c.bounds.min.y, 1e-3f) << c.amount;
        EXPECT_NEAR(bounds.size.x, c.bounds.size.x, 1e-3f) << c.amount;
        EXPECT_NEAR(bounds.size.y, c.bounds.size.y, 1e-3f) << c.amount;
    }
}

TEST(Mesh, RadialFillOfAWideRectangleCoversTheSameShareOfIt) {
    ui::DrawImage image = ImageAt({0, 0}, {400, 100});
    image.fillMethod = ui::FillMethod::Radial360;
    image.fillAmount = 0.5f;
    EXPECT_NEAR(BuildImageMesh(image).Area(), 20000.0f, 1.0f);
}

TEST(Mesh, RoundedCornersCutAQuarterCircleOffEachCorner) {
    ui::DrawImage image = ImageAt({0, 0}, {100, 60});
    image.cornerRadius = 10.0f;
    const float expected = 6000.0f - (4.0f - std::numbers::pi_v<float>)*100.0f;
    EXPECT_NEAR(BuildImageMesh(image).Area(), expected, expected * 0.003f);
    // A radius beyond half the short side makes a capsule, never a self-crossing shape.
    image.cornerRadius = 500.0f;
    const float capsule = 40.0f * 60.0f + std::numbers::pi_v<float> * 900.0f;
    EXPECT_NEAR(BuildImageMesh(image).Area(), capsule, capsule * 0.003f);
}

TEST(Mesh, RotationTurnsCounterClockwiseAboutThePivot) {
    ui::DrawImage image = ImageAt({0, 0}, {100, 20});
    image.placement.pivot = {0, 0};
    image.placement.rotationDegrees = 90.0f;
    const Mesh mesh = BuildImageMesh(image);
    EXPECT_FLOAT_EQ(mesh.Area(), 2000.0f);
    const ui::ScreenRect bounds = Bounds(mesh);
    EXPECT_NEAR(bounds.min.x, -20.0f, 1e-3f);
    EXPECT_NEAR(bounds.min.y, 0.0f, 1e-3f);
    EXPECT_NEAR(bounds.size.x, 20.0f, 1e-3f);
    EXPECT_NEAR(bounds.size.y, 100.0f, 1e-3f);
}

TEST(Mesh, EmptyRectanglesDrawNothing) {
    EXPECT_TRUE(BuildImageMesh(ImageAt({5, 5}, {0, 10})).Empty());
    EXPECT_TRUE(BuildImageMesh(ImageAt({5, 5}, {10, -1})).Empty());
}

}  // namespace
}  // namespace cny::sdl
