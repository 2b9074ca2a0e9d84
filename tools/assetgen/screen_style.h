// The look shared by the screens' frames and sketches: one slate-blue frame palette with a gold
// accent, bevelled bands, caption plates and a few emblems.
#pragma once

#include <string_view>

#include "art.h"

namespace assetgen::style {

using art::Fill;
using art::Mix;
using art::Replace;
using art::Surface;
using art::TColor;
using platform::TRect;

inline constexpr TColor FrameFace{70, 84, 110};
inline constexpr TColor FrameLight{150, 168, 196};
inline constexpr TColor FrameDark{26, 32, 46};
inline constexpr TColor Accent{214, 178, 84};
inline constexpr TColor CaptionText{236, 232, 220};

// A bevelled band of the given width just inside r.
void FrameBand(Surface& s, const TRect& r, int width);
// A plate with a gentle vertical gradient and a centred bold caption.
void CaptionPlate(Surface& s, const TRect& r, std::string_view caption);
// Rounds the four corners off to the key colour: frames keyed by their bottom-left pixel need it
// there, and every frame looks softer for it.
void RoundCorners(Surface& s, TColor key);
// A five-pointed star of radius r.
void Star(Surface& s, int cx, int cy, int r, TColor fill);
// A light band along the bottom-left corner of a full-screen background, under the small line that
// credits its picture, so the line's dark ink can be read there.
void CreditStrip(Surface& s, TColor colour);
// A compass rose of radius r with the four points in the accent colour.
void Compass(Surface& s, int cx, int cy, int r);

}  // namespace assetgen::style
