// An off-screen 24-bit picture with its own canvas; loads BMP and JPEG files and may be drawn transparently.
//
// A bitmap is drawn without its transparent colour: a fixed one, or the bottom-left pixel in auto mode. It writes BMP.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/canvas.h"
#include "platform/surface.h"
#include "platform_base/color.h"

namespace platform {

// Fixed: TransparentColor as set. Auto: the bitmap's bottom-left pixel (0, Height-1) at the time of drawing.
enum class TTransparentMode { tmAuto, tmFixed };
using enum TTransparentMode;

class TBitmap {
public:
    TBitmap();
    TBitmap(int width, int height);
    TBitmap(const TBitmap&) = delete;
    TBitmap& operator=(const TBitmap&) = delete;

    // The canvas draws into this bitmap's pixels.
    TCanvas Canvas;
    // Drawn by TCanvas::Draw without its transparent colour when set.
    bool Transparent = false;
    TTransparentMode TransparentMode = tmAuto;

    int Width() const { return surface_.Width(); }
    int Height() const { return surface_.Height(); }
    bool Empty() const { return surface_.Width() == 0 || surface_.Height() == 0; }
    // New size; the pixels that still fit stay, the new area is white.
    void SetSize(int width, int height);

    // Sets the key colour and switches to tmFixed.
    void SetTransparentColor(TColor c) {
        transparentColor_ = c;
        TransparentMode = tmFixed;
    }
    // The key in use: the fixed colour, or the bottom-left pixel in auto mode (white when empty).
    TColor TransparentColor() const;

    // Loads a BMP or JPEG file (told apart by content, not by name) at its own size. jpegScale 1, 2 or 4
    // decodes a JPEG at that fraction; BMP files ignore it. The path is resolved like every data path;
    // the decoded picture is kept (picture_cache.h), so loading the same file again only copies it.
    // A JPEG always draws opaque: loading one clears Transparent. Throws FileError (a std::runtime_error)
    // naming the file when it is missing or unreadable; the bitmap is then unchanged.
    void LoadFromFile(const std::string& path, int jpegScale = 1);
    // The same from a picture file's bytes in memory; name is what an error message calls them.
    void LoadFromBytes(std::span<const uint8_t> bytes, const std::string& name, int jpegScale = 1);
    // Writes the bitmap as a 24-bit BMP file (atomically).
    void SaveToFile(const std::string& path) const;
    // Takes a copy of another bitmap's pixels and transparency.
    void Assign(const TBitmap& other);

    Surface& Pixels() { return surface_; }
    const Surface& Pixels() const { return surface_; }

private:
    Surface surface_;
    TColor transparentColor_ = clWhite;
};

}  // namespace platform
