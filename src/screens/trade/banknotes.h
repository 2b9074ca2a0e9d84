// The banknotes of a sale's profit: stacks of notes standing for the gain (Tag, in dollars) and the
// gain as text. Shown modelessly above the trade screen, it takes clicks while the trade screen runs;
// a click on it, on the trade screen or on one of its grids closes it, and so does every tick of its
// timer, which runs from start-up: the notes stay up 7 seconds at most.
#pragma once

#include "platform/form.h"
#include "platform/timer.h"

class TF_DOLAR : public platform::TForm {
public:
    TF_DOLAR();

    platform::TTimer Timer1{7000};

    // Draws the notes for the gain in Tag, pausing after each note.
    void ShowProfitBanknotes();

private:
    void FormPaint();
    void FormClick();
    void Timer1Timer();
};
