/*
 * Paints the generated pictures pixel by pixel and writes them out as image files. Gradients,
 * grain and frames set pixels directly, while polygons, ellipses, boxes and lines go through a
 * short-lived canvas bound to the surface. Colour arithmetic passes through Mix and Shade, which
 * keep each channel within 0 to 255. A Picture holds its painter as a function, so nothing is
 * drawn until WritePictures calls it with the key colour and encodes the result.
 */
#include "art.h"

#include <algorithm>
#include <cmath>

#include "output.h"
#include "platform/fonts.h"
#include "platform/picture_io.h"

namespace assetgen::art {

// The state is both the output and the input of the next step, so the shifts and their order fix
// the whole sequence; changing them alters the grain in generated pictures. A state of zero would
// stay zero.
uint32_t Noise::Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
}

namespace {
// Rounds to nearest, then limits, so 254.6 gives 255 and -3 gives 0. Without the limit the
// narrowing cast would wrap, turning 260 into 4.
uint8_t Clamp(double v) { return uint8_t(std::clamp(std::lround(v), 0L, 255L)); }

void Blend(Surface& s, int x, int y, TColor c, double alpha) {
    // Pixels off the surface are skipped, so a soft shape may hang over the edge.
    if (!s.InBounds(x, y) || alpha <= 0) return;
    s.SetPixel(x, y, Mix(s.Pixel(x, y), c, std::min(alpha, 1.0)));
}

// The canvas draws into s through a pointer, so it must not outlive the surface.
platform::TCanvas CanvasFor(Surface& s, TColor fill, TColor outline) {
    platform::TCanvas canvas(&s);
    canvas.Brush.Color = fill;
    canvas.Brush.Style = platform::bsSolid;
    canvas.Pen.Color = outline;
    return canvas;
}

platform::TFont FontOf(const TextStyle& style) {
    platform::TFont font;
    font.Name = style.face;
    font.Size = style.size;
    font.Color = style.colour;
    font.Style = (style.bold ? platform::fsBold : 0) | (style.italic ? platform::fsItalic : 0);
    return font;
}
}  // namespace

TColor Mix(TColor a, TColor b, double t) {
    // At t = 0 the result is a, at t = 1 it is b; a channel going from 20 to 100 at t = 0.25 gives
    // 40.
    return TColor(Clamp(a.R + (b.R - a.R) * t), Clamp(a.G + (b.G - a.G) * t), Clamp(a.B + (b.B - a.B) * t));
}

// Channels are limited separately, so the hue can shift near the ends: (250, 100, 0) with delta 10
// becomes (255, 110, 10).
TColor Shade(TColor c, int delta) { return TColor(Clamp(c.R + delta), Clamp(c.G + delta), Clamp(c.B + delta)); }

void Fill(Surface& s, const TRect& r, TColor c) {
    const TRect clip = platform::Intersect(r, s.BoundsRect());
    for (int y = clip.Top; y < clip.Bottom; ++y)
        for (int x = clip.Left; x < clip.Right; ++x) s.SetPixel(x, y, c);
}

void VerticalGradient(Surface& s, const TRect& r, TColor top, TColor bottom) {
    // Dividing by one less than the height makes the last row exactly the bottom colour: with 420
    // rows, row 419 gets 419 / 419 = 1. The minimum of 1 avoids dividing by zero for a single row.
    const int h = std::max(1, r.Height() - 1);
    for (int y = r.Top; y < r.Bottom; ++y)
        Fill(s, {r.Left, y, r.Right, y + 1}, Mix(top, bottom, double(y - r.Top) / h));
}

void HorizontalGradient(Surface& s, const TRect& r, TColor left, TColor right) {
    const int w = std::max(1, r.Width() - 1);
    for (int x = r.Left; x < r.Right; ++x)
        Fill(s, {x, r.Top, x + 1, r.Bottom}, Mix(left, right, double(x - r.Left) / w));
}

