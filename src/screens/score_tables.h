// The score tables of the missions; until the screen is built, an empty form of its name and size.
#pragma once

#include "screens/pending_form.h"

class TF_SKOR : public PendingForm {
public:
    TF_SKOR() : PendingForm("F_SKOR", 800, 600, FormPlace::Maximised) {}
};
