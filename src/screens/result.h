// The result screen: statistics during a game, the score at its end; until the screen is built, an empty form of its
// name and size.
#pragma once

#include "screens/pending_form.h"

class TF_pobeda : public PendingForm {
public:
    TF_pobeda() : PendingForm("F_pobeda", 800, 600, FormPlace::Maximised) {}
};
