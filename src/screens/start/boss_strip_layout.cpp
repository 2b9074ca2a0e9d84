/*
 * Places portraits, reads presses and slides the strip on one shared pitch of 120 pixels.
 */
#include "screens/start/boss_strip_layout.h"

namespace {
constexpr int PortraitPitch = PortraitSize + PortraitGap;
}

platform::TPoint PortraitPlace(int p) {
    return {StripLeft + PortraitInset + PortraitPitch * (p - 1), StripTop + PortraitTop};
}

int StripPositionAt(int x, int y) {
    if (y < 80 || y > 190 || x < StripLeft || x > StripLeft + StripWidth) return 0;
    const int p = (x - StripLeft + PortraitInset) / PortraitPitch + 1;
    return p <= StripPositions ? p : 0;
}

int CentredOffset(int pictureSize) { return (PortraitSize - pictureSize) / 2; }

// With the pitch of 120, steps 3, 2, 1 give 80, 60, 0 for direction 1 and 40, 60, 120 for
// direction 2.
int SlideSourceLeft(int direction, int step) {
    return direction == 1 ? PortraitPitch - PortraitPitch / step : PortraitPitch / step;
}
