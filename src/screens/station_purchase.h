// The purchase of a station or of a bigger station type; until the screen is built, an empty form of its name and size.
#pragma once

#include "screens/pending_form.h"

class TF_BaKu : public PendingForm {
public:
    TF_BaKu() : PendingForm("F_BaKu", 395, 366, FormPlace::Centred) {}
};
