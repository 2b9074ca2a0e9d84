// The station screen of the current country; until the screen is built, an empty form of its name and size.
#pragma once

#include "screens/pending_form.h"

class TF_BAZA : public PendingForm {
public:
    TF_BAZA() : PendingForm("F_BAZA", 792, 532, FormPlace::Maximised) {}
};
