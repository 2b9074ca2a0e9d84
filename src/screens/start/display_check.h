// The display check of the main menu's first activation: the screen's mode is noted and, where the
// desktop is not 800 x 600, the game goes full screen with its picture scaled. Up about a second,
// closed by its timer.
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
