// A 24-bit RGB pixel buffer: the backing store of every form, image and bitmap.
//
// Pixels are 0x00RRGGBB words (SDL's XRGB8888, uploaded as they are). A TRect covers Left .. Right-1 x Top ..
// Bottom-1.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform_base/color.h"

namespace platform {

struct TPoint {
    int X = 0, Y = 0;
    friend constexpr bool operator==(TPoint, TPoint) = default;
};

// A rectangle (Left, Top, Right, Bottom) covers Left .. Right-1 x Top .. Bottom-1.
struct TRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;

    constexpr int Width() const { return Right - Left; }
    constexpr int Height() const { return Bottom - Top; }
    constexpr bool Empty() const { return Right <= Left || Bottom <= Top; }
    constexpr bool Contains(int x, int y) const { return x >= Left && x < Right && y >= Top && y < Bottom; }
    constexpr TRect Offset(int dx, int dy) const { return {Left + dx, Top + dy, Right + dx, Bottom + dy}; }
    friend constexpr bool operator==(TRect, TRect) = default;
};

constexpr TRect Rect(int left, int top, int right, int bottom) { return {left, top, right, bottom}; }
constexpr TRect Bounds(int left, int top, int width, int height) { return {left, top, left + width, top + height}; }
// The common part of two rectangles; an empty rectangle when they do not meet.
TRect Intersect(const TRect& a, const TRect& b);

// Pixels are stored row by row, each as 0x00RRGGBB in one uint32_t (SDL_PIXELFORMAT_RGB888 / XRGB8888),
// so a back end can upload a surface as it is.
//
// A copy shares its pixels with the surface it was copied from until either of them is written: a
// picture taken from the cache of decoded pictures is held once, however many bitmaps show it, and a
// copy costs nothing until it is drawn into. Every writing access (SetRaw, Row, Data, Fill) first takes
// the pixels for this surface alone, so a pointer from Row or Data is good until the surface is copied
// or resized.
class Surface {
public:
    Surface() = default;
    Surface(int width, int height, TColor fill = clWhite) { Resize(width, height, fill); }
    Surface(const Surface& other) : width_(other.width_), height_(other.height_), pixels_(other.pixels_) {}
    Surface(Surface&& other) noexcept
        : width_(other.width_), height_(other.height_), pixels_(std::move(other.pixels_)) {
        other.width_ = other.height_ = 0;
        other.Touch();
    }
    Surface& operator=(const Surface& other) {
        // The very pixels this surface holds already change nothing: a picture loaded again from the
        // cache of decoded pictures keeps its stamp, and what is drawn from it is not drawn again.
        if (pixels_ == other.pixels_ && width_ == other.width_ && height_ == other.height_) return *this;
        width_ = other.width_, height_ = other.height_, pixels_ = other.pixels_;
        Touch();
        return *this;
    }
    Surface& operator=(Surface&& other) noexcept {
        width_ = other.width_, height_ = other.height_, pixels_ = std::move(other.pixels_);
        other.width_ = other.height_ = 0;
        other.pixels_.reset();
        other.Touch();
        Touch();
        return *this;
    }

    // Changes whenever the pixels may have changed (every writing access takes a new number, unique
    // among all surfaces), so the screen is composed again only when a form's picture changed.
    uint64_t Stamp() const { return stamp_; }

    // New size; the whole area takes the fill colour. Negative sizes count as 0.
    void Resize(int width, int height, TColor fill = clWhite);
    // New size keeping the pixels that still fit; new area takes the fill colour.
    void ResizeKeep(int width, int height, TColor fill = clWhite);

    int Width() const { return width_; }
    int Height() const { return height_; }
    TRect BoundsRect() const { return {0, 0, width_, height_}; }
    bool InBounds(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    // Unchecked access; callers clip first.
    uint32_t Raw(int x, int y) const { return pixels_.get()[size_t(y) * size_t(width_) + size_t(x)]; }
    void SetRaw(int x, int y, uint32_t xrgb) { Own()[size_t(y) * size_t(width_) + size_t(x)] = xrgb; }
    uint32_t* Row(int y) { return Own() + size_t(y) * size_t(width_); }
    const uint32_t* Row(int y) const { return pixels_.get() + size_t(y) * size_t(width_); }
    const uint32_t* Data() const { return pixels_.get(); }
    uint32_t* Data() { return Own(); }
    int PitchBytes() const { return width_ * 4; }
    // True while this surface shares its pixels with a copy of it.
    bool SharesPixels() const { return pixels_.use_count() > 1; }

    // Checked access: a pixel outside reads as black and is not written.
    TColor Pixel(int x, int y) const { return InBounds(x, y) ? TColor::FromPixel(Raw(x, y)) : clBlack; }
    void SetPixel(int x, int y, TColor c) {
        if (InBounds(x, y)) SetRaw(x, y, c.ToPixel());
    }
    void Fill(TColor c);

    friend bool operator==(const Surface& a, const Surface& b);

private:
    size_t Count() const { return size_t(width_) * size_t(height_); }
    // The pixels for writing: copied first while a copy of this surface shares them.
    uint32_t* Own() {
        if (pixels_.use_count() > 1) Unshare();
        Touch();
        return pixels_.get();
    }
    void Unshare();
    void Touch() { stamp_ = ++lastStamp_; }
    static inline uint64_t lastStamp_ = 0;
    int width_ = 0, height_ = 0;
    std::shared_ptr<uint32_t> pixels_;
    uint64_t stamp_ = ++lastStamp_;
};

}  // namespace platform
