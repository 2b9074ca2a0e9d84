// The overview of all the agency's stations; until the screen is built, an empty form of its name and size.
#pragma once

#include "screens/pending_form.h"

class TF_Baza3 : public PendingForm {
public:
    TF_Baza3() : PendingForm("F_Baza3", 790, 502, FormPlace::Maximised) {}
};
