// The mission list: the player picks one of the missions and sets it up; until the screen is built, an empty form of
// its name and size.
#pragma once

#include "screens/pending_form.h"

class TF_SCEN : public PendingForm {
public:
    TF_SCEN() : PendingForm("F_SCEN", 792, 532, FormPlace::Maximised) {}
};
