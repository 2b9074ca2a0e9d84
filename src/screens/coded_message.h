// The coded message dialog: one of a fixed set of messages, answered YES, NO or OK; until the screen is built, an empty
// form of its name and size.
#pragma once

#include "screens/pending_form.h"

class TF_PORraz : public PendingForm {
public:
    TF_PORraz() : PendingForm("F_PORraz", 364, 253, FormPlace::Centred) {}
};
