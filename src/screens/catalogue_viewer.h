// The developer's catalogue viewer; until the screen is built, an empty form of its name and size.
#pragma once

#include "screens/pending_form.h"

class TF_ALL : public PendingForm {
public:
    TF_ALL() : PendingForm("F_ALL", 800, 600, FormPlace::Maximised) {}
};