void SoftEllipse(Surface& s, double cx, double cy, double rx, double ry, TColor c, double alpha) {
    for (int y = int(cy - ry); y <= int(cy + ry) + 1; ++y) {
        for (int x = int(cx - rx); x <= int(cx + rx) + 1; ++x) {
            // Scales the offset so that the rim lies at distance 1 whatever the radii; both must
            // be non-zero.
            const double dx = (x - cx) / rx, dy = (y - cy) / ry;
            const double d = dx * dx + dy * dy;
            if (d >= 1) continue;
            // Full strength in the inner half, a smooth fall to zero at the rim.
            const double fade = d < 0.25 ? 1.0 : 1.0 - (std::sqrt(d) - 0.5) / 0.5;
            // d is the squared distance, so 0.25 marks half the radius. At distance 0.75 the fade
            // is 0.5, and an alpha of 0.35 blends at 0.175.
            Blend(s, x, y, c, alpha * fade);
        }
    }
}

// One number is drawn per clipped pixel, row by row, so the pattern depends on the seed and on the
// clipped rectangle. The amplitude must not be negative, since Range needs lo <= hi.
void Grain(Surface& s, const TRect& r, int amplitude, uint32_t seed) {
    Noise noise(seed);
    const TRect clip = platform::Intersect(r, s.BoundsRect());
    for (int y = clip.Top; y < clip.Bottom; ++y)
        for (int x = clip.Left; x < clip.Right; ++x)
            s.SetPixel(x, y, Shade(s.Pixel(x, y), noise.Range(-amplitude, amplitude)));
}

void Polygon(Surface& s, const std::vector<TPoint>& points, TColor fill, TColor outline) {
    platform::TCanvas canvas = CanvasFor(s, fill, outline);
    canvas.Polygon(points);
}

void Ellipse(Surface& s, const TRect& r, TColor fill, TColor outline) {
    platform::TCanvas canvas = CanvasFor(s, fill, outline);
    canvas.Ellipse(r.Left, r.Top, r.Right, r.Bottom);
}

void EllipseOutline(Surface& s, const TRect& r, TColor outline) {
    platform::TCanvas canvas = CanvasFor(s, outline, outline);
    // Has to follow CanvasFor, which sets a solid brush; a clear one leaves the pixels inside the
    // ring as they were.
    canvas.Brush.Style = platform::bsClear;
    canvas.Ellipse(r.Left, r.Top, r.Right, r.Bottom);
}

void Box(Surface& s, const TRect& r, TColor fill, TColor outline) {
    platform::TCanvas canvas = CanvasFor(s, fill, outline);
    canvas.Rectangle(r);
}

void Line(Surface& s, TPoint from, TPoint to, TColor c, int width) {
    platform::TCanvas canvas(&s);
    canvas.Pen.Color = c;
    canvas.Pen.Width = width;
    canvas.MoveTo(from.X, from.Y);
    canvas.LineTo(to.X, to.Y);
    // Sets the end point itself, so it is coloured even if LineTo stops just before it.
    s.SetPixel(to.X, to.Y, c);
}

void BevelFrame(Surface& s, const TRect& outer, int width, TColor face, TColor light, TColor dark) {
    const TRect inner{outer.Left + width, outer.Top + width, outer.Right - width, outer.Bottom - width};
    // The four strips meet without overlapping and leave everything inside the inner rectangle
    // untouched.
    Fill(s, {outer.Left, outer.Top, outer.Right, inner.Top}, face);
    Fill(s, {outer.Left, inner.Bottom, outer.Right, outer.Bottom}, face);
    Fill(s, {outer.Left, inner.Top, inner.Left, inner.Bottom}, face);
    Fill(s, {inner.Right, inner.Top, outer.Right, inner.Bottom}, face);
    // Outer edge lit from the top left, inner edge the other way round, so the band stands out.
    Fill(s, {outer.Left, outer.Top, outer.Right, outer.Top + 1}, light);
    Fill(s, {outer.Left, outer.Top, outer.Left + 1, outer.Bottom}, light);
    // Drawn after the light edges, so dark takes the shared top-right and bottom-left corner
    // pixels.
    Fill(s, {outer.Left, outer.Bottom - 1, outer.Right, outer.Bottom}, dark);
    Fill(s, {outer.Right - 1, outer.Top, outer.Right, outer.Bottom}, dark);
    // Three pixels is the least that leaves a line of face colour between the outer and inner
    // edges.
    if (width >= 3) {
        Fill(s, {inner.Left - 1, inner.Top - 1, inner.Right + 1, inner.Top}, dark);
        Fill(s, {inner.Left - 1, inner.Top - 1, inner.Left, inner.Bottom + 1}, dark);
        Fill(s, {inner.Left - 1, inner.Bottom, inner.Right + 1, inner.Bottom + 1}, light);
        Fill(s, {inner.Right, inner.Top - 1, inner.Right + 1, inner.Bottom + 1}, light);
    }
}

