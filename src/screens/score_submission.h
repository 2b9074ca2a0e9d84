// The score submission by mail; until the screen is built, an empty form of its name and size.
#pragma once

#include "screens/pending_form.h"

class TFSUBMIT : public PendingForm {
public:
    TFSUBMIT() : PendingForm("FSUBMIT", 800, 600, FormPlace::Maximised) {}
};
