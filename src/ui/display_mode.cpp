/*
 * Switches between window and full screen, and records a successful switch in
 * Settings.DisplayModeChanged so that leaving undoes only a recorded one.
 */
#include "ui/display_mode.h"

#include "model/settings.h"
#include "platform/display.h"

namespace {
bool windowKept = false;
}  // namespace

void KeepWindowed(bool keep) { windowKept = keep; }

bool WindowKept() { return windowKept; }

bool EnterFullScreen() {
    // Cleared first, so a skipped or refused switch leaves 0.
    Settings.DisplayModeChanged = 0;
    if (windowKept || !platform::SetFullScreen(true)) return false;
    Settings.DisplayModeChanged = 1;
    return true;
}

void LeaveFullScreen() {
    if (Settings.DisplayModeChanged != 1) return;
    platform::SetFullScreen(false);
    Settings.DisplayModeChanged = 0;
}
