// The intro slides, created with the other forms and opened by no screen; until the screen is built, an empty form of
// its name and size.
#pragma once

#include "screens/pending_form.h"

class TF_UVOD : public PendingForm {
public:
    TF_UVOD() : PendingForm("F_UVOD", 800, 600, FormPlace::Maximised) {}
};
