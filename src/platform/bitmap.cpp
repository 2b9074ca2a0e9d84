#include "platform/bitmap.h"

#include "platform/picture_cache.h"
#include "platform/picture_io.h"

namespace platform {

TBitmap::TBitmap() : Canvas(&surface_) {}

TBitmap::TBitmap(int width, int height) : Canvas(&surface_) { surface_.Resize(width, height, clWhite); }

void TBitmap::SetSize(int width, int height) { surface_.ResizeKeep(width, height, clWhite); }

TColor TBitmap::TransparentColor() const {
    if (TransparentMode == tmFixed) return transparentColor_;
    if (Empty()) return clWhite;
    return surface_.Pixel(0, surface_.Height() - 1);
}

void TBitmap::Assign(const TBitmap& other) {
    // The canvas is not copied: its pen, brush, font and origin stay as they were.
    if (&other == this) return;
    surface_ = other.surface_;
    Transparent = other.Transparent;
    TransparentMode = other.TransparentMode;
    transparentColor_ = other.transparentColor_;
}

void TBitmap::LoadFromFile(const std::string& path, int jpegScale) {
    const std::shared_ptr<const DecodedPicture> picture = CachedPicture(path, jpegScale);
    surface_ = picture->Pixels;
    // A photograph has no transparent colour: it is drawn whole whatever the bitmap was before.
    if (picture->Jpeg) Transparent = false;
}

void TBitmap::LoadFromBytes(std::span<const uint8_t> bytes, const std::string& name, int jpegScale) {
    surface_ = DecodePicture(bytes, name, jpegScale);
    // A photograph has no transparent colour: it is drawn whole whatever the bitmap was before.
    if (DetectPictureFormat(bytes) == PictureFormat::Jpeg) Transparent = false;
}

void TBitmap::SaveToFile(const std::string& path) const { SaveBmp(path, surface_); }

}  // namespace platform
