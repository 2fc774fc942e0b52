// Paints the game's pictures (the word puzzle's, and the quiz's under quiz/) from plain shapes, so
// that every picture we ship is our own and can be made again exactly. Not part of the build; run
// it again after changing a picture:
//   g++ -std=c++20 -O2 assets/Resources/Images/paint_pictures.cpp -o /tmp/paint_pictures
//       $(pkg-config --cflags --libs sdl2 SDL2_image)
//   /tmp/paint_pictures assets/Resources/Images
//
// Each picture is a stack of filled shapes given by signed distance functions (negative inside),
// edge-smoothed over one pixel and blended one over the other.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

namespace {

// A plain pair used for points, offsets, half-sizes and radii alike. Coordinates are in picture
// units with y growing downwards, so angles measured from x towards y turn clockwise on screen.
struct Vec {
    double x = 0;
    double y = 0;
};
Vec operator+(Vec a, Vec b) {
    return {a.x + b.x, a.y + b.y};
}
Vec operator-(Vec a, Vec b) {
    return {a.x - b.x, a.y - b.y};
}
Vec operator*(Vec a, double s) {
    return {a.x * s, a.y * s};
}
double Dot(Vec a, Vec b) {
    return a.x * b.x + a.y * b.y;
}
double Length(Vec a) {
    return std::sqrt(Dot(a, a));
}

// Channels run from 0 to 1. Paints hand out straight colour, with r, g and b not yet multiplied by
// a, while the pixels inside Picture hold premultiplied colour; Picture::Over is where one becomes
// the other.
struct Rgba {
    double r = 0, g = 0, b = 0, a = 1;
};
constexpr Rgba kTransparent{0, 0, 0, 0};

// Takes 0xRRGGBB and leaves alpha separate. Hex(0xFFD54F) splits into 255, 213 and 79, giving
// about (1, 0.835, 0.31) with alpha 1.
Rgba Hex(unsigned rgb, double alpha = 1) {
    return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha};
}

