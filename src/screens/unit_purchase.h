// The dialog that hires a market unit for the agency; until the screen is built, an empty form of its name and size.
#pragma once

#include "screens/pending_form.h"

class TF_kupisebi : public PendingForm {
public:
    TF_kupisebi() : PendingForm("F_kupisebi", 292, 237, FormPlace::Centred) {}
};
