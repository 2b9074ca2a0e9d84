// The quick help: one help picture for the screen that opens it; until the screen is built, an empty form of its name
// and size.
#pragma once

#include "screens/pending_form.h"

class TF_QHELP : public PendingForm {
public:
    TF_QHELP() : PendingForm("F_QHELP", 705, 531, FormPlace::Centred) {}
};