Rgba Mix(Rgba a, Rgba b, double t) {
    // Clamping is what lets a gradient hold its end colour outside its range, so shapes may reach
    // past the y or radius that a paint was given.
    t = std::clamp(t, 0.0, 1.0);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

// Points are in picture units: (0, 0) top-left, (1, 1) bottom-right.
using Distance = std::function<double(Vec)>;
using Paint = std::function<Rgba(Vec)>;

Paint Flat(Rgba colour) {
    return [colour](Vec) { return colour; };
}
// From `top` at y0 to `bottom` at y1.
Paint Vertical(Rgba top, Rgba bottom, double y0, double y1) {
    // Above y0 the result stays `top` and below y1 it stays `bottom`. The two must differ, because
    // their difference is the divisor.
    return [=](Vec p) { return Mix(top, bottom, (p.y - y0) / (y1 - y0)); };
}
// From `inner` at `centre` to `outer` at `radius` from it.
Paint Radial(Rgba inner, Rgba outer, Vec centre, double radius) {
    // A centre placed off the middle of the filled shape, usually up and to the left, makes a flat
    // circle or ellipse look rounded and lit. The radius must not be zero.
    return [=](Vec p) { return Mix(inner, outer, Length(p - centre) / radius); };
}

// --- shapes

Distance Circle(Vec centre, double radius) {
    return [=](Vec p) { return Length(p - centre) - radius; };
}

Distance RoundedBox(Vec centre, Vec half, double radius) {
    // `half` is the full half-size, corners included; the radius is carved out of it, so it should
    // not exceed the smaller half-side. With half (0.27, 0.4) and radius 0.04, a point 0.27 right
    // of the centre gives d = (0.04, -0.36), and 0.04 + 0 - 0.04 = 0: exactly on the edge.
    return [=](Vec p) {
        const Vec d{std::abs(p.x - centre.x) - half.x + radius,
                    std::abs(p.y - centre.y) - half.y + radius};
        const Vec outside{std::max(d.x, 0.0), std::max(d.y, 0.0)};
        // The first term measures points beyond the inner, radius-shrunk box; the second is
        // non-zero only when d is negative on both axes and keeps the interior negative.
        return Length(outside) + std::min(std::max(d.x, d.y), 0.0) - radius;
    };
}

// An ellipse turned by `degrees`; the distance is close to exact for the sizes painted here.
Distance Ellipse(Vec centre, Vec radii, double degrees = 0) {
    // The angle's sine and cosine are worked out once here and captured, not repeated for each
    // sampled point. Positive degrees turn the shape clockwise on screen.
    const double angle = degrees * std::numbers::pi / 180;
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    return [=](Vec p) {
        const Vec q = p - centre;
        // The point is turned back by the angle and divided by the radii, so the ellipse becomes a
        // unit circle and length 1 marks its edge. Neither radius may be zero.
        const Vec local{(q.x * c + q.y * s) / radii.x, (-q.x * s + q.y * c) / radii.y};
        // Scaling by the smaller radius brings the value back to picture units but understates it
        // towards the long ends. With radii (0.27, 0.21), a point 0.04 past the long end reads
        // (0.31 / 0.27 - 1) * 0.21, about 0.031. An Outline of a long ellipse is therefore thicker
        // at those ends.
        return (Length(local) - 1) * std::min(radii.x, radii.y);
    };
}

// A stroke of half-width `half` along the segment a–b, with round ends.
Distance Segment(Vec a, Vec b, double half) {
    return [=](Vec p) {
        const Vec ab = b - a;
        // t is the nearest place along the segment, 0 at a and 1 at b; clamping it is what gives
        // the round ends. The two points must differ, since the squared length is the divisor.
        const double t = std::clamp(Dot(p - a, ab) / Dot(ab, ab), 0.0, 1.0);
        return Length(p - (a + ab * t)) - half;
    };
}

Distance Polyline(std::vector<Vec> points, double half) {
    return [=](Vec p) {
        // With fewer than two points the loop does not run and the huge starting distance remains,
        // so nothing is painted. Because the segments have round ends, the joints between them
        // come out rounded without extra work.
        double best = 1e9;
        for (std::size_t i = 1; i < points.size(); ++i) {
            best = std::min(best, Segment(points[i - 1], points[i], half)(p));
        }
        return best;
    };
}

// The outline of a shape, `half` either side of its edge.
Distance Outline(Distance shape, double half) {
    // The band is twice `half` wide and the middle is left empty. A half of 0.006 in a 256-pixel
    // picture gives a line about 3 pixels wide.
    return [=](Vec p) { return std::abs(shape(p)) - half; };
}

// A stroked circular arc from `fromDegrees` to `toDegrees` (clockwise on screen, 0 = right).
Distance Arc(Vec centre, double radius, double fromDegrees, double toDegrees, double half) {
    const auto at = [=](double degrees) {
        const double angle = degrees * std::numbers::pi / 180;
        return centre + Vec{std::cos(angle), std::sin(angle)} * radius;
    };
    // The two end points are found once here; the returned function uses them for the round caps.
    const Vec from = at(fromDegrees);
    const Vec to = at(toDegrees);
    return [=](Vec p) {
        const Vec q = p - centre;
        double degrees = std::atan2(q.y, q.x) * 180 / std::numbers::pi;
        // atan2 yields -180 to 180, and this raises it until it lies at or past fromDegrees. For
        // the sweep -30 to 250, straight up is -90, becomes 270 and falls in the gap. The loop
        // only raises angles, so fromDegrees should be no lower than -180 and toDegrees at most
        // 360 beyond it.
        while (degrees < fromDegrees) {
            degrees += 360;
        }
        if (degrees <= toDegrees) {
            return std::abs(Length(q) - radius) - half;
        }
        // Outside the sweep the nearer end point decides the distance, which closes the stroke
        // with round caps instead of a straight cut.
        return std::min(Length(p - from), Length(p - to)) - half;
    };
}

Distance Triangle(Vec a, Vec b, Vec c) {
    return [=](Vec p) {
        const Vec corners[3] = {a, b, c};
        double nearest = 1e9;
        int inside = 0;
        for (int i = 0; i < 3; ++i) {
            const Vec u = corners[i];
            const Vec v = corners[(i + 1) % 3];
            // A segment of zero half-width is simply the distance to that edge, so the smallest of
            // the three is the unsigned distance to the outline. The corners must be distinct for
            // the same reason as in Segment.
            nearest = std::min(nearest, Segment(u, v, 0)(p));
            // The sign of the cross product tells which side of the edge the point is on.
            const double cross = (v.x - u.x) * (p.y - u.y) - (v.y - u.y) * (p.x - u.x);
            inside += cross > 0 ? 1 : -1;
        }
        // The sum is 3 or -3 only when the point is on the same side of the three edges. Accepting
        // both signs means the corners can be given in either winding order.
        return std::abs(inside) == 3 ? -nearest : nearest;
    };
}

Distance Union(std::vector<Distance> shapes) {
    return [=](Vec p) {
        // The smallest distance wins, so a point inside one shape is inside the union; an empty
        // list paints nothing. Filling a union once matters for translucent paint, where separate
        // fills would darken the overlap.
        double best = 1e9;
        for (const Distance& shape : shapes) {
            best = std::min(best, shape(p));
        }
        return best;
    };
}

Distance Shifted(Distance shape, Vec by) {
    // Moving the shape by `by` means sampling the unmoved shape at the point moved back by the
    // same amount.
    return [=](Vec p) { return shape(p - by); };
}

// --- canvas

class Picture {
public:
    // Pixels start fully transparent, so whatever no shape covers stays see-through in the saved
    // PNG.
    explicit Picture(int size)
        : size_(size), pixels_(static_cast<std::size_t>(size * size), kTransparent) {}

    // Blends `paint` over the picture wherever `shape` covers it.
    Picture& Fill(const Distance& shape, const Paint& paint) {
        // Later fills land on top of earlier ones, so the order of calls in the drawing functions
        // is the stacking order. The shape is evaluated for each pixel of the picture, however
        // small it is.
        for (int y = 0; y < size_; ++y) {
            for (int x = 0; x < size_; ++x) {
                // The half-pixel shift samples at the middle of the pixel, which keeps symmetrical
                // shapes symmetrical in the output.
                const Vec p{(x + 0.5) / size_, (y + 0.5) / size_};
                // Multiplying by the size turns the distance into pixels. The edge ramp runs from
                // half a pixel inside, coverage 1, to half a pixel outside, coverage 0. At size
                // 256, a distance of 0.001 is 0.256 pixels and gives 0.244. This relies on shapes
                // returning true picture-unit distances near their edge.
                const double coverage = std::clamp(0.5 - shape(p) * size_, 0.0, 1.0);
                if (coverage > 0) {
                    Over(pixels_[static_cast<std::size_t>(y * size_ + x)], paint(p), coverage);
                }
            }
        }
        return *this;
    }

    // Returns false when the surface cannot be made or the PNG cannot be written. The picture
    // itself is left unchanged.
    bool Save(const std::string& file) const {
        // RGBA32 names a byte order, not a bit order, so bytes 0 to 3 are red, green, blue and
        // alpha on any platform, as the writes below expect.
        SDL_Surface* surface =
            SDL_CreateRGBSurfaceWithFormat(0, size_, size_, 32, SDL_PIXELFORMAT_RGBA32);
        if (surface == nullptr) {
            return false;
        }
        auto* bytes = static_cast<Uint8*>(surface->pixels);
        for (int y = 0; y < size_; ++y) {
            for (int x = 0; x < size_; ++x) {
                const Rgba& c = pixels_[static_cast<std::size_t>(y * size_ + x)];
                // Rows are stepped by the surface's pitch, which may be larger than four bytes
                // times the width.
                Uint8* out = bytes + y * surface->pitch + x * 4;
                // Stored premultiplied; PNG wants straight alpha.
                const double a = c.a > 0 ? c.a : 1;
                // Dividing by alpha undoes the premultiplication. White at half coverage is stored
                // as 0.5 with alpha 0.5 and is written as 255 with alpha 128. A fully transparent
                // pixel divides by 1 instead, avoiding 0 / 0.
                out[0] = Byte(c.r / a);
                out[1] = Byte(c.g / a);
                out[2] = Byte(c.b / a);
                out[3] = Byte(c.a);
            }
        }
        // IMG_SavePNG returns 0 on success. The result is kept so that the surface is freed on
        // both outcomes.
        const bool saved = IMG_SavePNG(surface, file.c_str()) == 0;
        SDL_FreeSurface(surface);
        return saved;
    }

private:
    static Uint8 Byte(double value) {
        // Clamping first keeps tiny rounding overshoots from wrapping round in the 8-bit cast.
        return static_cast<Uint8>(std::lround(std::clamp(value, 0.0, 1.0) * 255));
    }
    static void Over(Rgba& dst, Rgba src, double coverage) {
        // Edge coverage simply scales the paint's own alpha. Here src is straight and dst
        // premultiplied, so only src is multiplied by a. Black at alpha 0.28 over opaque white
        // gives 0 + 1 * 0.72 = 0.72 per channel, and alpha 0.28 + 0.72 = 1.
        const double a = src.a * coverage;
        dst.r = src.r * a + dst.r * (1 - a);
        dst.g = src.g * a + dst.g * (1 - a);
        dst.b = src.b * a + dst.b * (1 - a);
        dst.a = a + dst.a * (1 - a);
    }

    int size_;
    // Row by row from the top left, index y * size_ + x, with colour premultiplied by alpha.
    std::vector<Rgba> pixels_;
};

// Draws shapes given in picture units into `picture`, shrunk by `scale` about the picture's
// centre and moved by `offset`: one drawing serves as a picture of its own and inside another.
class Pen {
public:
    // The pen only refers to the picture, so the picture must outlive it and any copies. The
    // defaults leave a drawing at full size and in place.
    explicit Pen(Picture& picture, Vec offset = {0, 0}, double scale = 1)
        : picture_(picture), offset_(offset), scale_(scale) {}

    Pen& Fill(const Distance& shape, const Paint& paint) {
        // The inverse of the placement: it takes a point of the picture back into the drawing's
        // own units. With offset (-0.1, -0.08) and scale 0.78, the drawing's centre lands at (0.4,
        // 0.42), and that point maps back to (0.5, 0.5).
        const auto local = [offset = offset_, scale = scale_](Vec p) {
            return (p - offset - Vec{0.5, 0.5}) * (1 / scale) + Vec{0.5, 0.5};
        };
        // The shape answers in the drawing's units, so its distance is multiplied by the scale to
        // become picture units again. Without that, a drawing at 0.7 would have its soft edge
        // squeezed to 0.7 of a pixel. The paint is sampled through the same mapping so that
        // gradients travel with their shapes.
        picture_.Fill([shape, local, scale = scale_](Vec p) { return shape(local(p)) * scale; },
                      [paint, local](Vec p) { return paint(local(p)); });
        return *this;
    }
    // A pen for a drawing placed inside this one's.
    Pen Inside(Vec offset, double scale) const {
        // The inner offset is shrunk by this pen's scale before being added, since it is given in
        // this pen's units. Offset (0, 0.01) and scale 0.7 with an inner (-0.1, -0.08) and 0.78
        // give offset (-0.07, -0.046) and scale 0.546.
        return Pen(picture_, offset_ + offset * scale_, scale_ * scale);
    }

private:
    // Held by reference, so a pen passed by value still paints into the same picture.
    Picture& picture_;
    Vec offset_;
    double scale_;
};

// --- the festive palette

const Rgba kRed = Hex(0xD32F2F);
const Rgba kDeepRed = Hex(0x8E1B1B);
const Rgba kDarkRed = Hex(0x6D0F0F);
const Rgba kGold = Hex(0xFFD54F);
const Rgba kDeepGold = Hex(0xE0A526);
const Rgba kCream = Hex(0xFFF8E7);
const Rgba kWarmCream = Hex(0xF7DDB4);
const Rgba kWhite = Hex(0xFFFFFF);
// Translucent black: it keeps 72% of what lies beneath. Shadows are filled before the object that
// casts them, so only the offset sliver remains visible.
const Rgba kShadow = Hex(0x000000, 0.28);

// A gold-rimmed red medallion that category icons stand on.
Picture Medallion() {
    Picture picture(256);
    // The red disc painted next is 0.05 smaller in radius, which leaves a rim about 13 pixels
    // wide. The gradient's ends match the top and bottom of the disc, 0.02 and 0.98.
    picture.Fill(Circle({0.5, 0.5}, 0.48), Vertical(kGold, kDeepGold, 0.02, 0.98));
    picture.Fill(Circle({0.5, 0.5}, 0.43), Vertical(Hex(0xB71C1C), kDarkRed, 0.07, 0.93));
    return picture;
}

// Mandarin songs: a red lantern with gold caps, ribs and tassel.
Picture MandarinIcon() {
    Picture picture = Medallion();
    // The cord goes in first so that the cap, painted after it, hides its lower end.
    picture.Fill(Segment({0.5, 0.11}, {0.5, 0.25}, 0.008), Flat(kGold));
    picture.Fill(RoundedBox({0.5, 0.27}, {0.11, 0.035}, 0.015),
                 Vertical(kGold, kDeepGold, 0.235, 0.305));
    const Distance body = Ellipse({0.5, 0.5}, {0.27, 0.21});
    picture.Fill(body, Radial(Hex(0xFF6E5A), Hex(0xC62828), {0.42, 0.42}, 0.32));
    // These ellipses share the body's height but are narrower, so they meet at its top and bottom
    // and read as ribs curving round it.
    for (double rib : {0.17, 0.07}) {
        picture.Fill(Outline(Ellipse({0.5, 0.5}, {rib, 0.21}), 0.006), Flat(Hex(0xFFC94A, 0.85)));
    }
    picture.Fill(Outline(body, 0.006), Flat(Hex(0xFFC94A, 0.9)));
    // The lower cap is painted after the body because it starts at 0.695, above the body's lowest
    // point at 0.71, and has to cover it.
    picture.Fill(RoundedBox({0.5, 0.73}, {0.11, 0.035}, 0.015),
                 Vertical(kGold, kDeepGold, 0.695, 0.765));
    picture.Fill(Circle({0.5, 0.785}, 0.022), Flat(kGold));
    // The strands start from one point and fan out to different x positions, forming the tassel.
    for (double x : {0.46, 0.48, 0.5, 0.52, 0.54}) {
        picture.Fill(Segment({0.5, 0.79}, {x, 0.89}, 0.007), Flat(kGold));
    }
    return picture;
}

// Cantonese songs: a mandarin orange with two leaves.
Picture CantoneseIcon() {
    Picture picture = Medallion();
    picture.Fill(Shifted(Ellipse({0.5, 0.57}, {0.27, 0.235}), {0, 0.02}), Flat(kShadow));
    picture.Fill(Ellipse({0.5, 0.57}, {0.27, 0.235}),
                 Radial(Hex(0xFFC35C), Hex(0xEF6C00), {0.41, 0.49}, 0.34));
    picture.Fill(Ellipse({0.4, 0.47}, {0.06, 0.035}, -30), Flat(Hex(0xFFFFFF, 0.45)));
    picture.Fill(Segment({0.5, 0.36}, {0.49, 0.3}, 0.012), Flat(Hex(0x5D4037)));
    // Opposite turns raise the outer end of both leaves; negative degrees lift the right end.
    const Distance rightLeaf = Ellipse({0.6, 0.28}, {0.12, 0.045}, -28);
    const Distance leftLeaf = Ellipse({0.39, 0.29}, {0.1, 0.04}, 24);
    picture.Fill(rightLeaf, Vertical(Hex(0x66BB6A), Hex(0x2E7D32), 0.2, 0.36));
    picture.Fill(leftLeaf, Vertical(Hex(0x66BB6A), Hex(0x2E7D32), 0.22, 0.36));
    // The veins follow the leaves' tilt and must come after the leaf fills, or they would be
    // hidden.
    picture.Fill(Segment({0.5, 0.325}, {0.7, 0.225}, 0.004), Flat(Hex(0x1B5E20, 0.8)));
    picture.Fill(Segment({0.48, 0.33}, {0.31, 0.255}, 0.004), Flat(Hex(0x1B5E20, 0.8)));
    return picture;
}

// A letter tile: a rimmed rounded square with a soft shadow below it.
Picture Tile(Rgba rimTop, Rgba rimBottom, Rgba faceTop, Rgba faceBottom) {
    Picture picture(256);
    // The shadow is the rim's own shape, 0.025 lower. It ends at 0.98, inside the picture, so it
    // is not cut off at the bottom.
    picture.Fill(RoundedBox({0.5, 0.515}, {0.465, 0.465}, 0.14), Flat(kShadow));
    picture.Fill(RoundedBox({0.5, 0.49}, {0.465, 0.465}, 0.14),
                 Vertical(rimTop, rimBottom, 0.03, 0.95));
    // Half-size 0.405 inside 0.465 leaves 0.06 of rim showing on the straight sides, about 15
    // pixels.
    picture.Fill(RoundedBox({0.5, 0.49}, {0.405, 0.405}, 0.1),
                 Vertical(faceTop, faceBottom, 0.09, 0.89));
    return picture;
}

// Shown on a category whose every level is done: a gold seal with a red tick.
Picture CompletedMark() {
    Picture picture(128);
    picture.Fill(Circle({0.5, 0.5}, 0.48), Flat(kRed));
    picture.Fill(Circle({0.5, 0.5}, 0.41), Vertical(kGold, kDeepGold, 0.1, 0.9));
    picture.Fill(Polyline({{0.29, 0.52}, {0.44, 0.67}, {0.72, 0.36}}, 0.055), Flat(kDeepRed));
    return picture;
}

// White glyphs, tinted by the image colour on screen.
Picture BackIcon() {
    Picture picture(128);
    picture.Fill(Polyline({{0.62, 0.2}, {0.34, 0.5}, {0.62, 0.8}}, 0.065), Flat(kWhite));
    return picture;
}

Picture HintIcon() {
    Picture picture(128);
    // The bulb and its neck are joined into one white shape. The two bars below stay separate,
    // with clear gaps from 0.70 to 0.73 and from 0.79 to 0.81, so the glyph still reads when it
    // has a single colour.
    picture.Fill(Union({Circle({0.5, 0.4}, 0.25), RoundedBox({0.5, 0.62}, {0.12, 0.08}, 0.03)}),
                 Flat(kWhite));
    picture.Fill(RoundedBox({0.5, 0.76}, {0.12, 0.03}, 0.03), Flat(kWhite));
    picture.Fill(RoundedBox({0.5, 0.84}, {0.08, 0.03}, 0.03), Flat(kWhite));
    return picture;
}

Picture RestartIcon() {
    Picture picture(128);
    // The sweep runs clockwise from -30, through the bottom and left, to 250. That leaves an
    // 80-degree gap near the top, and the -30 end sits at about (0.74, 0.39), where the triangle
    // goes.
    picture.Fill(Arc({0.5, 0.53}, 0.28, -30, 250, 0.06), Flat(kWhite));
    // The arrow head at the arc's open end, pointing along it.
    picture.Fill(Triangle({0.66, 0.14}, {0.84, 0.37}, {0.56, 0.4}), Flat(kWhite));
    return picture;
}

// --- the quiz's pictures: question pictures and the category wheel's icons

// A red packet with a gold seal and a gold band across its flap.
Picture RedPacket() {
    Picture picture(256);
    picture.Fill(Shifted(RoundedBox({0.5, 0.5}, {0.27, 0.4}, 0.04), {0.015, 0.02}), Flat(kShadow));
    picture.Fill(RoundedBox({0.5, 0.5}, {0.27, 0.4}, 0.04),
                 Vertical(Hex(0xE53935), Hex(0xB71C1C), 0.1, 0.9));
    // The flap is an ellipse as wide as the packet, so its ends meet the packet's sides. Its lower
    // edge is at 0.32, and the seal, spanning 0.25 to 0.43, is painted later to overlap it.
    picture.Fill(Ellipse({0.5, 0.2}, {0.27, 0.12}), Flat(Hex(0xC62828)));
    picture.Fill(Outline(Ellipse({0.5, 0.2}, {0.27, 0.12}), 0.006), Flat(Hex(0xFFC94A, 0.9)));
    picture.Fill(Circle({0.5, 0.34}, 0.09), Vertical(kGold, kDeepGold, 0.25, 0.43));
    picture.Fill(Outline(Circle({0.5, 0.34}, 0.065), 0.008), Flat(kDeepRed));
    picture.Fill(RoundedBox({0.5, 0.34}, {0.022, 0.022}, 0.004), Flat(kDeepRed));
    for (double y : {0.62, 0.7, 0.78}) {
        picture.Fill(RoundedBox({0.5, y}, {0.16, 0.012}, 0.012), Flat(Hex(0xFFC94A, 0.75)));
    }
    return picture;
}

// A string of red firecrackers hanging from a gold cord, the bottom one lit.
Picture Firecrackers() {
    Picture picture(256);
    picture.Fill(Segment({0.5, 0.05}, {0.5, 0.8}, 0.008), Flat(kDeepGold));
    for (int i = 0; i < 5; ++i) {
        // Five rows from 0.16 to 0.70, which keeps them on the cord that ends at 0.8.
        const double y = 0.16 + i * 0.135;
        for (double side : {-1.0, 1.0}) {
            const Vec centre{0.5 + side * 0.1, y};
            // The sign mirrors the pair, so the outer end hangs lower on both sides of the cord.
            const double tilt = side * 18;
            picture.Fill(Ellipse(centre + Vec{0.005, 0.01}, {0.08, 0.038}, tilt), Flat(kShadow));
            picture.Fill(Ellipse(centre, {0.08, 0.038}, tilt),
                         Vertical(Hex(0xEF5350), Hex(0xB71C1C), y - 0.04, y + 0.04));
            picture.Fill(Ellipse(centre + Vec{side * 0.075, side * 0.024}, {0.012, 0.034}, tilt),
                         Flat(kGold));
        }
    }
    // The outer colour has alpha 0 and the gradient's radius equals the circle's, so the glow
    // fades away before its edge instead of ending in a rim.
    picture.Fill(Circle({0.5, 0.86}, 0.05),
                 Radial(Hex(0xFFF59D), Hex(0xFF9800, 0), {0.5, 0.86}, 0.05));
    picture.Fill(Circle({0.5, 0.86}, 0.018), Flat(Hex(0xFFFDE7)));
    return picture;
}

// A round red lantern with gold caps, ribs and tassel.
void DrawLantern(Pen pen) {
    // Everything here goes through the pen, which is how the same code makes the full-size
    // picture, the riddle lantern and the app icon. Coordinates assume the whole unit square, with
    // the tassel reaching nearly to its bottom.
    pen.Fill(Segment({0.5, 0.03}, {0.5, 0.16}, 0.008), Flat(kGold));
    pen.Fill(RoundedBox({0.5, 0.18}, {0.14, 0.04}, 0.015), Vertical(kGold, kDeepGold, 0.14, 0.22));
    // Named because the shadow, the fill and the outline must agree on the same shape.
    const Distance body = Ellipse({0.5, 0.47}, {0.36, 0.27});
    pen.Fill(Shifted(body, {0.015, 0.02}), Flat(kShadow));
    pen.Fill(body, Radial(Hex(0xFF6E5A), Hex(0xC62828), {0.4, 0.38}, 0.42));
    for (double rib : {0.24, 0.11}) {
        pen.Fill(Outline(Ellipse({0.5, 0.47}, {rib, 0.27}), 0.007), Flat(Hex(0xFFC94A, 0.85)));
    }
    pen.Fill(Outline(body, 0.007), Flat(Hex(0xFFC94A, 0.9)));
    // Painted over the body, whose lowest point at 0.74 falls inside this cap's span of 0.72 to
    // 0.80.
    pen.Fill(RoundedBox({0.5, 0.76}, {0.14, 0.04}, 0.015), Vertical(kGold, kDeepGold, 0.72, 0.8));
    pen.Fill(Circle({0.5, 0.82}, 0.025), Flat(kGold));
    for (double x : {0.45, 0.475, 0.5, 0.525, 0.55}) {
        pen.Fill(Segment({0.5, 0.83}, {x, 0.97}, 0.008), Flat(kGold));
    }
}

// Two pleated dumplings on a blue-rimmed plate.
Picture Dumplings() {
    Picture picture(256);
    picture.Fill(Ellipse({0.5, 0.66}, {0.46, 0.2}), Flat(Hex(0x1565C0)));
    // The white ellipse is both smaller and slightly higher than the blue one, so the rim shows
    // 0.04 at the front and 0.02 at the back, as a plate seen at an angle would.
    picture.Fill(Ellipse({0.5, 0.65}, {0.42, 0.17}), Vertical(kWhite, Hex(0xE3F2FD), 0.5, 0.8));
    for (const Vec centre : {Vec{0.33, 0.55}, Vec{0.67, 0.55}}) {
        // The two ellipses are joined before use, so the shadow is laid down once and the gradient
        // runs unbroken over the whole dumpling.
        const Distance dough =
            Union({Ellipse(centre, {0.17, 0.11}), Ellipse(centre + Vec{0, -0.05}, {0.13, 0.1})});
        picture.Fill(Shifted(dough, {0.01, 0.02}), Flat(kShadow));
        picture.Fill(dough, Vertical(kCream, kWarmCream, centre.y - 0.15, centre.y + 0.1));
        // With y pointing down, 270 degrees is straight up, so the sweep from 215 to 325 is an
        // arch. Its centre is 0.06 below the dumpling's, which puts the top of the seam 0.10 above
        // it.
        picture.Fill(Arc(centre + Vec{0, 0.06}, 0.16, 215, 325, 0.008), Flat(Hex(0xD7B98E)));
        // The lower end uses only 0.8 of dx, so the pleats lean in towards the middle.
        for (double dx : {-0.07, -0.025, 0.025, 0.07}) {
            picture.Fill(Segment(centre + Vec{dx, -0.13}, centre + Vec{dx * 0.8, -0.07}, 0.006),
                         Flat(Hex(0xD7B98E)));
        }
    }
    return picture;
}

// A mandarin orange with two leaves.
Picture MandarinOrange() {
    Picture picture(256);
    const Distance fruit = Ellipse({0.5, 0.58}, {0.38, 0.33});
    picture.Fill(Shifted(fruit, {0, 0.025}), Flat(kShadow));
    picture.Fill(fruit, Radial(Hex(0xFFC35C), Hex(0xEF6C00), {0.38, 0.47}, 0.48));
    picture.Fill(Ellipse({0.36, 0.44}, {0.08, 0.045}, -30), Flat(Hex(0xFFFFFF, 0.45)));
    picture.Fill(Segment({0.5, 0.27}, {0.49, 0.19}, 0.015), Flat(Hex(0x5D4037)));
    // Both leaves come after the stem and their inner ends meet it near (0.49, 0.25), hiding the
    // join.
    picture.Fill(Ellipse({0.64, 0.17}, {0.17, 0.06}, -28),
                 Vertical(Hex(0x66BB6A), Hex(0x2E7D32), 0.08, 0.27));
    picture.Fill(Ellipse({0.35, 0.19}, {0.14, 0.055}, 24),
                 Vertical(Hex(0x66BB6A), Hex(0x2E7D32), 0.1, 0.27));
    return picture;
}

// Songs: two joined gold quavers on the medallion.
Picture SongIcon() {
    Picture picture = Medallion();
    // The right note is the left one moved by (0.28, -0.06); heads, stems and beam share that
    // offset, which gives the beam its slope. The stems stand 0.07 right of the head centres, so
    // they rise from the heads' right side.
    picture.Fill(Ellipse({0.36, 0.68}, {0.085, 0.065}, -20), Flat(kGold));
    picture.Fill(Ellipse({0.64, 0.62}, {0.085, 0.065}, -20), Flat(kGold));
    picture.Fill(Segment({0.43, 0.66}, {0.43, 0.28}, 0.02), Flat(kGold));
    picture.Fill(Segment({0.71, 0.6}, {0.71, 0.22}, 0.02), Flat(kGold));
    picture.Fill(Polyline({{0.43, 0.29}, {0.71, 0.23}}, 0.045), Flat(kGold));
    return picture;
}

// Zodiac: the twelve animals' places as gold beads round a red and gold disc.
Picture ZodiacIcon() {
    Picture picture = Medallion();
    for (int i = 0; i < 12; ++i) {
        // Steps of 30 degrees, starting at the right. The beads span radii 0.26 to 0.34, clear of
        // the inner disc at 0.17 and the medallion's rim at 0.43.
        const double angle = i * std::numbers::pi / 6;
        picture.Fill(Circle({0.5 + 0.3 * std::cos(angle), 0.5 + 0.3 * std::sin(angle)}, 0.04),
                     Flat(kGold));
    }
    picture.Fill(Circle({0.5, 0.5}, 0.17), Vertical(kGold, kDeepGold, 0.33, 0.67));
    picture.Fill(Circle({0.5, 0.5}, 0.12), Flat(kDeepRed));
    picture.Fill(RoundedBox({0.5, 0.5}, {0.04, 0.04}, 0.008), Flat(kGold));
    return picture;
}

// A lantern with a riddle slip hanging beside its tassel, as lantern riddles are hung.
void DrawRiddleLantern(Pen pen) {
    // The lantern is shrunk and moved so that its centre lands at (0.4, 0.42), leaving room for
    // the slip on the right. The remaining shapes use this drawing's own units.
    DrawLantern(pen.Inside({-0.1, -0.08}, 0.78));
    // The thread ends at (0.72, 0.6), just inside the slip's top edge at 0.59, so the slip painted
    // next covers its end.
    pen.Fill(Polyline({{0.4, 0.72}, {0.55, 0.62}, {0.72, 0.6}}, 0.005), Flat(kDeepGold));
    const Distance slip = RoundedBox({0.74, 0.76}, {0.08, 0.17}, 0.012);
    pen.Fill(Shifted(slip, {0.01, 0.012}), Flat(kShadow));
    pen.Fill(slip, Flat(kCream));
    pen.Fill(Outline(slip, 0.005), Flat(kDeepGold));
    for (double y : {0.66, 0.72, 0.78, 0.84}) {
        pen.Fill(RoundedBox({0.74, y}, {0.04, 0.012}, 0.01), Flat(Hex(0x8E1B1B, 0.85)));
    }
}

// A paper pinwheel on a stick, its four blades in red and gold.
void DrawPinwheel(Pen pen) {
    // The stick is painted first so that the blades lie in front of it.
    pen.Fill(Segment({0.5, 0.5}, {0.5, 0.96}, 0.016),
             Vertical(Hex(0xA1887F), Hex(0x6D4C41), 0.5, 1));
    const Vec centre{0.5, 0.42};
    const Rgba colours[] = {Hex(0xE53935), kGold, Hex(0xC62828), kDeepGold};
    for (int i = 0; i < 4; ++i) {
        const double a = i * std::numbers::pi / 2;
        // `out` points along the blade and `side` is the same direction turned a quarter clockwise
        // on screen, so one set of offsets serves the four blades.
        const Vec out{std::cos(a), std::sin(a)};
        const Vec side{-out.y, out.x};
        const Vec tip = centre + out * 0.34;
        // For the first blade the centre is (0.5, 0.42), the tip (0.84, 0.42) and the third corner
        // (0.72, 0.72). Leaning that corner to one side of the arm makes the blades seem to spin
        // the same way.
        pen.Fill(Triangle(centre, tip, tip + side * 0.3 + out * -0.12), Flat(colours[i]));
        // A thin dark sliver along the same centre-to-tip edge suggests the fold in the paper.
        pen.Fill(Triangle(centre, tip, centre + side * 0.1), Flat(Hex(0x000000, 0.12)));
    }
    pen.Fill(Circle(centre, 0.04), Vertical(kGold, kDeepGold, 0.38, 0.46));
    pen.Fill(Circle(centre, 0.015), Flat(kDeepRed));
}

// A branch of plum blossom: dark twigs, five-petalled flowers and buds.
Picture PlumBlossom() {
    Picture picture(256);
    const Rgba bark = Hex(0x4E342E);
    // Branches come first and flowers after, so the blossoms sit on the wood. Several flower and
    // bud centres repeat or nearly repeat points of these lines; move them together.
    picture.Fill(Polyline({{0.08, 0.9}, {0.3, 0.68}, {0.42, 0.6}, {0.62, 0.34}, {0.9, 0.14}}, 0.02),
                 Flat(bark));
    picture.Fill(Polyline({{0.42, 0.6}, {0.62, 0.62}, {0.84, 0.74}}, 0.013), Flat(bark));
    picture.Fill(Polyline({{0.3, 0.68}, {0.22, 0.44}, {0.28, 0.22}}, 0.012), Flat(bark));
    for (const Vec centre :
         {Vec{0.62, 0.34}, Vec{0.3, 0.66}, Vec{0.64, 0.62}, Vec{0.24, 0.36}, Vec{0.84, 0.2}}) {
        for (int i = 0; i < 5; ++i) {
            // Five petals 72 degrees apart; taking away a quarter turn makes the first one point
            // straight up.
            const double a = i * 2 * std::numbers::pi / 5 - std::numbers::pi / 2;
            const Vec petal = centre + Vec{std::cos(a), std::sin(a)} * 0.055;
            // The gradient's radius of 0.06 is larger than the petal's 0.05, so the edge reaches
            // five sixths of the way to pink.
            picture.Fill(Circle(petal, 0.05), Radial(kWhite, Hex(0xF48FB1), petal, 0.06));
        }
        picture.Fill(Circle(centre, 0.025), Flat(Hex(0xC2185B)));
        for (int i = 0; i < 6; ++i) {
            const double a = i * std::numbers::pi / 3;
            picture.Fill(Circle(centre + Vec{std::cos(a), std::sin(a)} * 0.03, 0.007), Flat(kGold));
        }
    }
    for (const Vec bud : {Vec{0.84, 0.74}, Vec{0.28, 0.22}, Vec{0.48, 0.54}}) {
        picture.Fill(Circle(bud, 0.025), Flat(Hex(0xEC407A)));
    }
    return picture;
}

// A red fish with a spread tail, seen from the side.
Picture Fish() {
    Picture picture(256);
    const Distance body = Ellipse({0.46, 0.5}, {0.32, 0.17});
    // Two triangles share the edge from (0.72, 0.5) to (0.9, 0.5); their outer tips reach 0.95,
    // which leaves a notch at the back of the tail.
    const Distance tail = Union({Triangle({0.72, 0.5}, {0.95, 0.3}, {0.9, 0.5}),
                                 Triangle({0.72, 0.5}, {0.9, 0.5}, {0.95, 0.7})});
    // One fill for body and tail together: two overlapping shadows would leave 0.72 * 0.72, about
    // 0.52, of the light where they cross, as a darker patch.
    picture.Fill(Shifted(Union({body, tail}), {0.01, 0.02}), Flat(kShadow));
    // The tail and the top fin are painted before the body, which hides where they join. The tail
    // starts at 0.72, inside the body's right end at 0.78.
    picture.Fill(tail, Vertical(Hex(0xFF8A65), Hex(0xD84315), 0.3, 0.7));
    picture.Fill(Triangle({0.38, 0.36}, {0.6, 0.35}, {0.48, 0.22}), Flat(Hex(0xE64A19)));
    picture.Fill(body, Vertical(Hex(0xFF7043), Hex(0xC62828), 0.33, 0.67));
    picture.Fill(Ellipse({0.46, 0.58}, {0.24, 0.07}), Flat(Hex(0xFFE0B2, 0.55)));
    for (double x : {0.4, 0.5, 0.6}) {
        // From -70 to 70 degrees the arc bulges right, towards the tail, like the edge of a scale.
        picture.Fill(Arc({x, 0.46}, 0.06, -70, 70, 0.005), Flat(Hex(0xFFD54F, 0.8)));
    }
    picture.Fill(Arc({0.22, 0.5}, 0.1, -50, 50, 0.006), Flat(Hex(0x8E1B1B, 0.8)));
    picture.Fill(Triangle({0.42, 0.62}, {0.52, 0.64}, {0.44, 0.76}), Flat(Hex(0xE64A19)));
    picture.Fill(Circle({0.24, 0.46}, 0.03), Flat(kWhite));
    picture.Fill(Circle({0.235, 0.46}, 0.016), Flat(Hex(0x212121)));
    return picture;
}

// A round brown New Year cake on a leaf, a red date on top.
Picture NianGao() {
    Picture picture(256);
    picture.Fill(Ellipse({0.5, 0.72}, {0.44, 0.14}), Flat(Hex(0x558B2F)));
    picture.Fill(Outline(Ellipse({0.5, 0.72}, {0.44, 0.14}), 0.004), Flat(Hex(0x33691E)));
    // The cake is built as a short cylinder: a straight-sided box, an ellipse for its rounded
    // front bottom, and a lighter ellipse centred on the box's top edge at 0.44 for the upper
    // face.
    const Distance side =
        Union({RoundedBox({0.5, 0.56}, {0.34, 0.12}, 0.0), Ellipse({0.5, 0.68}, {0.34, 0.1})});
    picture.Fill(side, Vertical(Hex(0xA1662F), Hex(0x6D3B12), 0.44, 0.78));
    picture.Fill(Ellipse({0.5, 0.44}, {0.34, 0.1}),
                 Radial(Hex(0xC68642), Hex(0x8D5524), {0.44, 0.42}, 0.36));
    picture.Fill(Ellipse({0.42, 0.42}, {0.12, 0.025}, -8), Flat(Hex(0xFFFFFF, 0.25)));
    picture.Fill(Ellipse({0.5, 0.42}, {0.06, 0.04}),
                 Radial(Hex(0xE53935), Hex(0x8E1B1B), {0.49, 0.41}, 0.07));
    picture.Fill(Ellipse({0.49, 0.405}, {0.02, 0.01}), Flat(Hex(0xFFFFFF, 0.5)));
    return picture;
}

// A bowl of white glutinous rice balls in sweet soup.
Picture Tangyuan() {
    Picture picture(256);
    picture.Fill(Shifted(Ellipse({0.5, 0.62}, {0.42, 0.26}), {0.01, 0.03}), Flat(kShadow));
    // The straight band joined on top brings the bowl's sides up to the rim line at 0.5. This
    // shape is used only for the front wall, after the soup and balls are in place.
    const Distance bowl =
        Union({Ellipse({0.5, 0.62}, {0.42, 0.26}), RoundedBox({0.5, 0.5}, {0.42, 0.02}, 0)});
    picture.Fill(Ellipse({0.5, 0.5}, {0.42, 0.1}), Flat(Hex(0xE3F2FD)));
    picture.Fill(Ellipse({0.5, 0.5}, {0.37, 0.08}), Flat(Hex(0xF6E7C8)));
    for (const Vec ball :
         {Vec{0.34, 0.42}, Vec{0.5, 0.38}, Vec{0.66, 0.42}, Vec{0.42, 0.49}, Vec{0.58, 0.49}}) {
        picture.Fill(Shifted(Circle(ball, 0.085), {0.005, 0.012}), Flat(Hex(0xBCAAA4, 0.6)));
        // Moving the gradient's centre up and left of the ball places its bright spot there.
        picture.Fill(Circle(ball, 0.085),
                     Radial(kWhite, Hex(0xE0E0E0), ball - Vec{0.025, 0.025}, 0.11));
    }
    // Taking the larger of two distances keeps only their overlap: here, the part of the bowl
    // below y = 0.505. Painted after the balls, this front wall hides their lower parts, so they
    // seem to sit in the soup. The lower balls, for example, reach down to 0.575.
    picture.Fill([bowl](Vec p) { return std::max(bowl(p), 0.5 - p.y + 0.005); },
                 Vertical(Hex(0x1E88E5), Hex(0x0D47A1), 0.5, 0.88));
    picture.Fill(RoundedBox({0.5, 0.7}, {0.28, 0.018}, 0.018), Flat(Hex(0xFFFFFF, 0.5)));
    picture.Fill(Outline(Ellipse({0.5, 0.5}, {0.42, 0.1}), 0.008), Flat(Hex(0x1565C0)));
    return picture;
}

// A golden fried sesame ball.
Picture SesameBall() {
    Picture picture(256);
    const Vec centre{0.5, 0.52};
    picture.Fill(Ellipse({0.5, 0.88}, {0.3, 0.05}), Flat(kShadow));
    picture.Fill(Circle(centre, 0.36), Radial(Hex(0xFFCA6B), Hex(0xC27C0E), {0.4, 0.4}, 0.5));
    // Seeds on a golden spiral, so they spread evenly without any randomness.
    for (int i = 0; i < 90; ++i) {
        // The square root gives equal areas equal numbers of seeds; a plain i / 90 would crowd
        // them in the middle. The radius runs from about 0.025 to 0.329, so the seeds stay inside
        // the ball's 0.36.
        const double r = 0.33 * std::sqrt((i + 0.5) / 90);
        const double a = i * 2.39996;
        const Vec at = centre + Vec{std::cos(a), std::sin(a)} * r;
        // Ellipse wants degrees, and 57.3 is the approximate factor from radians. The added 90
        // lays the seed across the line from the centre, not along it.
        picture.Fill(Ellipse(at, {0.016, 0.009}, a * 57.3 + 90), Flat(Hex(0xFFF3D6)));
    }
    picture.Fill(Ellipse({0.38, 0.36}, {0.08, 0.04}, -35), Flat(Hex(0xFFFFFF, 0.3)));
    return picture;
}

// A round red tray of togetherness seen from above, its compartments full of sweets.
Picture CandyTray() {
    Picture picture(256);
    const Vec centre{0.5, 0.5};
    picture.Fill(Shifted(Circle(centre, 0.46), {0.01, 0.02}), Flat(kShadow));
    picture.Fill(Circle(centre, 0.46), Vertical(kGold, kDeepGold, 0.04, 0.96));
    picture.Fill(Circle(centre, 0.42), Flat(Hex(0xB71C1C)));
    // One colour for each of the six compartments, indexed by the loop below; change both counts
    // together.
    const Rgba sweets[] = {Hex(0xFFF176), Hex(0x81C784), Hex(0xFFFFFF),
                           Hex(0xFF8A65), Hex(0x8D6E63), Hex(0xF48FB1)};
    for (int i = 0; i < 6; ++i) {
        // The half step puts the sweets midway between the dividers, which stand at whole
        // multiples of 60 degrees.
        const double a = (i + 0.5) * std::numbers::pi / 3;
        for (int k = 0; k < 3; ++k) {
            const double b = a + (k - 1) * 0.28;
            // k % 2 is 1 only for the middle sweet, so it sits at 0.32 from the centre while its
            // neighbours sit at 0.26, making a small triangle.
            const Vec at = centre + Vec{std::cos(b), std::sin(b)} * (0.26 + (k % 2) * 0.06);
            picture.Fill(Circle(at, 0.045), Radial(sweets[i], Mix(sweets[i], Hex(0x000000), 0.3),
                                                   at - Vec{0.015, 0.015}, 0.06));
        }
        const double edge = i * std::numbers::pi / 3;
        picture.Fill(Segment(centre + Vec{std::cos(edge), std::sin(edge)} * 0.16,
                             centre + Vec{std::cos(edge), std::sin(edge)} * 0.42, 0.01),
                     Flat(kGold));
    }
    // The hub comes after the dividers and covers their inner ends, which start at the same radius
    // of 0.16.
    picture.Fill(Circle(centre, 0.16), Flat(kGold));
    picture.Fill(Circle(centre, 0.135), Flat(Hex(0xC62828)));
    for (int k = 0; k < 5; ++k) {
        const double b = k * 2 * std::numbers::pi / 5;
        const Vec at = centre + Vec{std::cos(b), std::sin(b)} * 0.06;
        picture.Fill(Circle(at, 0.035), Radial(Hex(0xFFE082), Hex(0xFFB300), at, 0.04));
    }
    return picture;
}

// Two old bronze coins with square holes.
Picture CopperCoins() {
    Picture picture(256);
    for (const Vec centre : {Vec{0.4, 0.44}, Vec{0.6, 0.6}}) {
        const Distance hole = RoundedBox(centre, {0.06, 0.06}, 0.004);
        const auto coin = [centre, hole](Vec p) {
            // The larger of a shape and the negated hole cuts the hole out. At the coin's centre
            // the circle gives -0.3 but the negated hole gives 0.06, so the point counts as
            // outside and whatever was painted earlier shows through. The second coin's hole can
            // thus reveal the first coin.
            return std::max(Circle(centre, 0.3)(p), -hole(p));
        };
        picture.Fill(Shifted(coin, {0.012, 0.02}), Flat(kShadow));
        picture.Fill(coin, Radial(Hex(0xE6B35A), Hex(0x8D5B1E), centre - Vec{0.1, 0.1}, 0.45));
        picture.Fill(Outline(Circle(centre, 0.26), 0.01), Flat(Hex(0x6D4312, 0.7)));
        picture.Fill(Outline(RoundedBox(centre, {0.09, 0.09}, 0.006), 0.01),
                     Flat(Hex(0x6D4312, 0.7)));
        for (const Vec d : {Vec{0, -0.17}, Vec{0, 0.17}, Vec{-0.17, 0}, Vec{0.17, 0}}) {
            picture.Fill(RoundedBox(centre + d, {0.035, 0.035}, 0.01), Flat(Hex(0x6D4312, 0.55)));
        }
    }
    return picture;
}

// A door with spring couplets down both sides, a banner across the top and a diamond in the
// middle; gold marks stand for the brushed characters.
Picture Couplets() {
    Picture picture(256);
    picture.Fill(RoundedBox({0.5, 0.55}, {0.42, 0.43}, 0.01), Flat(Hex(0x5D4037)));
    picture.Fill(RoundedBox({0.38, 0.6}, {0.11, 0.36}, 0.005),
                 Vertical(Hex(0x8D6E63), Hex(0x6D4C41), 0.24, 0.96));
    picture.Fill(RoundedBox({0.62, 0.6}, {0.11, 0.36}, 0.005),
                 Vertical(Hex(0x8D6E63), Hex(0x6D4C41), 0.24, 0.96));
    // One gradient spans the whole picture and is shared by the banner, the strips and the
    // diamond, so the paper darkens steadily from the top down.
    const auto paper = Vertical(Hex(0xE53935), Hex(0xB71C1C), 0.1, 0.95);
    picture.Fill(RoundedBox({0.5, 0.1}, {0.3, 0.06}, 0.008), paper);
    for (double x : {0.14, 0.86}) {
        picture.Fill(RoundedBox({x, 0.58}, {0.06, 0.34}, 0.008), paper);
        for (int i = 0; i < 7; ++i) {
            // Seven marks from 0.3 to 0.858, inside the strip's span of 0.24 to 0.92.
            picture.Fill(RoundedBox({x, 0.3 + i * 0.093}, {0.03, 0.03}, 0.012), Flat(kGold));
        }
    }
    for (int i = 0; i < 4; ++i) {
        picture.Fill(RoundedBox({0.32 + i * 0.12, 0.1}, {0.03, 0.03}, 0.012), Flat(kGold));
    }
    const Distance diamond = [](Vec p) {
        // The sum of the two offsets grows faster than the true distance from a slanted edge, by
        // the square root of 2; 0.7071 corrects that and keeps the edge one pixel soft. At (0.58,
        // 0.6) the sum is 0.16, and (0.16 - 0.12) * 0.7071 is about 0.028, the real distance.
        return (std::abs(p.x - 0.5) + std::abs(p.y - 0.52) - 0.12) * 0.7071;
    };
    picture.Fill(diamond, paper);
    picture.Fill(Circle({0.5, 0.52}, 0.04), Flat(kGold));
    picture.Fill(Circle({0.45, 0.78}, 0.018), Flat(kGold));
    picture.Fill(Circle({0.55, 0.78}, 0.018), Flat(kGold));
    return picture;
}

// A lion-dance drum: red body, pale skin, gold studs, two sticks.
Picture Drum() {
    Picture picture(256);
    picture.Fill(Ellipse({0.5, 0.86}, {0.38, 0.07}), Flat(kShadow));
    const Distance body =
        Union({RoundedBox({0.5, 0.6}, {0.36, 0.2}, 0.0), Ellipse({0.5, 0.8}, {0.36, 0.08})});
    picture.Fill(body, Vertical(Hex(0xE53935), Hex(0x8E1B1B), 0.4, 0.88));
    for (double y : {0.46, 0.76}) {
        picture.Fill(RoundedBox({0.5, y}, {0.36, 0.012}, 0), Flat(kGold));
    }
    for (int i = 0; i < 9; ++i) {
        // Nine studs from x 0.18 to 0.82, centred on the upper gold band.
        picture.Fill(Circle({0.18 + i * 0.08, 0.46}, 0.014), Flat(kDeepGold));
    }
    // The skin's centre lies on the body's top edge, and its front reaches 0.48 in the middle,
    // overlapping the upper band, so it has to be painted after it.
    picture.Fill(Ellipse({0.5, 0.4}, {0.36, 0.08}),
                 Radial(Hex(0xFFF3D6), Hex(0xE8C99A), {0.46, 0.38}, 0.4));
    picture.Fill(Outline(Ellipse({0.5, 0.4}, {0.36, 0.08}), 0.008), Flat(kDeepGold));
    picture.Fill(Segment({0.3, 0.12}, {0.52, 0.36}, 0.014), Flat(Hex(0x6D4C41)));
    picture.Fill(Segment({0.74, 0.1}, {0.56, 0.35}, 0.014), Flat(Hex(0x6D4C41)));
    picture.Fill(Circle({0.3, 0.12}, 0.025), Flat(kRed));
    picture.Fill(Circle({0.74, 0.1}, 0.025), Flat(kRed));
    return picture;
}

// Narcissus bulbs in a shallow blue dish, long leaves and white flowers with golden cups.
Picture Narcissus() {
    Picture picture(256);
    const Rgba leaf = Hex(0x43A047);
    // Each pair is a leaf's foot and tip. The feet cluster around the middle so that the bulbs,
    // painted later, hide them.
    for (const auto& [base, top] :
         {std::pair{Vec{0.42, 0.76}, Vec{0.3, 0.2}}, std::pair{Vec{0.5, 0.76}, Vec{0.52, 0.12}},
          std::pair{Vec{0.58, 0.76}, Vec{0.74, 0.22}}, std::pair{Vec{0.46, 0.76}, Vec{0.16, 0.42}},
          std::pair{Vec{0.55, 0.76}, Vec{0.86, 0.44}}}) {
        picture.Fill(Segment(base, top, 0.016), Vertical(Hex(0x66BB6A), Hex(0x2E7D32), 0.1, 0.8));
    }
    picture.Fill(Segment({0.5, 0.76}, {0.4, 0.34}, 0.006), Flat(leaf));
    picture.Fill(Segment({0.52, 0.76}, {0.64, 0.3}, 0.006), Flat(leaf));
    for (const Vec centre : {Vec{0.38, 0.32}, Vec{0.64, 0.28}, Vec{0.5, 0.44}}) {
        for (int i = 0; i < 6; ++i) {
            const double a = i * std::numbers::pi / 3;
            const Vec petal = centre + Vec{std::cos(a), std::sin(a)} * 0.05;
            // Turning the ellipse by the same angle as its position points its long side outwards.
            // The gradient is centred on the flower, not the petal, so the six petals shade as one
            // bloom.
            picture.Fill(Ellipse(petal, {0.05, 0.028}, a * 57.3),
                         Radial(kWhite, Hex(0xECEFF1), centre, 0.1));
        }
        picture.Fill(Circle(centre, 0.028), Radial(Hex(0xFFE082), Hex(0xFB8C00), centre, 0.03));
    }
    // The middle bulb comes last in the list so that it overlaps both neighbours.
    for (double x : {0.4, 0.6, 0.5}) {
        picture.Fill(Ellipse({x, 0.76}, {0.09, 0.07}),
                     Radial(Hex(0xFFF8E1), Hex(0xBCAAA4), {x - 0.02, 0.74}, 0.1));
    }
    picture.Fill(
        [](Vec p) {
            // Keeps only the part of the ellipse below y = 0.8, giving a bowl with a flat top. The
            // pale ellipse painted next is centred on that cut and turns it into an oval rim;
            // being last, the dish also hides the bottoms of the bulbs.
            return std::max(Ellipse({0.5, 0.82}, {0.44, 0.1})(p), 0.8 - p.y);
        },
        Vertical(Hex(0x42A5F5), Hex(0x1565C0), 0.8, 0.92));
    picture.Fill(Ellipse({0.5, 0.8}, {0.44, 0.035}), Flat(Hex(0x90CAF9)));
    return picture;
}

// A glowing sky lantern rising against a night-blue disc with stars.
Picture SkyLantern() {
    Picture picture(256);
    picture.Fill(Circle({0.5, 0.5}, 0.48), Vertical(Hex(0x1A237E), Hex(0x3949AB), 0.02, 0.98));
    for (const Vec star :
         {Vec{0.2, 0.3}, Vec{0.78, 0.22}, Vec{0.3, 0.76}, Vec{0.82, 0.66}, Vec{0.5, 0.12}}) {
        picture.Fill(Circle(star, 0.012), Flat(Hex(0xFFF9C4)));
    }
    // Both ends have the same colour and only the alpha falls to 0, so the glow blends into the
    // night sky without changing hue.
    picture.Fill(Circle({0.5, 0.5}, 0.3),
                 Radial(Hex(0xFFCC80, 0.55), Hex(0xFFCC80, 0), {0.5, 0.5}, 0.3));
    const Distance shade = [](Vec p) {
        // Wider at the top, tapering towards its open bottom.
        const double t = std::clamp((p.y - 0.26) / 0.46, 0.0, 1.0);
        const double half = 0.2 - 0.06 * t;
        return std::max(std::abs(p.x - 0.5) - half, std::abs(p.y - 0.49) - 0.23);
    };
    picture.Fill(shade, Radial(Hex(0xFFF8E1), Hex(0xFFB74D), {0.5, 0.62}, 0.3));
    picture.Fill(Outline(shade, 0.005), Flat(Hex(0xE65100, 0.7)));
    for (double y : {0.4, 0.55}) {
        picture.Fill(RoundedBox({0.5, y}, {0.05, 0.035}, 0.01), Flat(Hex(0xD84315, 0.8)));
    }
    // The flame spans 0.695 to 0.785, so it shows partly inside the paper and partly below its
    // bottom edge at 0.72.
    picture.Fill(Ellipse({0.5, 0.74}, {0.03, 0.045}),
                 Radial(Hex(0xFFFDE7), Hex(0xFF9800), {0.5, 0.76}, 0.05));
    return picture;
}

// Zodiac animals stand on a pale gold badge, so the white ones show on the cream panel.
Picture Badge() {
    Picture picture(256);
    picture.Fill(Circle({0.5, 0.5}, 0.47), Flat(kDeepGold));
    picture.Fill(Circle({0.5, 0.5}, 0.44), Radial(Hex(0xFFF3C4), Hex(0xFFD98A), {0.45, 0.4}, 0.5));
    return picture;
}

Picture Rabbit() {
    Picture picture = Badge();
    const Rgba fur = Hex(0xFAFAFA);
    const Rgba line = Hex(0x9E9E9E);
    for (const auto& [centre, tilt] :
         {std::pair{Vec{0.39, 0.28}, -12.0}, std::pair{Vec{0.61, 0.28}, 12.0}}) {
        // Painting the outline first and the fill over it hides the inner half of the line,
        // leaving a rim about 0.006 wide outside the fur. The ears come before the head, which
        // covers their lower ends.
        picture.Fill(Outline(Ellipse(centre, {0.07, 0.2}, tilt), 0.006), Flat(line));
        picture.Fill(Ellipse(centre, {0.07, 0.2}, tilt), Flat(fur));
        picture.Fill(Ellipse(centre + Vec{0, 0.02}, {0.035, 0.14}, tilt), Flat(Hex(0xF8BBD0)));
    }
    const Distance head = Ellipse({0.5, 0.6}, {0.22, 0.19});
    picture.Fill(Outline(head, 0.006), Flat(line));
    picture.Fill(head, Radial(kWhite, Hex(0xEEEEEE), {0.46, 0.55}, 0.25));
    picture.Fill(Circle({0.42, 0.56}, 0.025), Flat(Hex(0x5D4037)));
    picture.Fill(Circle({0.58, 0.56}, 0.025), Flat(Hex(0x5D4037)));
    picture.Fill(Circle({0.415, 0.55}, 0.008), Flat(kWhite));
    picture.Fill(Circle({0.575, 0.55}, 0.008), Flat(kWhite));
    picture.Fill(Ellipse({0.5, 0.64}, {0.025, 0.018}), Flat(Hex(0xEC407A)));
    picture.Fill(Polyline({{0.47, 0.69}, {0.5, 0.66}, {0.53, 0.69}}, 0.005), Flat(Hex(0x8D6E63)));
    // Doubling dy at the outer end makes the whiskers spread apart: they start 0.03 from one
    // another and end 0.06 apart.
    for (double dy : {-0.015, 0.015}) {
        picture.Fill(Segment({0.44, 0.65 + dy}, {0.32, 0.64 + dy * 2}, 0.003), Flat(line));
        picture.Fill(Segment({0.56, 0.65 + dy}, {0.68, 0.64 + dy * 2}, 0.003), Flat(line));
    }
    picture.Fill(Circle({0.37, 0.66}, 0.03), Flat(Hex(0xF8BBD0, 0.7)));
    picture.Fill(Circle({0.63, 0.66}, 0.03), Flat(Hex(0xF8BBD0, 0.7)));
    return picture;
}

Picture Pig() {
    Picture picture = Badge();
    const Rgba skin = Hex(0xF8A5C2);
    const Rgba dark = Hex(0xD81B60);
    // The ears are painted before the head so that their bases disappear behind it.
    picture.Fill(Triangle({0.26, 0.38}, {0.3, 0.16}, {0.44, 0.3}), Flat(dark));
    picture.Fill(Triangle({0.74, 0.38}, {0.7, 0.16}, {0.56, 0.3}), Flat(dark));
    const Distance head = Ellipse({0.5, 0.54}, {0.28, 0.25});
    picture.Fill(Outline(head, 0.006), Flat(dark));
    picture.Fill(head, Radial(Hex(0xFCE4EC), skin, {0.44, 0.46}, 0.32));
    picture.Fill(Circle({0.4, 0.47}, 0.026), Flat(Hex(0x3E2723)));
    picture.Fill(Circle({0.6, 0.47}, 0.026), Flat(Hex(0x3E2723)));
    picture.Fill(Circle({0.395, 0.46}, 0.008), Flat(kWhite));
    picture.Fill(Circle({0.595, 0.46}, 0.008), Flat(kWhite));
    const Distance snout = Ellipse({0.5, 0.61}, {0.11, 0.075});
    picture.Fill(snout, Flat(Hex(0xF48FB1)));
    // Here the outline follows the fill, unlike the head's, so its full width of 0.01 stays
    // visible.
    picture.Fill(Outline(snout, 0.005), Flat(dark));
    picture.Fill(Ellipse({0.46, 0.61}, {0.018, 0.03}), Flat(Hex(0xAD1457)));
    picture.Fill(Ellipse({0.54, 0.61}, {0.018, 0.03}), Flat(Hex(0xAD1457)));
    picture.Fill(Circle({0.32, 0.6}, 0.035), Flat(Hex(0xF06292, 0.5)));
    picture.Fill(Circle({0.68, 0.6}, 0.035), Flat(Hex(0xF06292, 0.5)));
    return picture;
}

Picture Snake() {
    Picture picture = Badge();
    std::vector<Vec> body;
    // 41 points trace 1.3 waves of a sine while x goes from 0.2 to 0.72. The last point is at
    // about (0.72, 0.734), where the neck takes over.
    for (int i = 0; i <= 40; ++i) {
        const double t = i / 40.0;
        body.push_back({0.2 + 0.52 * t, 0.62 + 0.12 * std::sin(t * 2.6 * std::numbers::pi)});
    }
    picture.Fill(Shifted(Polyline(body, 0.05), {0.01, 0.02}), Flat(kShadow));
    picture.Fill(Polyline(body, 0.05), Vertical(Hex(0x66BB6A), Hex(0x2E7D32), 0.5, 0.8));
    // Every sixth point from the fourth index gets a spot. The one on the last point, index 40, is
    // covered by the neck painted next.
    for (std::size_t i = 4; i < body.size(); i += 6) {
        picture.Fill(Circle(body[i], 0.018), Flat(Hex(0xFFEB3B, 0.8)));
    }
    const Vec head{0.76, 0.48};
    // Starting from the last body point at the same half-width of 0.05 joins the neck to the body
    // without a step.
    picture.Fill(Segment(body.back(), head, 0.05), Flat(Hex(0x43A047)));
    picture.Fill(Ellipse(head, {0.1, 0.075}, -20),
                 Radial(Hex(0x81C784), Hex(0x2E7D32), head, 0.12));
    picture.Fill(Circle(head + Vec{0.02, -0.03}, 0.018), Flat(kWhite));
    picture.Fill(Circle(head + Vec{0.025, -0.03}, 0.009), Flat(Hex(0x212121)));
    // The tongue starts 0.09 from the head's centre, within its 0.1 long radius, and bends upwards
    // at the end; the separate segment below adds the second prong from the same bend.
    picture.Fill(
        Polyline({head + Vec{0.09, -0.01}, head + Vec{0.15, -0.02}, head + Vec{0.18, -0.05}},
                 0.005),
        Flat(kRed));
    picture.Fill(Segment(head + Vec{0.15, -0.02}, head + Vec{0.19, 0.0}, 0.005), Flat(kRed));
    return picture;
}

// A drawing as a picture of its own.
Picture Drawn(void (*draw)(Pen)) {
    Picture picture(256);
    draw(Pen(picture));
    return picture;
}

// A drawing shrunk onto the medallion, as a category wheel's icon.
Picture OnMedallion(void (*draw)(Pen)) {
    Picture picture = Medallion();
    // At 0.7 of its size, and 0.01 lower, the drawing leaves the gold rim around it visible.
    // Strokes shrink by the same factor.
    draw(Pen(picture).Inside({0, 0.01}, 0.7));
    return picture;
}

// White glyphs for the quiz's top bar and timer, tinted on screen.
Picture TimerRing() {
    Picture picture(256);
    // The ring covers radii 0.365 to 0.495, so its soft outer edge still fits inside the picture.
    picture.Fill(Outline(Circle({0.5, 0.5}, 0.43), 0.065), Flat(kWhite));
    return picture;
}

// A white disc that the category wheel's slices fill radially, each in its own colour.
Picture WheelDisc() {
    // Twice the side of the other quiz pictures. The radius leaves about 2.5 pixels of margin,
    // enough for the soft edge.
    Picture picture(512);
    picture.Fill(Circle({0.5, 0.5}, 0.495), Flat(kWhite));
    return picture;
}

Picture SoundIcon() {
    Picture picture(128);
    picture.Fill(RoundedBox({0.27, 0.5}, {0.09, 0.12}, 0.02), Flat(kWhite));
    // The cone's point lies inside the box, so the two white fills merge into one speaker shape.
    // The arcs after it are centred at x = 0.5 and open to the right as sound waves.
    picture.Fill(Triangle({0.25, 0.5}, {0.52, 0.18}, {0.52, 0.82}), Flat(kWhite));
    picture.Fill(Arc({0.5, 0.5}, 0.16, -45, 45, 0.04), Flat(kWhite));
    picture.Fill(Arc({0.5, 0.5}, 0.3, -50, 50, 0.04), Flat(kWhite));
    return picture;
}

Picture PauseIcon() {
    Picture picture(128);
    picture.Fill(RoundedBox({0.36, 0.5}, {0.08, 0.27}, 0.03), Flat(kWhite));
    picture.Fill(RoundedBox({0.64, 0.5}, {0.08, 0.27}, 0.03), Flat(kWhite));
    return picture;
}

// A gear: eight rounded teeth around a wheel with a hole through its middle.
Picture SettingsIcon() {
    Picture picture(128);
    std::vector<Distance> parts = {Circle({0.5, 0.5}, 0.25)};
    for (int tooth = 0; tooth < 8; ++tooth) {
        const double angle = tooth * std::numbers::pi / 4;
        // Each tooth is a thick stroke from the wheel's centre; its round end reaches 0.365, while
        // the wheel stops at 0.25.
        parts.push_back(
            Segment({0.5, 0.5}, {0.5 + 0.3 * std::cos(angle), 0.5 + 0.3 * std::sin(angle)}, 0.065));
    }
    const Distance wheel = Union(parts);
    const Distance hole = Circle({0.5, 0.5}, 0.1);
    // The hole is cut from the finished union, because the teeth run through the centre and would
    // fill it again if only the disc were pierced.
    picture.Fill([wheel, hole](Vec p) { return std::max(wheel(p), -hole(p)); }, Flat(kWhite));
    return picture;
}

// The app's icon (menus, the window, the package), at any of the sizes desktops ask for: the
// lantern on a gold-rimmed red tile.
Picture AppIcon(int size) {
    // Shapes are in picture units, so one drawing serves any size, but fine strokes pale when
    // small. At 16 pixels the cord's half-width is 0.008 * 0.8 * 16, about 0.1 pixel, so its
    // coverage is at most about 0.6.
    Picture picture(size);
    picture.Fill(RoundedBox({0.5, 0.5}, {0.46, 0.46}, 0.12),
                 Vertical(kGold, kDeepGold, 0.04, 0.96));
    picture.Fill(RoundedBox({0.5, 0.5}, {0.42, 0.42}, 0.09),
                 Vertical(Hex(0xB71C1C), kDarkRed, 0.08, 0.92));
    DrawLantern(Pen(picture).Inside({0, 0.005}, 0.8));
    return picture;
}

// `file` is relative to the output folder. `paint` is called only when its turn comes, so the
// pictures need not all be held in memory together.
struct Output {
    const char* file;
    std::function<Picture()> paint;
};

}  // namespace

