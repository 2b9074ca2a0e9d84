// The geometry of the boss screen's strip of portraits: where each of the five portraits stands,
// which portrait a press chooses, how a picture is centred in its box and how the strip slides.
#pragma once

#include "platform/surface.h"

inline constexpr int StripLeft = 67, StripTop = 80, StripWidth = 600, StripHeight = 110;
inline constexpr int PortraitSize = 100, PortraitGap = 20, PortraitInset = 10, PortraitTop = 5;
inline constexpr int StripPositions = 5;
// The slide's working picture: the strip and one more portrait with its gap.
inline constexpr int SlideWidth = StripWidth + PortraitSize + PortraitGap;
inline constexpr int SlideHeight = StripHeight + PortraitSize + PortraitGap;
inline constexpr int CardPanelLeft = 441, CardPanelTop = 397;

// The top-left corner of portrait p (1..5) on the form.
platform::TPoint PortraitPlace(int position);
// The portrait a press at (x, y) of the form chooses, 1..5; 0 when it is off the strip or past the fifth.
int StripPositionAt(int x, int y);
// The offset that centres a picture of that size in a portrait box, rounded toward zero.
int CentredOffset(int pictureSize);
// The left edge of the part of the slide picture shown at animation step n (3, 2, 1): direction 1
// brings in the previous character from the left, 2 the next from the right.
int SlideSourceLeft(int direction, int step);
