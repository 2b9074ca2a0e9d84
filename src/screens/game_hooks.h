// The one place where the screens answer the rules' calls upward: the pause that presents the screen,
// the day cycle's screens, and the views of the rules that reach up from deep inside.
#pragma once

// Registers every hook and view with the rules libraries; start-up calls it once the window exists.
void RegisterGameHooks();
// Restores the rules' silent defaults (tests, and the end of the program).
void UnregisterGameHooks();
