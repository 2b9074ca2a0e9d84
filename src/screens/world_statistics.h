// The developer's world statistics and tenders, an ordinary window; until the screen is built, an empty form of its
// name and size.
#pragma once

#include "screens/pending_form.h"

class TF_HQ : public PendingForm {
public:
    TF_HQ() : PendingForm("F_HQ", 544, 375, FormPlace::Centred) { BorderStyle = platform::bsSingle; }
};
