// The game's screen mode: the 800 x 600 picture in a window, or full screen at the desktop's size with
// the picture scaled and letter-boxed. The system's display mode itself is never changed.
#pragma once

// The player's choice to keep the window (./play --windowed): the display check then switches nothing.
void KeepWindowed(bool keep);
bool WindowKept();
// Full screen at the desktop's size; DisplayModeChanged 1 when it took. False when the window was
// kept or the system refused; the game then goes on in its window.
bool EnterFullScreen();
// Back to the window when the game went full screen (DisplayModeChanged 1); the program's exit.
void LeaveFullScreen();
