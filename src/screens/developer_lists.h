// The developer's lists of the catalogue and the market; until the screen is built, an empty form of its name and size.
#pragma once

#include "screens/pending_form.h"

class TF2_SERVIS : public PendingForm {
public:
    TF2_SERVIS() : PendingForm("F2_SERVIS", 800, 600, FormPlace::Maximised) {}
};
