#include "platform/surface.h"

#include <gtest/gtest.h>

#include <string>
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

}  // namespace
