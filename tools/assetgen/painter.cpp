/*
 * Draws shapes into a bitmap scale_ times the picture's size and reduces it at the end. Shape
 * points pass through Map, which applies the transform in force at that moment, so a transform
 * must be set before the shapes it is meant for. Gradients cover the whole bitmap and ignore it.
 * Result blends neighbouring pixels while Sharp picks single ones. The free functions at the end
 * work on a finished picture and compare exact pixel values, so a background blended at an edge no
 * longer matches.
 */
#include "painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assetgen {

using platform::TColor;
using platform::TPoint;

namespace {
// Rounds and limits before narrowing: 255.6 becomes 255, where a plain cast of the rounded 256
// would wrap to 0.
uint8_t Clamp8(double v) { return uint8_t(std::clamp(std::lround(v), 0L, 255L)); }
constexpr double Rad = std::numbers::pi / 180.0;
}  // namespace

TColor Mix(TColor a, TColor b, double t) {
    return TColor(Clamp8(a.R + (b.R - a.R) * t), Clamp8(a.G + (b.G - a.G) * t), Clamp8(a.B + (b.B - a.B) * t));
}

// Above 1 the excess is the share of white: a channel of 100 at factor 1.5 becomes 178, and from
// factor 2 on the result is pure white.
TColor Shade(TColor c, double factor) {
    if (factor <= 1.0) return TColor(Clamp8(c.R * factor), Clamp8(c.G * factor), Clamp8(c.B * factor));
    return Mix(c, platform::clWhite, std::min(1.0, factor - 1.0));
}

Painter::Painter(int width, int height, int scale)
    : width_(width), height_(height), scale_(scale), big_(width * scale, height * scale, platform::clWhite) {
    canvas_.SetSurface(&big_);
}

void Painter::Gradient(TColor top, TColor bottom) { Gradient(top, bottom, 90); }

void Painter::Gradient(TColor from, TColor to, double angleDegrees) {
    const double dx = std::cos(angleDegrees * Rad), dy = std::sin(angleDegrees * Rad);
    const double w = big_.Width(), h = big_.Height();
    // Project the corners on the direction to find the span the gradient runs over.
    const double c[4] = {0, dx * w, dy * h, dx * w + dy * h};
    const double lo = *std::min_element(c, c + 4), hi = *std::max_element(c, c + 4);
    // The lower limit of 1 keeps the divisions below away from zero.
    const double span = hi - lo > 1 ? hi - lo : 1;
    // 256 steps are finer than the colours can show; a table keeps the loop to a multiply and a look-up.
    uint32_t table[256];
    for (int i = 0; i < 256; ++i) table[i] = Mix(from, to, i / 255.0).ToPixel();
    const double step = 255.0 * dx / span;
    for (int y = 0; y < big_.Height(); ++y) {
        uint32_t* row = big_.Row(y);
        // Table position at the centre of the row's first pixel. At 90 degrees and a height of
        // 400, row 0 gives about 0.3 and row 399 about 254.7, so the ends take entries 0 and 255.
        double t = 255.0 * (0.5 * dx + (y + 0.5) * dy - lo) / span;
        for (int x = 0; x < big_.Width(); ++x, t += step) {
            const int i = int(t + 0.5);
            row[x] = table[i < 0 ? 0 : i > 255 ? 255 : i];
        }
    }
}

void Painter::SetTransform(Vec centre, double angleDegrees, double scale, bool mirror, Vec shift) {
    centre_ = centre;
    cos_ = std::cos(angleDegrees * Rad);
    sin_ = std::sin(angleDegrees * Rad);
    zoom_ = scale;
    mirror_ = mirror;
    shift_ = shift;
}

void Painter::ResetTransform() { SetTransform({}, 0); }

// Mirrors, rotates and zooms about the centre, then shifts, so the shift itself is neither turned
// nor zoomed. The enlargement comes last, just before rounding, which keeps fractions of a picture
// pixel. With centre (10, 10), no rotation, zoom 2, shift (3, 0) and scale 4, the point (12, 10)
// goes to (17, 10) and lands on (68, 40).
TPoint Painter::Map(Vec p) const {
    double x = p.x - centre_.x, y = p.y - centre_.y;
    if (mirror_) x = -x;
    const double rx = (x * cos_ - y * sin_) * zoom_ + centre_.x + shift_.x;
    const double ry = (x * sin_ + y * cos_) * zoom_ + centre_.y + shift_.y;
    return TPoint{int(std::lround(rx * scale_)), int(std::lround(ry * scale_))};
}

