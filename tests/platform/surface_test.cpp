#include "platform/surface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "pixel_art.h"

namespace {

using namespace platform;
using pixel_art::FromText;
using pixel_art::ToText;

// Every way of writing a surface, each turning its top-left pixel (at least) blue.
struct Writing {
    const char* name;
    void (*write)(Surface&);
};
const Writing Writings[] = {
    {"SetRaw", [](Surface& s) { s.SetRaw(0, 0, clBlue.ToPixel()); }},
    {"SetPixel", [](Surface& s) { s.SetPixel(0, 0, clBlue); }},
    {"Row", [](Surface& s) { s.Row(0)[0] = clBlue.ToPixel(); }},
    {"Data", [](Surface& s) { s.Data()[0] = clBlue.ToPixel(); }},
    {"Fill", [](Surface& s) { s.Fill(clBlue); }},
    {"Resize", [](Surface& s) { s.Resize(s.Width(), s.Height(), clBlue); }},
};

// A copy shares the pixels until one side writes: the other side never sees the writing, whichever
// side it is and however it writes.
TEST(Surface, ACopyAndItsOriginalNeverSeeEachOthersWriting) {
    const std::vector<std::string> picture = {"rr.", "gg#"};
    for (const Writing& w : Writings) {
        for (const bool writeTheCopy : {true, false}) {
            Surface original = FromText(picture);
            Surface copy = original;
            Surface& written = writeTheCopy ? copy : original;
            const Surface& other = writeTheCopy ? original : copy;
            const uint64_t otherStamp = other.Stamp();
            w.write(written);
            const std::string where = std::string(w.name) + (writeTheCopy ? " on the copy" : " on the original");
            EXPECT_EQ(written.Pixel(0, 0), clBlue) << where;
            EXPECT_EQ(ToText(other), picture) << where;
            EXPECT_EQ(other.Stamp(), otherStamp) << where << ": the other side's picture did not change";
            EXPECT_FALSE(written.SharesPixels()) << where;
        }
    }
}

// The pixels are held once until a side writes, also through copies of copies and assignment.
TEST(Surface, CopiesHoldThePixelsOnceUntilWritten) {
    Surface original = FromText({"rb", "gy"});
    Surface copy(original);
    Surface assigned;
    assigned = copy;
    EXPECT_EQ(static_cast<const Surface&>(copy).Data(), static_cast<const Surface&>(original).Data());
    EXPECT_EQ(static_cast<const Surface&>(assigned).Data(), static_cast<const Surface&>(original).Data());
    EXPECT_TRUE(original.SharesPixels());
    EXPECT_TRUE(original == assigned);

    assigned.SetPixel(1, 1, clBlack);
    EXPECT_FALSE(assigned.SharesPixels());
    EXPECT_TRUE(original.SharesPixels()) << "the original and the first copy still share theirs";
    EXPECT_FALSE(original == assigned);
    EXPECT_EQ(ToText(copy), (std::vector<std::string>{"rb", "gy"}));
    EXPECT_EQ(ToText(assigned), (std::vector<std::string>{"rb", "g#"}));
}

// Assigning a surface the very pixels it holds changes nothing, its stamp included; any other
// assignment is a change, even of equal pixels held apart.
TEST(Surface, AssigningThePixelsASurfaceHoldsKeepsItsStamp) {
    const Surface kept = FromText({"rb", "gy"});
    Surface shown;
    shown = kept;
    const uint64_t stamp = shown.Stamp();
    shown = kept;
    EXPECT_EQ(shown.Stamp(), stamp) << "the same pixels again";
    Surface apart = kept;
    apart.Data();  // written: its own pixels now, equal to the kept ones
    shown = apart;
    EXPECT_NE(shown.Stamp(), stamp) << "equal pixels held apart";
    EXPECT_EQ(ToText(shown), ToText(kept));
}

// Growing a shared surface keeps its pixels and leaves the copy as it was.
TEST(Surface, ResizeKeepOfASharedSurfaceLeavesTheCopy) {
    Surface original = FromText({"rb"});
    const Surface copy = original;
    original.ResizeKeep(3, 2, clYellow);
    EXPECT_EQ(ToText(original), (std::vector<std::string>{"rby", "yyy"}));
    EXPECT_EQ(ToText(copy), (std::vector<std::string>{"rb"}));
}

// Large pixel buffers come back to later surfaces once dropped: a surface never gets a buffer another
// still holds, and whatever a dropped one held is covered by the new surface's fill. Whole screens,
// the map's picture and a size of no whole pages, each the size asked again and a size next to it.
TEST(Surface, LargeSurfacesNeverShareABufferAfterOneIsDropped) {
    const std::pair<int, int> sizes[] = {{800, 600}, {600, 552}, {257, 257}};
    for (const auto& [w, h] : sizes) {
        for (const int again : {w, w - 1}) {
            const std::string where =
                std::to_string(w) + " x " + std::to_string(h) + ", then " + std::to_string(again) + " wide";
            auto dropped = std::make_unique<Surface>(w, h, clRed);
            const Surface kept(w, h, clLime);
            dropped.reset();
            Surface fresh(again, h, clBlue);
            Surface second(again, h, clYellow);
            EXPECT_NE(static_cast<const Surface&>(fresh).Data(), kept.Data()) << where;
            EXPECT_NE(static_cast<const Surface&>(fresh).Data(), static_cast<const Surface&>(second).Data()) << where;
            const auto all = [](const Surface& s, TColor c) {
                return std::all_of(s.Data(), s.Data() + size_t(s.Width()) * size_t(s.Height()),
                                   [&](uint32_t p) { return p == c.ToPixel(); });
            };
            EXPECT_TRUE(all(kept, clLime)) << where;
            EXPECT_TRUE(all(fresh, clBlue)) << where;
            EXPECT_TRUE(all(second, clYellow)) << where;
        }
    }
}

#if defined(__SANITIZE_ADDRESS__)
// A write just past a large surface's pixels, or into those of a dropped one, is caught as in a small
// one's.
TEST(SurfaceDeathTest, WritesPastALargeSurfaceOrIntoADroppedOneAreCaught) {
    for (const auto& [w, h] : {std::pair{800, 600}, std::pair{257, 257}}) {
        EXPECT_DEATH(
            {
                Surface s(w, h, clRed);
                volatile uint32_t* past = s.Data() + size_t(w) * size_t(h);
                *past = 0;
            },
            "")
            << w << " x " << h;
        EXPECT_DEATH(
            {
                auto s = std::make_unique<Surface>(w, h, clRed);
                volatile uint32_t* first = s->Data();
                s.reset();
                *first = 0;
            },
            "")
            << w << " x " << h << " dropped";
    }
}
#endif

}  // namespace
