/*
 * Checks the triangle meshes that BuildImageShape makes from a DrawImage: plain, partly filled,
 * rounded and rotated rectangles. Each test sets up an image with ImageAt, changes the properties
 * it is about, and measures the resulting Shape by its area, its bounding box or its single
 * vertices. Area alone cannot tell where a shape lies and a bounding box cannot tell what is
 * missing inside it, so several tests use both. Coordinates have y pointing up, while picture
 * coordinates run down from the top.
 */
#include "platform/backend/sdl/mesh.h"

#include <gtest/gtest.h>

#include <numbers>

namespace cny::sdl {
namespace {

// The pivot goes to the centre, as the placement stores it apart from the rectangle: min (10, 20)
// with size (100, 50) gives (60, 45). Tests that turn about another point must overwrite it.
widgets::DrawImage ImageAt(glm::vec2 min, glm::vec2 size) {
    widgets::DrawImage image;
    image.placement.rect = {min, size};
    image.placement.pivot = min + size * 0.5f;
    return image;
}

// The bounding box of a shape's vertices.
widgets::ScreenRect Bounds(const Shape& shape) {
    // The box starts inside out, so the first vertex sets both corners. A shape without vertices
    // keeps it that way and gets a size of -2e9.
    glm::vec2 lo(1e9f);
    glm::vec2 hi(-1e9f);
    for (const Mesh& mesh : shape) {
        for (const MeshVertex& vertex : mesh.vertices) {
            lo = glm::min(lo, vertex.position);
            hi = glm::max(hi, vertex.position);
        }
    }
    return {lo, hi - lo};
}

// Returns copies, so a caller may loop over the vertices of a temporary shape that is gone before
// the loop starts.
std::vector<MeshVertex> Vertices(const Shape& shape) {
    std::vector<MeshVertex> vertices;
    for (const Mesh& mesh : shape) {
        vertices.insert(vertices.end(), mesh.vertices.begin(), mesh.vertices.end());
    }
    return vertices;
}

TEST(Mesh, PlainRectangleCoversItsAreaWithPictureCoordinatesFromTheTopLeft) {
    const Shape shape = BuildImageShape(ImageAt({10, 20}, {100, 50}));
    // Must stop the test on failure, as shape[0] is read below.
    ASSERT_EQ(shape.size(), 1u);
    EXPECT_FLOAT_EQ(Area(shape), 5000.0f);
    EXPECT_EQ(shape[0].AsRectangle(), (widgets::ScreenRect{{10, 20}, {100, 50}}));
    // For example, the top left vertex (10, 70) has uv (0, 0) and the bottom right one (110, 20)
    // has uv (1, 1).
    for (const MeshVertex& vertex : Vertices(shape)) {
        // The picture's top edge (uv y = 0) is at the rectangle's top (largest y).
        EXPECT_FLOAT_EQ(vertex.uv.x, (vertex.position.x - 10.0f) / 100.0f);
        EXPECT_FLOAT_EQ(vertex.uv.y, 1.0f - (vertex.position.y - 20.0f) / 50.0f);
    }
}

TEST(Mesh, PictureCoordinatesStayInsideThePictureAtFractionalPositions) {
    // Rounding must not reach past the picture's edge: renderers drop such quads.
    for (float x : {0.0f, 70.0f, 274.5f, 342.66669f, 1000.3f}) {
        for (float side : {59.16667f, 118.33334f, 0.7f}) {
            for (const MeshVertex& vertex :
                 Vertices(BuildImageShape(ImageAt({x, 510.83334f}, {side, side})))) {
                // These bounds have no tolerance on purpose: a uv of 1.0000001 from a rounded
                // division already lies past the edge.
                EXPECT_GE(vertex.uv.x, 0.0f) << x << " " << side;
                EXPECT_LE(vertex.uv.x, 1.0f) << x << " " << side;
                EXPECT_GE(vertex.uv.y, 0.0f) << x << " " << side;
                EXPECT_LE(vertex.uv.y, 1.0f) << x << " " << side;
            }
        }
    }
}

TEST(Mesh, HorizontalFillKeepsTheFractionFromTheChosenEdge) {
    widgets::DrawImage image = ImageAt({0, 0}, {200, 40});
    image.fillMethod = widgets::FillMethod::Horizontal;
    image.fillAmount = 0.25f;
    Shape shape = BuildImageShape(image);
    // A quarter of 200 is 50 wide, and 50 * 40 = 2000.
    EXPECT_FLOAT_EQ(Area(shape), 2000.0f);
    EXPECT_EQ(Bounds(shape), (widgets::ScreenRect{{0, 0}, {50, 40}}));

    image.fillFromRight = true;
    shape = BuildImageShape(image);
    EXPECT_EQ(Bounds(shape), (widgets::ScreenRect{{150, 0}, {50, 40}}));
    // The kept part runs from x = 150 to 200, so its uv.x runs from 0.75 to 1, just as in the full
    // picture.
    for (const MeshVertex& vertex : Vertices(shape)) {
        EXPECT_GE(vertex.uv.x, 0.75f - 1e-6f) << "the picture is cut, not squeezed";
    }

    image.fillAmount = 0.0f;
    EXPECT_TRUE(BuildImageShape(image).empty());
    image.fillAmount = 3.0f;  // clamped to a full fill
    EXPECT_FLOAT_EQ(Area(BuildImageShape(image)), 8000.0f);

    // A rounded bar keeps its rounded left end and is cut straight at the fill.
    image.fillFromRight = false;
    image.fillAmount = 0.5f;
    image.cornerRadius = 20.0f;
    shape = BuildImageShape(image);
    // Half the bar is 100 * 40 = 4000. Each of the two left corners loses (1 - pi / 4) * 20 * 20,
    // about 86, which leaves some 3828; the tolerance allows for arcs made of straight pieces.
    EXPECT_NEAR(Area(shape), 4000.0f - (1.0f - std::numbers::pi_v<float> / 4.0f) * 800.0f, 12.0f);
    EXPECT_NEAR(Bounds(shape).size.x, 100.0f, 1e-3f);
}

TEST(Mesh, RadialFillSweepsFromItsOriginInTheChosenDirection) {
    struct Case {
        widgets::RadialOrigin origin;
        bool clockwise;
        float amount;
        float area;  // of a 100x100 square
        widgets::ScreenRect bounds;
    };
    // The sweep turns about the centre (50, 50), and the area is the amount times 10000.
    // Counter-clockwise from the left by 0.125 is 45 degrees, down to the lower left corner: a
    // triangle of 50 * 50 / 2 = 1250.
    const Case cases[] = {
        {widgets::RadialOrigin::Top, true, 0.25f, 2500, {{50, 50}, {50, 50}}},   // upper right
        {widgets::RadialOrigin::Top, false, 0.25f, 2500, {{0, 50}, {50, 50}}},   // upper left
        {widgets::RadialOrigin::Top, true, 0.5f, 5000, {{50, 0}, {50, 100}}},    // right half
        {widgets::RadialOrigin::Bottom, true, 0.5f, 5000, {{0, 0}, {50, 100}}},  // left half
        {widgets::RadialOrigin::Right, true, 0.25f, 2500, {{50, 0}, {50, 50}}},  // lower right
        {widgets::RadialOrigin::Left, false, 0.125f, 1250, {{0, 0}, {50, 50}}},  // to the corner
        {widgets::RadialOrigin::Top, true, 0.75f, 7500, {{0, 0}, {100, 100}}},
        {widgets::RadialOrigin::Top, true, 0.875f, 8750, {{0, 0}, {100, 100}}},
        {widgets::RadialOrigin::Top, true, 1.0f, 10000, {{0, 0}, {100, 100}}},
    };
    for (const Case& c : cases) {
        widgets::DrawImage image = ImageAt({0, 0}, {100, 100});
        image.fillMethod = widgets::FillMethod::Radial360;
        image.fillOrigin = c.origin;
        image.fillClockwise = c.clockwise;
        image.fillAmount = c.amount;
        const Shape shape = BuildImageShape(image);
        EXPECT_NEAR(Area(shape), c.area, 0.5f) << c.amount;
        // The area is the same for both directions, so the bounds are what tells clockwise from
        // counter-clockwise in the first two cases.
        const widgets::ScreenRect bounds = Bounds(shape);
        EXPECT_NEAR(bounds.min.x, c.bounds.min.x, 1e-3f) << c.amount;
        EXPECT_NEAR(bounds.min.y, c.bounds.min.y, 1e-3f) << c.amount;
        EXPECT_NEAR(bounds.size.x, c.bounds.size.x, 1e-3f) << c.amount;
        EXPECT_NEAR(bounds.size.y, c.bounds.size.y, 1e-3f) << c.amount;
    }
}

TEST(Mesh, RadialFillOfAWideRectangleCoversTheSameShareOfIt) {
    widgets::DrawImage image = ImageAt({0, 0}, {400, 100});
    image.fillMethod = widgets::FillMethod::Radial360;
    image.fillAmount = 0.5f;
    // A line through the centre halves a rectangle whatever its proportions, so half a turn covers
    // 400 * 100 / 2 = 20000 from any origin.
    EXPECT_NEAR(Area(BuildImageShape(image)), 20000.0f, 1.0f);
}

TEST(Mesh, RoundedCornersCutAQuarterCircleOffEachCorner) {
    widgets::DrawImage image = ImageAt({0, 0}, {100, 60});
    image.cornerRadius = 10.0f;
    // A corner square of 10 * 10 keeps a quarter circle of 25 * pi, so the four corners together
    // lose about 86 of the 6000.
    const float expected = 6000.0f - (4.0f - std::numbers::pi_v<float>)*100.0f;
    const Shape shape = BuildImageShape(image);
    EXPECT_NEAR(Area(shape), expected, expected * 0.003f);
    // Software rasterisers scan each triangle's bounding box: together the boxes stay within
    // a small multiple of the shape, unlike a fan of long thin triangles from one corner.
    float scanned = 0.0f;
    for (const Mesh& piece : shape) {
        // Three indices in a row make one triangle. The copy needs no indices of its own, since
        // Bounds looks at the vertices alone.
        for (std::size_t i = 0; i < piece.indices.size(); i += 3) {
            Mesh triangle;
            for (std::size_t k = i; k < i + 3; ++k) {
                triangle.vertices.push_back(
                    piece.vertices[static_cast<std::size_t>(piece.indices[k])]);
            }
            const widgets::ScreenRect box = Bounds({triangle});
            scanned += box.size.x * box.size.y;
        }
    }
    EXPECT_LT(scanned, 2.5f * expected);
    // A radius beyond half the short side makes a capsule, never a self-crossing shape.
    image.cornerRadius = 500.0f;
    // The radius is held to half the height, 30: a 40 * 60 middle plus two half circles of radius
    // 30, about 5227 in all.
    const float capsule = 40.0f * 60.0f + std::numbers::pi_v<float> * 900.0f;
    EXPECT_NEAR(Area(BuildImageShape(image)), capsule, capsule * 0.003f);
}

TEST(Mesh, RotationTurnsCounterClockwiseAboutThePivot) {
    widgets::DrawImage image = ImageAt({0, 0}, {100, 20});
    // Replaces the centre pivot from ImageAt. About the origin, the corner (100, 20) turns to
    // (-20, 100), which gives the bounds below.
    image.placement.pivot = {0, 0};
    image.placement.rotationDegrees = 90.0f;
    const Shape shape = BuildImageShape(image);
    EXPECT_FLOAT_EQ(Area(shape), 2000.0f);
    const widgets::ScreenRect bounds = Bounds(shape);
    EXPECT_NEAR(bounds.min.x, -20.0f, 1e-3f);
    EXPECT_NEAR(bounds.min.y, 0.0f, 1e-3f);
    EXPECT_NEAR(bounds.size.x, 20.0f, 1e-3f);
    EXPECT_NEAR(bounds.size.y, 100.0f, 1e-3f);
}

TEST(Mesh, OnlyAnAxisAlignedQuadCountsAsARectangle) {
    widgets::DrawImage image = ImageAt({0, 0}, {100, 20});
    image.placement.rotationDegrees = 30.0f;
    EXPECT_FALSE(BuildImageShape(image)[0].AsRectangle());
    image.placement.rotationDegrees = 0.0f;
    image.fillMethod = widgets::FillMethod::Radial360;
    image.fillAmount = 0.5f;
    // The filled part is the right half, a rectangle in outline, but its first piece still does
    // not count as one.
    EXPECT_FALSE(BuildImageShape(image)[0].AsRectangle());
}

TEST(Mesh, EmptyRectanglesDrawNothing) {
    // A zero or negative side gives no mesh at all rather than flat or inverted triangles.
    EXPECT_TRUE(BuildImageShape(ImageAt({5, 5}, {0, 10})).empty());
    EXPECT_TRUE(BuildImageShape(ImageAt({5, 5}, {10, -1})).empty());
}

}  // namespace
}  // namespace cny::sdl
