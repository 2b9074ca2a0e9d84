// The trade screen: the current country's market and the agency's cargo; until the screen is built, an empty form of
// its name and size.
#pragma once

#include "screens/pending_form.h"

class TF_BUY : public PendingForm {
public:
    TF_BUY() : PendingForm("F_BUY", 800, 600, FormPlace::Maximised) {}
};
