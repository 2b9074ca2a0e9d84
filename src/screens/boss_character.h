// The boss character and the player's and agency's names; until the screen is built, an empty form of its name and
// size.
#pragma once

#include "screens/pending_form.h"

class TF_igrac : public PendingForm {
public:
    TF_igrac() : PendingForm("F_igrac", 792, 532, FormPlace::Maximised) {}
};
