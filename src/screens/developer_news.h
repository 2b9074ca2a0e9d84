// The developer's list of the mission groups' moves; until the screen is built, an empty form of its name and size.
#pragma once

#include "screens/pending_form.h"

class TF_NEWS : public PendingForm {
public:
    TF_NEWS() : PendingForm("F_NEWS", 800, 600, FormPlace::Maximised) {}
};
