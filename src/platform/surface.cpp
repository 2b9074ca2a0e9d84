#include "platform/surface.h"

#include <algorithm>

namespace platform {

TRect Intersect(const TRect& a, const TRect& b) {
    TRect r{std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right), std::min(a.Bottom, b.Bottom)};
    if (r.Empty()) return {};
    return r;
}

void Surface::Resize(int width, int height, TColor fill) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    pixels_.assign(size_t(width_) * size_t(height_), fill.ToPixel());
    Touch();
}

void Surface::ResizeKeep(int width, int height, TColor fill) {
    Surface bigger(width, height, fill);
    const int w = std::min(width_, bigger.width_), h = std::min(height_, bigger.height_);
    for (int y = 0; y < h; ++y) std::copy_n(Row(y), w, bigger.Row(y));
    *this = std::move(bigger);
}

void Surface::Fill(TColor c) {
    std::fill(pixels_.begin(), pixels_.end(), c.ToPixel());
    Touch();
}

}  // namespace platform
