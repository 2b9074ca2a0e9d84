// The tagged message dialog, created at start-up and never shown; until the screen is built, an empty form of its name
// and size.
#pragma once

#include "screens/pending_form.h"

class TF_POR_ost : public PendingForm {
public:
    TF_POR_ost() : PendingForm("F_POR_ost", 264, 159, 333, 225) {}
};
