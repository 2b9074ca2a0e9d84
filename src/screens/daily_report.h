// The daily report: station income, world news, the groups seen; until the screen is built, an empty form of its name
// and size.
#pragma once

#include "screens/pending_form.h"

class TF_noviDan : public PendingForm {
public:
    TF_noviDan() : PendingForm("F_noviDan", 515, 348, FormPlace::Centred) {}
};
