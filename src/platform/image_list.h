// A list of equal-sized pictures, each drawn whole or without its mask colour.
//
// The cells are equal and masked by a colour; a strip is cut into cells that stand one pixel apart.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/surface.h"
#include "platform_base/color.h"

namespace platform {

class TImageList {
public:
    // A masked list draws each image without the pixels of the colour it was added with.
    TImageList(int width, int height, bool masked = false) : width_(width), height_(height), masked_(masked) {}

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Masked() const { return masked_; }
    int Count() const { return int(images_.size()); }

    // Adds the cell-sized top-left part of the bitmap (white where the bitmap is smaller); returns its index.
    int Add(const TBitmap& image);
    // The same, with every pixel of maskColor transparent when the list is masked.
    int AddMasked(const TBitmap& image, TColor maskColor);
    // Cuts a strip row by row, left to right: cell (i, j) starts at ((Width+1) i, (Height+1) j), so cells are
    // one pixel apart. Masked with the colour when one is given. Returns the index of the first cell added.
    int AddStrip(const TBitmap& strip, int columns, int rows, std::optional<TColor> maskColor = std::nullopt);
    void Clear() { images_.clear(); }

    // Draws image index with its top-left at (x, y); an index out of range draws nothing.
    void Draw(TCanvas& canvas, int x, int y, int index) const;
    // Copies image index into the bitmap (cell-sized); false and the bitmap unchanged when out of range.
    bool GetBitmap(int index, TBitmap& out) const;
    // Whether the pixel (x, y) of image index is drawn (false for mask pixels and outside the cell).
    bool Opaque(int index, int x, int y) const;

private:
    struct Image {
        Surface pixels;
        std::vector<uint8_t> hole;  // 1 where the mask colour was; empty when added without a mask
    };
    int AddCell(const Surface& from, int left, int top, std::optional<TColor> maskColor);

    int width_, height_;
    bool masked_;
    std::vector<Image> images_;
};

}  // namespace platform
