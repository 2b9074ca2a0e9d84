// The mission briefing before the map opens; until the screen is built, an empty form of its name and size.
#pragma once

#include "screens/pending_form.h"

class TF_misija : public PendingForm {
public:
    TF_misija() : PendingForm("F_misija", 800, 600, FormPlace::Maximised) {}
};
