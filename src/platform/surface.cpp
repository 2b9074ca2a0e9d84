#include "platform/surface.h"

#include <malloc.h>
#include <sanitizer/asan_interface.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <list>
#include <mutex>
#include <new>

namespace platform {

TRect Intersect(const TRect& a, const TRect& b) {
    TRect r{std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right), std::min(a.Bottom, b.Bottom)};
    // Every miss becomes the all-zero rectangle, so such results compare equal wherever the inputs
    // lay.
    if (r.Empty()) return {};
    return r;
}

namespace {

// Large pixel buffers (whole screens, pictures, the map) are mapped from the system on their own and,
// when dropped, kept in a small pool for the next buffer of the same size. Taken from the heap among
// the small allocations, their mixed sizes left holes that later buffers did not fit, and the heap
// grew from game to game; mapped anew every time, each would cost its page faults again.
constexpr size_t LargePixelBytes = 256 * 1024;
// The idle buffers kept at most, 4 MiB: two whole screens, or the map's picture and its copy being
// drawn, the buffers one paint drops and the next asks for again.
constexpr size_t IdlePixelBytesKept = 4 * 1024 * 1024;

class LargeBuffers {
public:
    LargeBuffers() {
        // The heap's own blocks of that size and more (a picture file's bytes, the map's fill caches)
        // are mapped on their own too, and given back when freed. Left to itself, glibc raises that
        // threshold to the largest block freed so far, and later blocks below it came from the heap,
        // whose gaps among the small allocations made it grow slowly from game to game.
        mallopt(M_MMAP_THRESHOLD, int(LargePixelBytes));
    }

    static LargeBuffers& Instance() {
        // Never destroyed: surfaces held by other statics give their buffers back after exit begins.
        static LargeBuffers* pool = new LargeBuffers;
        return *pool;
    }

    // A buffer of at least used bytes, of the given whole pages. Under the address sanitizer the bytes
    // past used, and a page beyond the buffer, are marked out of bounds, and an idle buffer whole, so a
    // write past the end or into a dropped buffer is caught as in one from new.
    void* Take(size_t used, size_t bytes) {
        void* buffer = nullptr;
        {
            std::lock_guard lock(mutex_);
            for (auto it = idle_.begin(); it != idle_.end(); ++it) {
                if (it->Bytes != bytes) continue;
                buffer = it->Address;
                idleBytes_ -= bytes;
                idle_.erase(it);
                break;
            }
        }
        if (!buffer) {
            buffer = mmap(nullptr, bytes + Page(), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
            if (buffer == MAP_FAILED) throw std::bad_alloc();
        }
        ASAN_POISON_MEMORY_REGION(static_cast<char*>(buffer) + used, bytes + Page() - used);
        ASAN_UNPOISON_MEMORY_REGION(buffer, used);
        return buffer;
    }

    void Give(void* address, size_t bytes) {
        ASAN_POISON_MEMORY_REGION(address, bytes);
        std::lock_guard lock(mutex_);
        idle_.push_front({address, bytes});
        idleBytes_ += bytes;
        // The longest idle go first.
        while (idleBytes_ > IdlePixelBytesKept) {
            const Idle& oldest = idle_.back();
            ASAN_UNPOISON_MEMORY_REGION(oldest.Address, oldest.Bytes + Page());
            munmap(oldest.Address, oldest.Bytes + Page());
            idleBytes_ -= oldest.Bytes;
            idle_.pop_back();
        }
    }

    static size_t Page() {
        static const size_t page = size_t(sysconf(_SC_PAGESIZE));
        return page;
    }

private:
    struct Idle {
        void* Address;
        size_t Bytes;
    };
    std::mutex mutex_;
    std::list<Idle> idle_;  // most recently given first
    size_t idleBytes_ = 0;
};

// A buffer of count pixels, not yet filled.
std::shared_ptr<uint32_t> NewPixels(size_t count) {
    if (count == 0) return nullptr;
    const size_t bytes = count * sizeof(uint32_t);
    if (bytes < LargePixelBytes)
        return std::shared_ptr<uint32_t>(new uint32_t[count], std::default_delete<uint32_t[]>());
    const size_t page = LargeBuffers::Page();
    const size_t mapped = (bytes + page - 1) / page * page;
    return std::shared_ptr<uint32_t>(static_cast<uint32_t*>(LargeBuffers::Instance().Take(bytes, mapped)),
                                     [mapped](uint32_t* p) { LargeBuffers::Instance().Give(p, mapped); });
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