void Text(Surface& s, int x, int y, std::string_view text, const TextStyle& style) {
    platform::DrawText(s, s.BoundsRect(), x, y, FontOf(style), text);
}

void ShadowText(Surface& s, int x, int y, std::string_view text, const TextStyle& style) {
    TextStyle shadow = style;
    shadow.colour = TColor(0, 0, 0);
    Text(s, x + 1, y + 1, text, shadow);
    Text(s, x, y, text, style);
}

void CentredText(Surface& s, int centreX, int y, std::string_view text, const TextStyle& style, bool shadow) {
    // The shadow's extra pixel is not counted, so a caption keeps its position with or without it.
    const int x = centreX - TextWidth(text, style) / 2;
    if (shadow)
        ShadowText(s, x, y, text, style);
    else
        Text(s, x, y, text, style);
}

int TextWidth(std::string_view text, const TextStyle& style) { return platform::TextWidth(FontOf(style), text); }
int TextHeight(const TextStyle& style) { return platform::TextHeight(FontOf(style)); }

std::vector<std::string> WrapText(std::string_view text, const TextStyle& style, int width) {
    std::vector<std::string> lines;
    std::string line;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find(' ', at);
        if (end == std::string_view::npos) end = text.size();
        const std::string word(text.substr(at, end - at));
        const std::string candidate = line.empty() ? word : line + " " + word;
        // A word too wide by itself still gets its own line, which then exceeds width; the empty
        // check stops a blank line being pushed before it.
        if (!line.empty() && TextWidth(candidate, style) > width) {
            lines.push_back(line);
            line = word;
        } else {
            line = candidate;
        }
        // Steps over one blank only, so a double blank inside a line is kept, while leading blanks
        // vanish because the line is still empty.
        at = end + 1;
    }
    // Adds the last line, which no overflow has pushed; empty text returns no lines.
    if (!line.empty()) lines.push_back(line);
    return lines;
}

Surface Mirror(const Surface& s) {
    Surface m(s.Width(), s.Height());
    for (int y = 0; y < s.Height(); ++y)
        for (int x = 0; x < s.Width(); ++x) m.SetRaw(s.Width() - 1 - x, y, s.Raw(x, y));
    return m;
}

void Replace(Surface& s, TColor from, TColor to) {
    // Compares whole raw pixels, so only exact matches change: replacing white leaves (254, 254,
    // 254) alone.
    const uint32_t f = from.ToPixel(), t = to.ToPixel();
    for (int y = 0; y < s.Height(); ++y)
        for (int x = 0; x < s.Width(); ++x)
            if (s.Raw(x, y) == f) s.SetRaw(x, y, t);
}

Picture OpaqueBmp(std::string path, std::function<Surface()> paint) {
    return {std::move(path), Key::Opaque, false, [paint = std::move(paint)](TColor) { return paint(); }};
}

Picture OpaqueJpeg(std::string path, std::function<Surface()> paint) {
    return {std::move(path), Key::Opaque, true, [paint = std::move(paint)](TColor) { return paint(); }};
}

// Opaque also yields white, which does not matter to painters wrapped by OpaqueBmp or OpaqueJpeg,
// as they ignore the key.
TColor KeyColour(Key key) { return key == Key::Corner ? CornerKey : WhiteKey; }

void WritePictures(OutputFolder& out, const std::vector<Picture>& pictures) {
    for (const Picture& p : pictures) {
        const Surface s = p.paint(KeyColour(p.key));
        // JPEG is lossy and would smear an exact key colour, so keyed pictures need the BMP
        // branch.
        out.Write(p.path, p.jpeg ? platform::EncodeJpeg(s, 90) : platform::EncodeBmp(s));
    }
}

}  // namespace assetgen::art
