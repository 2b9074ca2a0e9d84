/*
 * Asks the X server about the window through the display and window handles SDL hands out. Where
 * there are none, in a build without X11 or under another video driver, each query falls back to
 * its fixed answer.
 */
#include "platform/window_system.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <string>

namespace platform {

namespace {

#if defined(SDL_VIDEO_DRIVER_X11)
bool X11Window(SDL_Window* window, SDL_SysWMinfo& info) {
    // SDL reads the version before it fills the rest and fails without it.
    SDL_VERSION(&info.version);
    return SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11;
}
#endif

}  // namespace

// On false, width and height keep the caller's values.
bool RealWindowSize(SDL_Window* window, int& width, int& height) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    if (!X11Window(window, info)) return false;
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes)) return false;
    width = attributes.width;
    height = attributes.height;
    return true;
#else
    (void)window, (void)width, (void)height;
    return false;
#endif
}

bool WindowManagerRuns(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    if (!X11Window(window, info)) return true;
    Display* display = info.info.x11.display;
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display, info.info.x11.window, &attributes)) return true;
    // Window managers own a selection named after their screen number, WM_S0 on screen 0; no owner
    // means none runs.
    const std::string selection = "WM_S" + std::to_string(XScreenNumberOfScreen(attributes.screen));
    return XGetSelectionOwner(display, XInternAtom(display, selection.c_str(), False)) != 0;
#else
    (void)window;
    return true;
#endif
}

}  // namespace platform
