// The flight animation; until the screen is built, an empty form of its name and size.
#pragma once

#include "screens/pending_form.h"

class TF_LET : public PendingForm {
public:
    TF_LET() : PendingForm("F_LET", 451, 285, FormPlace::Centred) {}
};
