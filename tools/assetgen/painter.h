// A small vector painter for the generator's little pictures: shapes in picture coordinates (fractions
// allowed), drawn four times larger and averaged down, so edges come out smooth at 12..100 px.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/canvas.h"
#include "platform/surface.h"
#include "platform_base/color.h"

namespace assetgen {

struct Vec {
    double x = 0, y = 0;
};

// Colour helpers shared by the pictures.
platform::TColor Mix(platform::TColor a, platform::TColor b, double t);  // t = 0 gives a, 1 gives b
platform::TColor Shade(platform::TColor c, double factor);               // < 1 darker, > 1 lighter

class Painter {
public:
    Painter(int width, int height, int scale = 4);

    // A vertical gradient over the whole picture.
    void Gradient(platform::TColor top, platform::TColor bottom);
    // A gradient along a direction given in degrees (0 = left to right, 90 = top to bottom).
    void Gradient(platform::TColor from, platform::TColor to, double angleDegrees);

    // Shapes drawn after this are rotated by the angle about the centre, scaled by the factor about it,
    // mirrored left-right when asked, and moved by (dx, dy).
    void SetTransform(Vec centre, double angleDegrees, double scale = 1.0, bool mirror = false, Vec shift = {});
    void ResetTransform();

    // Filled shapes; the outline, when given, is `outlineWidth` picture pixels wide.
    void Poly(const std::vector<Vec>& points, platform::TColor fill, std::optional<platform::TColor> outline = {},
              double outlineWidth = 1.0);
    void Ellipse(Vec centre, double rx, double ry, platform::TColor fill, std::optional<platform::TColor> outline = {},
                 double outlineWidth = 1.0);
    void Box(double left, double top, double right, double bottom, platform::TColor fill,
             std::optional<platform::TColor> outline = {}, double outlineWidth = 1.0);
    // A straight band of the given width between two points, with round ends.
    void Line(Vec from, Vec to, double width, platform::TColor colour);
    // A circle arc (degrees, 0 = right, clockwise on screen) drawn as a band.
    void Arc(Vec centre, double radius, double fromDeg, double toDeg, double width, platform::TColor colour);

    // Text in picture pixels (drawn unscaled into the large picture, then averaged like the shapes).
    void Text(double x, double y, const std::string& text, const platform::TFont& font);
    int TextWidth(const std::string& text, const platform::TFont& font) const;

    // The picture at its own size.
    platform::Surface Result() const;
    // The same without averaging: every picture pixel takes the colour of its large-picture centre, for
    // pictures whose edges must stay exact (keyed strips).
    platform::Surface Sharp() const;

    int Width() const { return width_; }
    int Height() const { return height_; }

private:
    platform::TPoint Map(Vec p) const;
    std::vector<platform::TPoint> MapAll(const std::vector<Vec>& points) const;

    int width_, height_, scale_;
    platform::Surface big_;
    platform::TCanvas canvas_;
    Vec centre_{};
    double cos_ = 1, sin_ = 0, zoom_ = 1;
    bool mirror_ = false;
    Vec shift_{};
};

// Points of an ellipse, for shapes that combine round and straight parts.
std::vector<Vec> EllipsePoints(Vec centre, double rx, double ry, int count = 28, double fromDeg = 0,
                               double toDeg = 360);

// Replaces every pixel of exactly `background` by the key colour; art pixels that happen to be the key
// colour are first moved one step away from it, so only the background is transparent.
void ApplyKey(platform::Surface& picture, platform::TColor background, platform::TColor key);
// The same for pictures whose art may close round some background: only the background reachable from
// the picture's edge becomes the key; enclosed background takes the hole colour and stays visible.
void ApplyKeyFromEdges(platform::Surface& picture, platform::TColor background, platform::TColor key,
                       platform::TColor hole);
// Moves every pixel of exactly the colour one step away from it (for pictures that must never show it).
void AvoidColour(platform::Surface& picture, platform::TColor colour);

}  // namespace assetgen
