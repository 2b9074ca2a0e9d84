// The encounter dialog before a battle: fight, pay, run away or let them go; until the screen is built, an empty form
// of its name and size.
#pragma once

#include "screens/pending_form.h"

class TF_poruka : public PendingForm {
public:
    TF_poruka() : PendingForm("F_poruka", 356, 240, FormPlace::Centred) {}
};
