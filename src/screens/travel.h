// The travel dialog: distance and time to the chosen country; until the screen is built, an empty form of its name and
// size.
#pragma once

#include "screens/pending_form.h"

class TF_PUT : public PendingForm {
public:
    TF_PUT() : PendingForm("F_PUT", 269, 250, FormPlace::Centred) {}
};