int main(int argc, char** argv) {
    // Exit code 2 marks wrong usage and 1 a picture that could not be written.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    // A new picture needs an entry here to be written, and a new subfolder in a path must also be
    // added to the list below.
    const std::vector<Output> outputs = {
        {"category_mandarin.png", MandarinIcon},
        {"category_cantonese.png", CantoneseIcon},
        {"tile_normal.png", [] { return Tile(kGold, kDeepGold, kCream, kWarmCream); }},
        {"tile_selected.png", [] { return Tile(kGold, kDeepGold, Hex(0xE53935), Hex(0xB71C1C)); }},
        {"completed_mark.png", CompletedMark},
        {"icon_back.png", BackIcon},
        {"icon_hint.png", HintIcon},
        {"icon_restart.png", RestartIcon},
        {"quiz/red_packet.png", RedPacket},
        {"quiz/firecrackers.png", Firecrackers},
        {"quiz/lantern.png", [] { return Drawn(DrawLantern); }},
        {"quiz/dumpling.png", Dumplings},
        {"quiz/mandarin_orange.png", MandarinOrange},
        {"quiz/lantern_riddle.png", [] { return Drawn(DrawRiddleLantern); }},
        {"quiz/pinwheel.png", [] { return Drawn(DrawPinwheel); }},
        {"quiz/plum_blossom.png", PlumBlossom},
        {"quiz/fish.png", Fish},
        {"quiz/nian_gao.png", NianGao},
        {"quiz/tangyuan.png", Tangyuan},
        {"quiz/sesame_ball.png", SesameBall},
        {"quiz/candy_tray.png", CandyTray},
        {"quiz/copper_coin.png", CopperCoins},
        {"quiz/couplets.png", Couplets},
        {"quiz/drum.png", Drum},
        {"quiz/narcissus.png", Narcissus},
        {"quiz/sky_lantern.png", SkyLantern},
        {"quiz/rabbit.png", Rabbit},
        {"quiz/pig.png", Pig},
        {"quiz/snake.png", Snake},
        {"quiz/category_riddles.png", [] { return OnMedallion(DrawRiddleLantern); }},
        {"quiz/category_regions.png", [] { return OnMedallion(DrawPinwheel); }},
        {"quiz/category_songs.png", SongIcon},
        {"quiz/category_zodiac.png", ZodiacIcon},
        {"quiz/timer_ring.png", TimerRing},
        {"quiz/wheel_disc.png", WheelDisc},
        {"quiz/icon_sound.png", SoundIcon},
        {"quiz/icon_pause.png", PauseIcon},
        {"icon_settings.png", SettingsIcon},
        {"icons/cnyplay_16.png", [] { return AppIcon(16); }},
        {"icons/cnyplay_24.png", [] { return AppIcon(24); }},
        {"icons/cnyplay_32.png", [] { return AppIcon(32); }},
        {"icons/cnyplay_48.png", [] { return AppIcon(48); }},
        {"icons/cnyplay_64.png", [] { return AppIcon(64); }},
        {"icons/cnyplay_128.png", [] { return AppIcon(128); }},
        {"icons/cnyplay_256.png", [] { return AppIcon(256); }},
        {"icons/cnyplay_512.png", [] { return AppIcon(512); }},
    };
    for (const char* subfolder : {"/quiz", "/icons"}) {
        // Missing parent folders, including the output folder itself, are made too, and existing
        // ones are left alone. A failure throws, and nothing here catches it.
        std::filesystem::create_directories(folder + subfolder);
    }
    for (const Output& output : outputs) {
        const std::string path = folder + "/" + output.file;
        // The temporary picture lives until Save has returned. The first failure ends the run and
        // leaves the files written before it in place.
        if (!output.paint().Save(path)) {
            std::fprintf(stderr, "cannot write %s: %s\n", path.c_str(), IMG_GetError());
            return 1;
        }
        // Printed only after a successful save, so the output lists exactly the files that were
        // written.
        std::printf("%s\n", path.c_str());
    }
    return 0;
}
