// The battle screen: two blocks of 3 x 3 fields; until the screen is built, an empty form of its name and size.
#pragma once

#include "screens/pending_form.h"

class TF_COMBAT : public PendingForm {
public:
    TF_COMBAT() : PendingForm("F_COMBAT", 792, 532, FormPlace::Maximised) {}
};