std::vector<TPoint> Painter::MapAll(const std::vector<Vec>& points) const {
    std::vector<TPoint> out;
    out.reserve(points.size());
    for (const Vec& p : points) out.push_back(Map(p));
    return out;
}

void Painter::Poly(const std::vector<Vec>& points, TColor fill, std::optional<TColor> outline, double outlineWidth) {
    if (points.size() < 3) return;
    const std::vector<TPoint> mapped = MapAll(points);
    canvas_.Brush.Color = fill;
    canvas_.Brush.Style = platform::bsSolid;
    canvas_.Pen.Style = platform::psClear;
    canvas_.Pen.Width = 1;
    canvas_.Polygon(mapped);
    // Line maps its own points, so it gets the original ones; the mapped ones would be transformed
    // twice. The band is centred on the edge, so half its width lies outside the filled shape.
    if (outline) {
        // The outline is a band along every edge, with round joins at the corners.
        for (size_t i = 0; i < points.size(); ++i)
            Line(points[i], points[(i + 1) % points.size()], outlineWidth, *outline);
    }
}

std::vector<Vec> EllipsePoints(Vec centre, double rx, double ry, int count, double fromDeg, double toDeg) {
    std::vector<Vec> points;
    // A full turn leaves out the last point, which would repeat the first; an open arc needs both
    // ends. With count 4, 0 to 360 gives 0, 90, 180 and 270 degrees, while 0 to 90 gives five
    // points, 22.5 degrees apart.
    const bool closed = std::abs(toDeg - fromDeg) >= 360;
    const int n = closed ? count : count + 1;
    for (int i = 0; i < n; ++i) {
        const double a = (fromDeg + (toDeg - fromDeg) * i / count) * Rad;
        points.push_back({centre.x + rx * std::cos(a), centre.y + ry * std::sin(a)});
    }
    return points;
}

void Painter::Ellipse(Vec centre, double rx, double ry, TColor fill, std::optional<TColor> outline,
                      double outlineWidth) {
    // Larger ellipses get more corners: radii of 10 and 10 at zoom 1 give 40, and radii of 1 and 1
    // are raised from 4 to 12.
    const int count = std::clamp(int((rx + ry) * zoom_ * 2), 12, 72);
    Poly(EllipsePoints(centre, rx, ry, count), fill, outline, outlineWidth);
}

void Painter::Box(double left, double top, double right, double bottom, TColor fill, std::optional<TColor> outline,
                  double outlineWidth) {
    Poly({{left, top}, {right, top}, {right, bottom}, {left, bottom}}, fill, outline, outlineWidth);
}

void Painter::Line(Vec from, Vec to, double width, TColor colour) {
    const double dx = to.x - from.x, dy = to.y - from.y;
    const double len = std::hypot(dx, dy);
    const double r = width / 2;
    canvas_.Brush.Color = colour;
    canvas_.Brush.Style = platform::bsSolid;
    canvas_.Pen.Style = platform::psClear;
    // Without length there is no direction to build the band from; the discs below still draw a
    // dot.
    if (len > 1e-9) {
        const double nx = -dy / len * r, ny = dx / len * r;
        const std::vector<TPoint> band = MapAll(
            {{from.x + nx, from.y + ny}, {to.x + nx, to.y + ny}, {to.x - nx, to.y - ny}, {from.x - nx, from.y - ny}});
        canvas_.Polygon(band);
    }
    // Round ends: a small disc at each end.
    for (const Vec& end : {from, to}) {
        const std::vector<TPoint> disc = MapAll(EllipsePoints(end, r, r, 12));
        canvas_.Polygon(disc);
    }
}

void Painter::Arc(Vec centre, double radius, double fromDeg, double toDeg, double width, TColor colour) {
    // About one straight piece for every ten degrees, but at least four: 90 degrees gives 9
    // pieces, 30 degrees gives 4. The round ends of the pieces cover the joints.
    const int steps = std::max(4, int(std::abs(toDeg - fromDeg) / 10));
    const std::vector<Vec> points = EllipsePoints(centre, radius, radius, steps, fromDeg, toDeg);
    for (size_t i = 0; i + 1 < points.size(); ++i) Line(points[i], points[i + 1], width, colour);
}

