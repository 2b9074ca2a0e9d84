#include "platform/surface.h"

#include <algorithm>

namespace platform {

TRect Intersect(const TRect& a, const TRect& b) {
    TRect r{std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right), std::min(a.Bottom, b.Bottom)};
    if (r.Empty()) return {};
    return r;
}

namespace {

// A buffer of count pixels, not yet filled.
std::shared_ptr<uint32_t> NewPixels(size_t count) {
    if (count == 0) return nullptr;
    return std::shared_ptr<uint32_t>(new uint32_t[count], std::default_delete<uint32_t[]>());
}

}  // namespace

void Surface::Resize(int width, int height, TColor fill) {
    const size_t before = Count();
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    const uint32_t pixel = fill.ToPixel();
    // The same number of pixels held by this surface alone are filled where they are.
    if (Count() != before || pixels_.use_count() != 1) pixels_ = NewPixels(Count());
    std::fill_n(pixels_.get(), Count(), pixel);
    Touch();
}

void Surface::ResizeKeep(int width, int height, TColor fill) {
    if (std::max(width, 0) == width_ && std::max(height, 0) == height_) {
        Touch();
        return;
    }
    Surface bigger(width, height, fill);
    const int w = std::min(width_, bigger.width_), h = std::min(height_, bigger.height_);
    const Surface& old = *this;
    for (int y = 0; y < h; ++y) std::copy_n(old.Row(y), w, bigger.Row(y));
    *this = std::move(bigger);
}

void Surface::Fill(TColor c) {
    // Pixels shared with a copy are not copied only to be covered.
    if (pixels_.use_count() > 1) pixels_ = NewPixels(Count());
    std::fill_n(pixels_.get(), Count(), c.ToPixel());
    Touch();
}

void Surface::Unshare() {
    std::shared_ptr<uint32_t> own = NewPixels(Count());
    std::copy_n(pixels_.get(), Count(), own.get());
    pixels_ = std::move(own);
}

bool operator==(const Surface& a, const Surface& b) {
    if (a.width_ != b.width_ || a.height_ != b.height_) return false;
    return a.pixels_ == b.pixels_ || std::equal(a.pixels_.get(), a.pixels_.get() + a.Count(), b.pixels_.get());
}

}  // namespace platform
