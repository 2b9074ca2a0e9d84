// What the window system itself says of the game's window, apart from SDL's own record. Kept apart
// because the window system's headers define names (Expose, None) that clash with the layer's.
#pragma once

struct SDL_Window;

namespace platform {

// The size the window has on the screen as the window system has it. SDL keeps the size it asked for,
// also when nobody gave it: a full-screen request that no window manager carries out leaves the window
// as it was while SDL draws for the desktop. False where the window system cannot be asked.
bool RealWindowSize(SDL_Window* window, int& width, int& height);

// Whether a window manager runs on the window's screen (one holds the screen's manager selection);
// true where the window system cannot be asked.
bool WindowManagerRuns(SDL_Window* window);

}  // namespace platform