void Painter::Text(double x, double y, const std::string& text, const platform::TFont& font) {
    platform::TFont big = font;
    big.PixelHeight = font.EmPixels() * scale_;
    canvas_.Font = big;
    canvas_.Brush.Style = platform::bsClear;
    // Only the position goes through the transform; the letters are enlarged by scale_ but not
    // turned, mirrored or zoomed.
    const TPoint at = Map({x, y});
    canvas_.TextOut(at.X, at.Y, text);
    canvas_.Brush.Style = platform::bsSolid;
}

int Painter::TextWidth(const std::string& text, const platform::TFont& font) const {
    platform::TFont big = font;
    big.PixelHeight = font.EmPixels() * scale_;
    // Rounds up, so a space reserved from this width is not a fraction too narrow.
    return int(std::ceil(platform::TextWidth(big, text) / double(scale_)));
}

platform::Surface Painter::Result() const {
    platform::Surface out(width_, height_);
    const uint32_t n = uint32_t(scale_ * scale_);
    for (int y = 0; y < height_; ++y) {
        uint32_t* target = out.Row(y);
        for (int x = 0; x < width_; ++x) {
            uint32_t r = 0, g = 0, b = 0;
            for (int j = 0; j < scale_; ++j) {
                const uint32_t* source = big_.Row(y * scale_ + j) + x * scale_;
                for (int i = 0; i < scale_; ++i) {
                    r += (source[i] >> 16) & 0xFF;
                    g += (source[i] >> 8) & 0xFF;
                    b += source[i] & 0xFF;
                }
            }
            // Adding n / 2 rounds the average to the nearest value: at scale 4 a channel sum of
            // 1000 gives 1008 / 16 = 63.
            target[x] = (r + n / 2) / n << 16 | (g + n / 2) / n << 8 | (b + n / 2) / n;
        }
    }
    return out;
}

// At scale 4, picture pixel 3 reads large pixel 14, two into its block of four, so no new mixed
// colours arise.
platform::Surface Painter::Sharp() const {
    platform::Surface out(width_, height_);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) out.SetRaw(x, y, big_.Raw(x * scale_ + scale_ / 2, y * scale_ + scale_ / 2));
    return out;
}

void AvoidColour(platform::Surface& picture, TColor colour) {
    // One step on the channel with the most room keeps the visible colour the same.
    TColor moved = colour;
    // A green of 255 has to step down, since adding one would wrap it to 0.
    if (colour.G < 255)
        moved.G = uint8_t(colour.G + 1);
    else
        moved.G = uint8_t(colour.G - 1);
    const uint32_t from = colour.ToPixel(), to = moved.ToPixel();
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            if (picture.Raw(x, y) == from) picture.SetRaw(x, y, to);
}

void ApplyKey(platform::Surface& picture, TColor background, TColor key) {
    // Has to come first: once the background carries the key, it could not be told from art of
    // that colour and would be moved too.
    AvoidColour(picture, key);
    const uint32_t bg = background.ToPixel(), k = key.ToPixel();
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            if (picture.Raw(x, y) == bg) picture.SetRaw(x, y, k);
}

void ApplyKeyFromEdges(platform::Surface& picture, TColor background, TColor key, TColor hole) {
    AvoidColour(picture, key);
    const uint32_t bg = background.ToPixel(), k = key.ToPixel();
    const int w = picture.Width(), h = picture.Height();
    std::vector<TPoint> todo;
    auto reach = [&](int x, int y) {
        // A pixel is recoloured as soon as it is queued, so it no longer matches the background
        // and cannot be queued twice.
        if (x < 0 || y < 0 || x >= w || y >= h || picture.Raw(x, y) != bg) return;
        picture.SetRaw(x, y, k);
        todo.push_back({x, y});
    };
    for (int x = 0; x < w; ++x) {
        reach(x, 0);
        reach(x, h - 1);
    }
    for (int y = 0; y < h; ++y) {
        reach(0, y);
        reach(w - 1, y);
    }
    // Spreads to the four direct neighbours only, so the key does not slip through an outline
    // whose pixels touch just at their corners.
    while (!todo.empty()) {
        const TPoint p = todo.back();
        todo.pop_back();
        reach(p.X + 1, p.Y);
        reach(p.X - 1, p.Y);
        reach(p.X, p.Y + 1);
        reach(p.X, p.Y - 1);
    }
    // What is left of the background is enclosed by the art.
    const uint32_t filled = (hole == key ? Mix(hole, background, 0.5) : hole).ToPixel();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (picture.Raw(x, y) == bg) picture.SetRaw(x, y, filled);
}

}  // namespace assetgen
