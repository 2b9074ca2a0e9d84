/*
 * Copies equal-sized cells out of bitmaps and, given a mask colour, records which pixels are
 * holes. The adding methods share AddCell; Draw and Opaque heed the holes only in a masked list.
 */
#include "platform/image_list.h"

namespace platform {

int TImageList::AddCell(const Surface& from, int left, int top, std::optional<TColor> maskColor) {
    Image image;
    image.pixels.Resize(width_, height_, clWhite);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            if (from.InBounds(left + x, top + y)) image.pixels.SetRaw(x, y, from.Raw(left + x, top + y));
    if (maskColor) {
        image.hole.resize(size_t(width_) * size_t(height_));
        // Compared with the finished cell, so white padding becomes a hole too when the mask
        // colour is white.
        const uint32_t key = maskColor->ToPixel();
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x)
                image.hole[size_t(y) * size_t(width_) + size_t(x)] = image.pixels.Raw(x, y) == key;
    }
    images_.push_back(std::move(image));
    return Count() - 1;
}

int TImageList::Add(const TBitmap& image) { return AddCell(image.Pixels(), 0, 0, std::nullopt); }

int TImageList::AddMasked(const TBitmap& image, TColor maskColor) { return AddCell(image.Pixels(), 0, 0, maskColor); }

int TImageList::AddStrip(const TBitmap& strip, int columns, int rows, std::optional<TColor> maskColor) {
    const int first = Count();
    // Cells are appended row by row, so cell (i, j) gets index first + j * columns + i; with width
    // 16, column 2 starts at x = 34.
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < columns; ++i) AddCell(strip.Pixels(), (width_ + 1) * i, (height_ + 1) * j, maskColor);
    return first;
}

bool TImageList::Opaque(int index, int x, int y) const {
    if (index < 0 || index >= Count() || x < 0 || y < 0 || x >= width_ || y >= height_) return false;
    const Image& image = images_[size_t(index)];
    return !masked_ || image.hole.empty() || !image.hole[size_t(y) * size_t(width_) + size_t(x)];
}

void TImageList::Draw(TCanvas& canvas, int x, int y, int index) const {
    if (index < 0 || index >= Count()) return;
    const Image& image = images_[size_t(index)];
    // A null mask draws the whole cell, mask colour included.
    canvas.DrawMasked(x, y, image.pixels, masked_ && !image.hole.empty() ? image.hole.data() : nullptr);
}

bool TImageList::GetBitmap(int index, TBitmap& out) const {
    if (index < 0 || index >= Count()) return false;
    // Copies the pixels alone; holes keep the mask colour.
    out.Pixels() = images_[size_t(index)].pixels;
    return true;
}

}  // namespace platform
