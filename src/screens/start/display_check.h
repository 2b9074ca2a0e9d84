// The display check of the main menu's first activation: the screen's mode is noted and, where the
// desktop is not 800 x 600, the game goes full screen with its picture scaled. Up about a second,
// closed by its timer.
//
// The system's display mode is never changed (ui/display_mode.h: DisplayModeChanged 1 means the window went full
// screen with the picture scaled), and a refused switch leaves the game in its window; ./play --windowed keeps the
// window. Every way out of the program closes the main form (Exit, the window's close, Alt+F4), whose close handler
// leaves full screen.
#pragma once

#include "platform/form.h"
#include "platform/timer.h"

class TF0_KARA : public platform::TForm {
public:
    TF0_KARA();

    platform::TTimer Timer1{1000, true};

    void CheckDisplayMode();

private:
    void FormActivate();
    void Timer1Timer();
};
