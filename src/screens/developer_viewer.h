// The developer's viewer of the unit types' values; until the screen is built, an empty form of its name and size.
#pragma once

#include "screens/pending_form.h"

class TF_SPY : public PendingForm {
public:
    TF_SPY() : PendingForm("F_SPY", 800, 600, FormPlace::Maximised) {}
};
