// The display check of the first activation of the main menu; until the screen is built, an empty form of its name and
// size.
#pragma once

#include "screens/pending_form.h"

class TF0_KARA : public PendingForm {
public:
    TF0_KARA() : PendingForm("F0_KARA", 800, 600, FormPlace::Maximised) {}
};
