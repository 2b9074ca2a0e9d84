// The escort screen: the units that travel with the agency; until the screen is built, an empty form of its name and
// size.
#pragma once

#include "screens/pending_form.h"

class TF_pratnja : public PendingForm {
public:
    TF_pratnja() : PendingForm("F_pratnja", 800, 600, FormPlace::Maximised) {}
};
