// Drawing helpers shared by the screen pictures: gradients, soft shapes, bevelled frames, shadowed
// captions and a seeded noise source, all deterministic so every run gives the same pixels.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas.h"
#include "platform/surface.h"
#include "platform_base/color.h"

namespace assetgen {

class OutputFolder;

namespace art {

using platform::Surface;
using platform::TColor;
using platform::TPoint;
using platform::TRect;

// The key colours: white for white-keyed frames, magenta for pictures keyed by their bottom-left pixel.
inline constexpr TColor WhiteKey{255, 255, 255};
inline constexpr TColor CornerKey{255, 0, 255};
// The white that visible art uses in white-keyed pictures.
inline constexpr TColor ArtWhite{254, 254, 254};

// A small xorshift generator: each picture seeds its own, so pictures do not depend on each other.
class Noise {
public:
    explicit Noise(uint32_t seed) : state_(seed * 2654435761u + 0x9E3779B9u) { Next(); }
    uint32_t Next();
    // A whole number in lo..hi (both included).
    int Range(int lo, int hi) { return lo + int(Next() % uint32_t(hi - lo + 1)); }
    // A real number in 0..1.
    double Unit() { return double(Next() % 1000000u) / 1000000.0; }

private:
    uint32_t state_;
};

TColor Mix(TColor a, TColor b, double t);
TColor Shade(TColor c, int delta);

void Fill(Surface& s, const TRect& r, TColor c);
void VerticalGradient(Surface& s, const TRect& r, TColor top, TColor bottom);
void HorizontalGradient(Surface& s, const TRect& r, TColor left, TColor right);
// Blends colour over the pixels of an ellipse, fading to nothing at its rim (clouds, glows, spotlights).
void SoftEllipse(Surface& s, double cx, double cy, double rx, double ry, TColor c, double alpha);
// Brightens or darkens every pixel of r by a small random amount: paper and stone textures.
void Grain(Surface& s, const TRect& r, int amplitude, uint32_t seed);

// Flat shapes with an optional outline (outline equal to fill draws none).
void Polygon(Surface& s, const std::vector<TPoint>& points, TColor fill, TColor outline);
void Ellipse(Surface& s, const TRect& r, TColor fill, TColor outline);
void EllipseOutline(Surface& s, const TRect& r, TColor outline);
void Box(Surface& s, const TRect& r, TColor fill, TColor outline);
void Line(Surface& s, TPoint from, TPoint to, TColor c, int width = 1);

// A frame band of the given width just inside outer: light top-left edge, dark bottom-right edge.
void BevelFrame(Surface& s, const TRect& outer, int width, TColor face, TColor light, TColor dark);

struct TextStyle {
    int size = 9;  // points
    TColor colour{0, 0, 0};
    bool bold = false;
    bool italic = false;
    std::string face = "ARIAL";
};
void Text(Surface& s, int x, int y, std::string_view text, const TextStyle& style);
// Black one pixel right and below, then the text itself, as the game shadows its captions.
void ShadowText(Surface& s, int x, int y, std::string_view text, const TextStyle& style);
void CentredText(Surface& s, int centreX, int y, std::string_view text, const TextStyle& style, bool shadow = false);
int TextWidth(std::string_view text, const TextStyle& style);
int TextHeight(const TextStyle& style);
// Breaks text at blanks into lines no wider than width.
std::vector<std::string> WrapText(std::string_view text, const TextStyle& style, int width);

// Left-right mirror image.
Surface Mirror(const Surface& s);
// Replaces every pixel of colour from by colour to (keeps keys out of art after scaling or blending).
void Replace(Surface& s, TColor from, TColor to);

// One picture of the data folder: its path, how the game keys it, and the painter. Keyed painters
// take the key colour so that a test can paint them twice with different keys and find every pixel
// where the art itself would have used the key.
enum class Key { Opaque, White, Corner };
struct Picture {
    std::string path;
    Key key = Key::Opaque;
    bool jpeg = false;
    std::function<Surface(TColor key)> paint;
};

// Pictures drawn opaque, whose painters need no key.
Picture OpaqueBmp(std::string path, std::function<Surface()> paint);
Picture OpaqueJpeg(std::string path, std::function<Surface()> paint);

TColor KeyColour(Key key);
// Paints with the real key and writes BMP or JPEG.
void WritePictures(OutputFolder& out, const std::vector<Picture>& pictures);

}  // namespace art
}  // namespace assetgen
