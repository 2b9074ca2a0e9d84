// The display as the game asks about it: the desktop's mode, the colour count, the pixel density, and the
// switch between the window and full screen.
#pragma once

#include <cstdint>

#include "platform/backend.h"

namespace platform {

// Width, height and bits per pixel of the desktop the window is on.
TDisplayMode DesktopMode();
// 2 to the power of the desktop's bits per pixel, held at the largest 32-bit value.
int32_t ScreenColours();
// The layer draws at 96 pixels per inch whatever the screen, so font sizes keep their pixel sizes.
inline constexpr int PixelsPerInch = 96;
// Full screen at the desktop's size with the 800 x 600 picture scaled into it, or back to the window;
// false when the system refused (the game then stays as it was).
bool SetFullScreen(bool on);
bool FullScreen();
// Minimises the window; input and timers go on.
void MinimizeApplication();

}  // namespace platform
