// A canvas draws at once into a surface it does not own, with the pixel rules the screens are laid out by:
// a rectangle covers Right-1 and Bottom-1, a pen line omits its end point, text is placed by the top-left of
// its cell. Every primitive clips to the surface and the clip rectangle.
//
// Primitives: FillRect, Rectangle (wide pens centred on the boundary), MoveTo/LineTo (1-px Bresenham without the end
// point; wide lines are bands with it), Polygon (alternate rule on pixel centres), Ellipse, scanline FloodFill
// (4-connected; border or surface), pen mode not (each pixel inverted once), Draw (opaque or keyed), CopyRect (a
// reversed destination mirrors, other sizes scale nearest), TextOut/TextWidth/TextHeight and Pixel.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/fonts.h"
#include "platform/surface.h"
#include "platform_base/color.h"

namespace platform {

class TBitmap;

// What lends a canvas its surface only while it is used: a hidden form lets its picture go, and takes it
// again at its size when its canvas draws or reads.
class TSurfaceLender {
public:
    // Called before every primitive, every read and every size asked; cheap when the surface is there.
    virtual void LendSurface() = 0;

protected:
    ~TSurfaceLender() = default;
};

enum class TPenMode { pmCopy, pmNot };
enum class TPenStyle { psSolid, psClear };
enum class TBrushStyle { bsSolid, bsClear };
enum class TFillStyle { fsBorder, fsSurface };
// Merge copy draws as source copy: the screens use it only where the result must stay untinted.
enum class TCopyMode { cmSrcCopy, cmMergeCopy };
using enum TPenMode;
using enum TPenStyle;
using enum TBrushStyle;
using enum TFillStyle;
using enum TCopyMode;

struct TPen {
    TColor Color = clBlack;
    int Width = 1;
    TPenMode Mode = pmCopy;
    TPenStyle Style = psSolid;
};

struct TBrush {
    TColor Color = clWhite;
    TBrushStyle Style = bsSolid;
};

class TCanvas {
public:
    TCanvas() = default;
    explicit TCanvas(Surface* surface) : surface_(surface) {}

    TPen Pen;
    TBrush Brush;
    TFont Font;
    TCopyMode CopyMode = cmSrcCopy;

    // The surface drawn into; a canvas without one draws nothing. A lender is asked for its pixels
    // before each use.
    void SetSurface(Surface* surface, TSurfaceLender* lender = nullptr) { surface_ = surface, lender_ = lender; }
    Surface* GetSurface() const { return Target(); }
    int Width() const { return Target() ? surface_->Width() : 0; }
    int Height() const { return Target() ? surface_->Height() : 0; }

    // Canvas coordinates are surface coordinates plus the origin; the clip rectangle is in canvas
    // coordinates and is further bounded by the surface.
    void SetOrigin(int x, int y) { origin_ = {x, y}; }
    TPoint Origin() const { return origin_; }
    void SetClipRect(const TRect& r);
    void ResetClipRect();
    TRect ClipRect() const;

    void FillRect(const TRect& r);
    void Rectangle(int left, int top, int right, int bottom);
    void Rectangle(const TRect& r) { Rectangle(r.Left, r.Top, r.Right, r.Bottom); }
    void MoveTo(int x, int y) { penPos_ = {x, y}; }
    void LineTo(int x, int y);
    TPoint PenPos() const { return penPos_; }
    void Polygon(std::span<const TPoint> points);
    void Ellipse(int left, int top, int right, int bottom);
    // Paints with the brush colour every pixel 4-connected to (x, y) whose colour is not the border colour
    // (fsBorder), or is the given colour (fsSurface).
    void FloodFill(int x, int y, TColor color, TFillStyle style);

    // Draws the bitmap with its top-left at (x, y): opaque, or without its transparent colour.
    void Draw(int x, int y, const TBitmap& bitmap);
    // The same from pixels without a bitmap: opaque, or keyed without the colour of their bottom-left pixel.
    void Draw(int x, int y, const Surface& pixels, bool transparent);
    // The same, leaving out the pixels whose entry in holes (one a pixel, row by row) is set; all drawn
    // without holes.
    void DrawMasked(int x, int y, const Surface& pixels, const uint8_t* holes);
    // Copies src's rectangle into dest: equal sizes copy, a reversed destination mirrors, other sizes
    // scale to the nearest pixel.
    void CopyRect(const TRect& dest, const TCanvas& src, const TRect& srcRect);

    void TextOut(int x, int y, std::string_view text1252);
    int TextWidth(std::string_view text1252) const { return platform::TextWidth(Font, text1252); }
    int TextHeight(std::string_view = {}) const { return platform::TextHeight(Font); }

    // Reads ignore the clip; a pixel outside the surface reads as black. Writes clip like every primitive.
    TColor Pixel(int x, int y) const;
    void SetPixel(int x, int y, TColor c);

    // While a list is given, every primitive adds to it a rectangle of the surface around all it wrote
    // (clipped; a rectangle that meets or touches the last one is merged into it), so that a caller can
    // restore just those later. Null stops the recording.
    void RecordDrawing(std::vector<TRect>* into) { drawn_ = into; }

private:
    void Drew(const TRect& r) {
        if (drawn_) AddDrawn(r);
    }
    void AddDrawn(const TRect& r);
    // The surface, its lender asked first.
    Surface* Target() const {
        if (lender_) lender_->LendSurface();
        return surface_;
    }
    // The clip rectangle in surface coordinates, bounded by the surface (its lender asked first).
    TRect SurfaceClip() const;
    void PenPixel(int sx, int sy, const TRect& clip);
    void PenSpan(int sx0, int sx1, int sy, const TRect& clip);
    void BrushSpan(int sx0, int sx1, int sy, const TRect& clip);
    void DrawWideLine(TPoint from, TPoint to, bool withEnd);
    void DrawPixels(int x, int y, const Surface& src, bool keyed, uint32_t key);

    Surface* surface_ = nullptr;
    TSurfaceLender* lender_ = nullptr;
    TPoint origin_;
    TPoint penPos_;
    bool clipSet_ = false;
    TRect clip_;
    std::vector<TRect>* drawn_ = nullptr;
};

}  // namespace platform
