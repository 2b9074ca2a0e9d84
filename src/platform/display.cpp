/*
 * Answers questions about the display and passes window changes on to the application and its back
 * end.
 */
#include "platform/display.h"

#include <limits>

#include "platform/application.h"

namespace platform {

TDisplayMode DesktopMode() { return App().GetBackend().DesktopMode(); }

int32_t ScreenColours() {
    const int bits = DesktopMode().BitsPerPixel;
    if (bits <= 0) return 1;
    // 1 << 31 doesn't fit an int32_t, so 32 bits give 2147483647, while 16 give 65536.
    if (bits >= 31) return std::numeric_limits<int32_t>::max();
    return int32_t(1) << bits;
}

bool SetFullScreen(bool on) {
    Application& app = App();
    const bool done = app.GetBackend().SetFullScreen(on);
    app.Present();
    return done;
}

bool FullScreen() { return App().GetBackend().FullScreen(); }

void MinimizeApplication() { App().Minimize(); }

}  // namespace platform
